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
float Luma(vec2 offset) { return dot(Tap(offset), vec3(.3, .59, .11)); }

void main() {
  float a = Luma(vec2(-.5, -.5)), b = Luma(vec2(.5, -.5)), c = Luma(vec2(-.5, .5)), d = Luma(vec2(.5, .5));
  vec2 along = vec2(c + d - a - b, a + c - b - d);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + .08), -2., 2.) * .35;
  oColor = vec4(.5 * (Tap(along) + Tap(-along)), 1);
}
)";

}  // namespace engine::gl
