// Shaders that cover the viewport.
#pragma once

#include <string_view>

namespace engine::gl {

/// One triangle at the far plane, from no vertex data.
inline constexpr std::string_view kScreenVertex = R"(
out vec2 vUv;

void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.;
  gl_Position = vec4(vUv * 2. - 1., 1, 1);
}
)";

inline constexpr std::string_view kSkyFragment = R"(
uniform vec4 uTop;
uniform vec4 uBottom;
in vec2 vUv;
out vec4 oColor;

void main() { oColor = vec4(mix(uBottom.rgb, uTop.rgb, vUv.y), 1); }
)";

inline constexpr std::string_view kCopyFragment = R"(
uniform sampler2D uPicture;
in vec2 vUv;
out vec4 oColor;

void main() { oColor = vec4(texture(uPicture, vUv).rgb, 1); }
)";

/// Blurs along edges and never across them, so flat colour and fine grain stay as they are.
inline constexpr std::string_view kFxaaFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uTexel;
in vec2 vUv;
out vec4 oColor;

vec3 Tap(vec2 offset) { return texture(uPicture, vUv + offset * uTexel).rgb; }

void main() {
  vec3 a = Tap(vec2(-.5, -.5)), b = Tap(vec2(.5, -.5)), c = Tap(vec2(-.5, .5)), d = Tap(vec2(.5, .5));
  // By colour and not by brightness, which is much the same all over a picture of pastels.
  vec3 dx = b + d - a - c, dy = c + d - a - b;
  vec3 contrast = dot(dx, dx) > dot(dy, dy) ? dx : dy;
  contrast *= inversesqrt(dot(contrast, contrast) + 1e-6);
  vec2 along = vec2(dot(dy, contrast), -dot(dx, contrast));
  // The nearer an edge is to level or upright, the longer its steps, and the farther the blur reaches. Two taps at the
  // spread of four, each already a blend of its neighbours, look the same and cost less.
  along /= max(min(abs(along.x), abs(along.y)) * 1.3 + .06, max(abs(along.x), abs(along.y)) * .4);
  oColor = vec4(.5 * (Tap(along * .59) + Tap(along * -.59)), 1);
}
)";

}  // namespace engine::gl
