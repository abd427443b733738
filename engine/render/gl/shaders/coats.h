// Whatever is drawn from noise: coats, the weave of fabric and the bubbles of foam.
#pragma once

#include <string_view>

namespace engine::gl {

// Each effect edits the `Surface` in place, so coats stack in the order of the `Coat` calls,
// mixing over what is already there. `Coat` samples the relief first, because its swirl and height
// shift where the mask is read, then blends by kind. `look` packs the settings by column: dark
// colour and opacity in 0, light colour and relief scale in 1, mask texel size and reach of the
// shift in 2. In `Mud` the relief adds at most .25 to the level, so a mask of .3 can reach .55,
// past the half, while one of .2 stops at .45.
inline constexpr std::string_view kCoats = R"(
#if GRAINY
uniform sampler2D uGrime;
uniform sampler2D uBubbles;
uniform sampler2D uMask0;
uniform sampler2D uMask1;

// Noise is cast along each axis of the mesh and blended by the normal, so it is never stretched, whatever the shape.
// Only the two axes that face the normal most are read: the third's weight is taken off both, so that nothing jumps
// where the axes change places, and a fetch is saved on every texel.
struct Projection {
  mat3 axes;
  vec2 weights;  // of the two axes read
  bool dropsX;
  bool dropsZ;   // else y is dropped, unless x is
};

Projection Project(vec3 normal) {
  mat3 axes = mat3(vGrainX, vGrainY, cross(vGrainX, vGrainY));
  vec3 w = max(abs(normal * axes) - .45, 1e-4);
  w *= w;
  bool dropsX = w.x <= min(w.y, w.z);
  bool dropsZ = !dropsX && w.z <= w.y;
  vec2 kept = max(vec2(dropsX ? w.y : w.x, dropsZ ? w.y : w.z) - min(w.x, min(w.y, w.z)), 1e-8);
  return Projection(axes, normalize(kept), dropsX, dropsZ);  // of unit length, which keeps the contrast where they blend
}

// Height and pattern run from -.5 to .5; the slope is in the world.
struct Relief {
  float height;
  float pattern;
  vec3 slope;
  vec2 swirl;
};

Relief SampleRelief(sampler2D map, Projection projection, float grain) {
  vec3 p = vGrain * grain;
  vec4 first = (texture(map, projection.dropsX ? p.xz + .71 : p.zy + .37) - .5) * projection.weights.x;
  vec4 second = (texture(map, projection.dropsZ ? p.xz + .71 : p.xy) - .5) * projection.weights.y;
  vec4 x = projection.dropsX ? vec4(0) : first;
  vec4 y = projection.dropsX ? first : projection.dropsZ ? second : vec4(0);
  vec4 z = projection.dropsZ ? vec4(0) : second;
  vec4 sum = clamp(x + y + z, -.5, .5);
  return Relief(sum.r, sum.a, projection.axes * vec3(y.g + z.g, x.b + z.b, x.g + y.b), sum.gb);
}

void Bend(inout Surface s, vec3 slope) { s.normal = normalize(s.normal - slope + s.normal * dot(slope, s.normal)); }

void Weave(inout Surface s, Projection projection) {
  s.albedo *= 1. + .14 * SampleRelief(uGrime, projection, .5).pattern;
}

vec3 BubbleTint(Relief relief) { return mix(vec3(1), vec3(.86, .92, 1), (relief.pattern + .5) * .6); }

void Froth(inout Surface s, Projection projection) {
  Relief relief = SampleRelief(uBubbles, projection, .4);
  Bend(s, relief.slope * .3);
  s.albedo *= BubbleTint(relief);
  s.occlusion = .35 + .65 * s.occlusion;
  s.froth = 1.;
}

// Where a coat's level crosses a half, a pixel wide at the least.
float Edge(float level) {
  float width = clamp(fwidth(level) * .6, .008, .2);
  return smoothstep(.5 - width, .5 + width, level);
}

// A coat's mask at one point. Lips and stains go by the surroundings, so that the crispest stroke has them too.
struct Mask {
  float here;
  float inner;  // lower than `here` just inside an edge
  float outer;  // higher than `here` just outside one
  vec3 slope;   // in the world
};

Mask SampleMask(sampler2D map, vec3 place, vec2 shift, vec2 texel, float reach) {
  // A crisp stroke leaves noise no ramp to eat into, so noise also shifts the mask: by up to four texels, which
  // `Paintable::MayShowWithin` counts on.
  vec4 texels = texture(map, place.xy + shift * texel * reach);  // level, mean around, rise along u and v
  float here = texels.r;
  float mean = texels.g;
  // The rise is wanted along the screen's axes, which needs no tangents on the mesh.
  vec2 along = texels.ba - .502;
  vec2 right = dFdx(place.xy) / texel, up = dFdy(place.xy) / texel;
  vec2 rise = vec2(dot(along, right), dot(along, up)) * vec2(inversesqrt(max(dot(right, right), 1e-8)),
                                                             inversesqrt(max(dot(up, up), 1e-8)));
  float spread = length(rise) * .45;

  // Gone two texels past the rectangle and a quarter of the depth past the slab, as `Paintable::MayShowWithin` knows.
  vec2 beyond = (abs(place.xy - .5) - .5) / texel;
  float within = Saturate(1. - max(beyond.x, beyond.y) * .5) * Saturate(5. - 4. * abs(place.z));
  return Mask(here * within, min(here, mean - spread * .5) * within, max(here, mean + spread * .5) * within,
              uRight * rise.x + uUp * rise.y);
}

void Mud(inout Surface s, Relief relief, Mask mask, vec3 dark, vec3 light, float opacity) {
  float noise = relief.height * .5;
  float cover = Edge(mask.here + noise) * opacity;
  float lip = 1. - smoothstep(.5, .66, mask.inner + noise);
  float stain = smoothstep(.34, .5, mask.outer + noise) * opacity;
  vec3 earth = mix(dark, light, Saturate(relief.height * 1.3 + relief.pattern * .55 + .525)) + light * (lip * .22);
  vec3 wet = s.albedo * (.2 + .3 * light / max(max(light.r, light.g), max(light.b, .01))) + dark * .35;
  s.albedo = mix(mix(s.albedo, wet, stain * .7), earth, cover);
  Bend(s, cover * (relief.slope * (.95 + lip) + mask.slope * lip * 2.));
  s.gloss = mix(s.gloss * (1. - .5 * stain), .12, cover);
  s.metal *= 1. - cover;
  s.glow *= 1. - cover;
  s.sheen *= 1. - .6 * cover;
  s.froth *= 1. - cover;
  s.opacity = mix(s.opacity, 1., cover);
}

void Dust(inout Surface s, Relief relief, Mask mask, vec3 dark, vec3 light, float opacity) {
  float cover = smoothstep(.4, .6, mix(mask.inner, mask.outer, .5) + relief.height * .4 + relief.pattern * .3) * opacity * .93;
  s.albedo = mix(s.albedo, mix(dark, light, Saturate(relief.pattern * .9 + relief.height * .5 + .45)), cover);
  Bend(s, relief.slope * cover * .3);
  s.gloss *= 1. - cover;
  s.metal *= 1. - cover;
  s.glow *= 1. - cover;
  s.sheen *= 1. - .8 * cover;
  s.opacity = mix(s.opacity, 1., cover);
}

void Suds(inout Surface s, Relief relief, Mask mask, vec3 dark, vec3 light, float opacity) {
  float noise = relief.height * .6;
  float cover = Edge(mask.here + noise) * opacity;
  float lip = 1. - smoothstep(.5, .75, mask.inner + noise);
  s.albedo *= 1. - vec3(.3, .24, .1) * (smoothstep(.32, .55, mask.outer + noise) * opacity);  // its own shade
  s.albedo = mix(s.albedo, mix(dark, light, Saturate(relief.height * 1.5 + .8 - lip * .3)) * BubbleTint(relief), cover);
  Bend(s, cover * (relief.slope * (.9 + lip * .6) + mask.slope * lip * 2.));
  s.occlusion = mix(s.occlusion, 1., cover * .6);
  s.gloss = mix(s.gloss, .2, cover);
  s.metal *= 1. - cover;
  s.glow *= 1. - cover;
  s.froth = mix(s.froth, 1., cover);
  s.opacity = mix(s.opacity, 1., cover);
}

void Gel(inout Surface s, Relief relief, Mask mask, vec3 dark, vec3 light, float opacity) {
  float noise = relief.height * .2;
  float cover = Edge(mask.here + noise) * Saturate(opacity * 5.);  // clear water still shines
  float lip = 1. - smoothstep(.45, .9, mask.inner + noise);
  vec3 tint = mix(dark, light, Saturate(relief.height * .5 + .65 - lip * .65));
  float depth = cover * opacity * (.86 + .12 * lip);
  s.albedo *= 1. - .25 * smoothstep(.3, .55, mask.outer + noise) * Saturate(opacity * 5.);
  s.albedo = mix(s.albedo, tint, depth);
  // A flat pool seldom mirrors the sun, so the rim and the swells that face it are given a gleam of their own.
  vec3 sunward = uToSun - s.normal * dot(uToSun, s.normal) + uUp * .2;
  float rimGleam = smoothstep(.3, .75, -dot(mask.slope, sunward) / (length(mask.slope) * length(sunward) + .02)) * lip * (1. - lip) * 4.;
  float swellGleam = smoothstep(.02, .22, -dot(relief.slope, sunward));
  s.albedo = mix(s.albedo, vec3(1.15), cover * max(smoothstep(.3, .8, rimGleam) * .85, swellGleam * .22 * (1. - lip)));
  Bend(s, cover * (relief.slope * .12 + mask.slope * lip * 2.5));
  s.gloss = mix(s.gloss, 1., cover);
  s.metal *= 1. - depth;
  s.glow = mix(s.glow, .12, depth);
  s.opacity = mix(s.opacity, 1., depth);
}

void Stain(inout Surface s, Relief relief, Mask mask, vec3 dark, vec3 light, float opacity) {
  float noise = relief.height * .5 + relief.pattern * .08;
  float cover = smoothstep(.46, .54, mask.here + noise) * opacity;
  float tideMark = 1. - smoothstep(.52, .68, mask.inner + noise);
  vec3 dye = mix(dark, light, Saturate(relief.height * 1.2 + .65 - tideMark * .45));
  s.albedo = mix(s.albedo, dye * (.35 + .65 * s.albedo), cover);
  s.gloss *= 1. - .6 * cover;
  s.opacity = mix(s.opacity, 1., cover * .7);
}

// `kind` is a constant, so all but one branch fold away. No kind lets noise move a level by a half: a bare mask shows
// nothing and a full one has no holes.
void Coat(inout Surface s, Projection projection, int kind, sampler2D map, vec3 place, mat4 look) {
  Relief relief;
  if (kind == SUDS) {
    relief = SampleRelief(uBubbles, projection, look[1].w);
  } else {
    relief = SampleRelief(uGrime, projection, look[1].w * (kind == GEL ? .3 : 1.));  // a liquid is smooth
  }
  vec2 shift = kind == GEL ? vec2(relief.height) : relief.swirl * .6 + relief.height * vec2(2, -1.5);
  Mask mask = SampleMask(map, place, shift, look[2].xy, look[2].z);

  vec3 dark = look[0].rgb, light = look[1].rgb;
  float opacity = look[0].a;
  if (kind == MUD) Mud(s, relief, mask, dark, light, opacity);
  if (kind == DUST) Dust(s, relief, mask, dark, light, opacity);
  if (kind == SUDS) Suds(s, relief, mask, dark, light, opacity);
  if (kind == GEL) Gel(s, relief, mask, dark, light, opacity);
  if (kind == STAIN) Stain(s, relief, mask, dark, light, opacity);
}
#endif
)";

}  // namespace engine::gl
