// Meshes. The variant is chosen by the macros that `SurfacePass` defines.
#pragma once

#include <string_view>

namespace engine::gl {

/// For both stages. The numbers are those of `Shading` and `CoatLook::Kind`.
inline constexpr std::string_view kSurfaceInterface = R"(
#define LIT 0
#define MATTE 1
#define FABRIC 2
#define FOAM 3
#define UNLIT 4

#define MUD 0
#define DUST 1
#define SUDS 2
#define GEL 3
#define STAIN 4

#define COATED (COAT0 >= 0)
#define GRAINY (COATED || SHADING == FABRIC || SHADING == FOAM)
#define FINISHED (SHADING != MATTE && SHADING != UNLIT)
#define SHINY (FINISHED || (SHADING == MATTE && (COAT0 == GEL || COAT1 == GEL)))

// A coat's look by column: dark colour and opacity; light colour and grain; size of a texel, fraying, 1 if laid by uv.
uniform mat4 uLook0;
uniform mat4 uLook1;

// What a variant does not read is dropped when it is linked.
VARYING vec4 vPaint;    // albedo, occlusion
VARYING vec4 vNormal;   // and glow
VARYING vec4 vShadow;   // place in the shadow map, depth from the camera
VARYING vec3 vToEye;
VARYING vec2 vFinish;   // gloss, metal
VARYING vec2 vUv;
flat VARYING float vOpacity;  // what is the same over a copy is not interpolated
VARYING vec3 vGrain;          // place in the space of the noise
flat VARYING vec3 vGrainX;    // that space's axes in the world
flat VARYING vec3 vGrainY;
VARYING vec3 vMask0;
VARYING vec3 vMask1;
)";

// Cofactors equal the inverse transpose times the determinant: a scale of (2, 1, 1) turns the
// normal (1, 1, 0) into (1, 2, 0) before Unit. The determinant is negative for a mirrored copy and
// would turn its normals inward, which uHandedness undoes. The place looked up in the shadow map
// is lifted along the normal, and for double-sided meshes toward whichever side the sun is on.
// Each mask place is a sum of which one half is zero: a planar coat has 0 in uLook[2].w, and a
// coat laid by uv has a zero mapping matrix.
inline constexpr std::string_view kSurfaceVertex = R"(
uniform float uGlow;
uniform float uHandedness;
uniform mat4 uMapping0;
uniform mat4 uMapping1;

vec3 Unit(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-30)); }

void main() {
  vec4 world = WorldPosition();
  // By cofactors, which unlike an inverse survive a scale of zero.
  mat3 cofactors = mat3(cross(aRow1.xyz, aRow2.xyz), cross(aRow2.xyz, aRow0.xyz), cross(aRow0.xyz, aRow1.xyz));
  vec3 normal = Unit(aNormal * cofactors) * uHandedness;
  vec3 lifted = normal * uShadowReach.x;
#if DOUBLE_SIDED
  lifted *= sign(dot(normal, uToSun));
#endif

  vPaint = vec4(aPaint.rgb * aColor.rgb, aPaint.a);
  vNormal = vec4(normal, aFinish.z + uGlow);
  vShadow = vec4((uWorldToShadow * (world + vec4(lifted, 0))).xyz, dot(uDepthAxis, world));
  vToEye = uEye.xyz - world.xyz * uEye.w;
  vFinish = aFinish.xy;
  vUv = TiledUv();
  vOpacity = aColor.a;
  vGrain = aPosition * aGrain.w + aGrain.xyz;
  vGrainX = Unit(vec3(aRow0.x, aRow1.x, aRow2.x));
  vGrainY = Unit(vec3(aRow0.y, aRow1.y, aRow2.y));
  vMask0 = (uMapping0 * world).xyz + vec3(aUv * uLook0[2].w, 0);
  vMask1 = (uMapping1 * world).xyz + vec3(aUv * uLook1[2].w, 0);
  gl_Position = uWorldToClip * world;
}
)";

// The order matters: the grain shapes the bare surface, coat 0 goes over it and coat 1 over that,
// and only then is the result lit and fogged. Pictures are divided by their alpha, since it is
// multiplied in, and then squared to undo the square root encoding: a stored .5 at alpha .5 gives
// 1. The floor of .004 keeps empty texels from dividing by zero. Blended output has opacity
// multiplied in again. With uCovering 0 its alpha is 0 and fog fades it to black, as a light that
// is only added must vanish and not turn to fog colour.
inline constexpr std::string_view kSurfaceFragment = R"(
uniform sampler2D uPicture;
uniform float uCovering;  // 0 adds light and hides nothing
out vec4 oColor;

Surface BareSurface() {
  Surface s = Surface(vPaint.rgb, vNormal.xyz * inversesqrt(dot(vNormal.xyz, vNormal.xyz) + 1e-12), 1.,
                      Saturate(vPaint.a), 0., 0., vNormal.w, 0., 0.);
#if DOUBLE_SIDED
  if (!gl_FrontFacing) s.normal = -s.normal;
#endif
#if BLENDED
  s.opacity = vOpacity;
#endif
#if FINISHED
  s.gloss = vFinish.x;
  s.metal = vFinish.y;
  s.sheen = SHADING == FABRIC ? .5 : .22;
#endif
#if TEXTURED
  vec4 picture = texture(uPicture, vUv, -.6);  // sharper, or floors blur in the distance
#if CUTOUT
  if (picture.a < .5) discard;
#endif
#if CUTOUT || BLENDED
  picture.rgb /= max(picture.a, .004);
  s.opacity *= picture.a;
#endif
  s.albedo *= picture.rgb * picture.rgb;
#endif
  return s;
}

void main() {
  Surface s = BareSurface();
#if GRAINY
  Projection projection = Project(s.normal);
#endif
#if SHADING == FABRIC
  Weave(s, projection);
#elif SHADING == FOAM
  Froth(s, projection);
#endif
#if COAT0 >= 0
  Coat(s, projection, COAT0, uMask0, vMask0, uLook0);
#endif
#if COAT1 >= 0
  Coat(s, projection, COAT1, uMask1, vMask1, uLook1);
#endif

  vec4 color = Shade(s);
#if FOG
  float depth = vShadow.w;
  float left = Saturate((uFogCurve.x * depth + uFogCurve.y) * exp(-depth * (uFogCurve.z + uFogCurve.w * depth)));
  color.rgb = mix(uFogColor * uCovering, color.rgb, left);
#endif
#if BLENDED
  oColor = vec4(color.rgb, uCovering) * color.a;
#else
  oColor = vec4(color.rgb, 1);
#endif
}
)";

}  // namespace engine::gl
