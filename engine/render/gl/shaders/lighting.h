// From a point of a surface to its colour on the screen.
#pragma once

#include <string_view>

namespace engine::gl {

// Turns a Surface into a screen colour: Shade gathers sun, sky and bounce light by the normal,
// darkens it by occlusion and Sunshine, adds reflections to shiny variants, and ends in Encode, or
// in SeeThrough for shiny blended ones. Unlit variants skip all that and only take the square
// root. Shadows fade out over the last 1/32 of the map's width at each border, and with depth as
// well. Encode leaves peaks up to .8 alone: a peak of 1 is .2 over, maps to .8 + .2 * .224 / .4 =
// .912, and its root is .955. The curve tends to 1.024, so SeeThrough clamps before it mixes.
inline constexpr std::string_view kLighting = R"(
uniform sampler2DShadow uShadowMap;

struct Surface {
  vec3 albedo;
  vec3 normal;
  float opacity;
  float occlusion;
  float gloss;
  float metal;
  float glow;
  float sheen;
  float froth;  // how far it is lit as foam is
};

const vec3 kCrease = vec3(.20, .12, .36);  // what keeps shade violet

// 1 in the sun.
float Sunshine() {
#if SHADOWS
  vec3 at = vec3(vShadow.xy, vShadow.z - .001);
  // Two filtered taps a texel apart on a diagonal soften an edge as well as four do, at half the cost.
  vec3 tap = vec3(1, 1, 0) * uShadowReach.w;
  float lit = (texture(uShadowMap, at + tap) + texture(uShadowMap, at - tap)) * .5;
  vec2 outward = abs(at.xy - .5);
  float strength = Saturate(min(16. - 32. * max(outward.x, outward.y), uShadowReach.z - vShadow.w * uShadowReach.y));
  return mix(1., lit, strength);
#else
  return 1.;
#endif
}

// What glossy things reflect: a tinted floor, a bright horizon and a blue zenith.
vec3 Room(vec3 direction) {
  vec3 below = uBounceLight * (.5 - .9 * direction.y) * vec3(.6, .7, 1.25);
  vec3 above = mix(vec3(1.25, 1.25, 1.3), vec3(.5, .78, 1.2), Saturate(direction.y * 1.3));
  return mix(below, above, smoothstep(-.1, .06, direction.y));
}

// Rolls off only the brightest channel and scales the others with it, so that the hue survives.
vec3 Encode(vec3 c) {
  float peak = max(c.r, max(c.g, c.b));
  float over = max(peak - .8, 0.);
  float mapped = peak - over + over * .224 / (over + .2);
  return sqrt(max(mix(c * (mapped / max(peak, 1e-4)), vec3(mapped), over * over / (over * over + 4.)), 0.));
}

// Glass, water and bubbles deepen toward their outline and end in a bright line, so they show on pale and dark alike.
// What they reflect does not fade with what they let through.
vec4 SeeThrough(Surface s, vec3 body, vec3 mirrored, float edge, float highlight) {
  float presence = Saturate(s.opacity * 12.);  // a thing that is faded out takes its shine along
  float polish = s.gloss * presence;
  float thinness = Saturate(1.5 - 5. * s.opacity);  // a soap film shows rainbow colours
  vec3 film = .62 + .38 * cos(edge * 6. + s.normal.y * 2.5 + s.normal.x + vec3(0, 2.1, 4.2));
  vec3 deep = mix(body * s.albedo * vec3(.5, .72, .95), film, thinness * .85);
  float rim = Saturate(edge * 2.) * polish;
  vec3 color = min(Encode(mix(body, deep, rim)), 1.);
  float opacity = mix(s.opacity, 1., rim * .6);

  // Bands of light on what lies level, as from skylights: they make ripples show, wherever the sun is.
  float bands = sin(mirrored.y * 13. + mirrored.x * 6.);
  bands = (bands * .25 + .25 + smoothstep(.8, .92, bands) * .5) * Saturate(s.normal.y * 5. - 3.8);
  float shine = Saturate(highlight * presence + (smoothstep(.4, .75, edge) * .8 + bands * .38) * polish);
  float total = mix(opacity, 1., shine);
  return vec4(mix(color, vec3(1), shine / max(total, 1e-4)), total);
}

// Encoded, with its opacity not multiplied in.
vec4 Shade(Surface s) {
#if SHADING == UNLIT
  return vec4(sqrt(max(s.albedo * (1. + s.glow), 0.)), s.opacity);
#else
  vec3 n = s.normal;
  float sunshine = Sunshine();
  float sun = Saturate((dot(n, uToSun) + .3) / 1.3) * mix(.12, 1., sunshine);
  vec3 crease = mix(kCrease, vec3(1), s.occlusion);
  vec3 light = mix(uBounceLight, uSkyLight, n.y * .5 + .5) * crease + uSunLight * sun * (.45 + .55 * s.occlusion);
#if SHADING == FOAM || COAT0 == SUDS || COAT1 == SUDS
  light = mix(light, mix(vec3(.42, .6, .95), vec3(1.3), Saturate(light.r * .95 - .14)), s.froth);
#endif
  vec3 c = s.albedo * (light + s.glow);

#if SHINY
  vec3 toEye = normalize(vToEye);
  float facing = Saturate(dot(n, toEye));
  float edge = (1. - facing) * (1. - facing);
  vec3 mirrored = 2. * facing * n - toEye;
  vec3 room = Room(mirrored);
  // Warm metals reflect a neutral room, or gold turns to mustard.
  vec3 metallic = s.albedo * mix(room, vec3(room.b), Saturate(s.albedo.r - s.albedo.b)) * crease * (.85 + .35 * sun);
  c = mix(c, metallic, s.metal);
  c += room * (s.gloss * s.occlusion * (.012 + .35 * edge * edge));
  c += (s.albedo + .12) * vec3(.85, .95, 1.1) * (edge * s.sheen * s.occlusion * Saturate(n.y * .6 + .6));

  float key = Saturate(dot(mirrored, uToSun));
  float broad = key * key * key * key;
  float glint = (smoothstep(.94, .96, key) * s.gloss + broad * broad * .12) * s.gloss * (.2 + 1.1 * sunshine);
  float kick = smoothstep(.80, .92, dot(mirrored, uKicker)) * s.gloss * s.gloss * s.occlusion * .22;
#if BLENDED
  return SeeThrough(s, c, mirrored, edge, glint * .75 + kick * 1.4);
#endif
  c += vec3(1, .97, .9) * glint + vec3(.6, .8, 1) * kick;
#endif
  return vec4(Encode(c), s.opacity);
#endif
}
)";

}  // namespace engine::gl
