// Particles and the UI.
#pragma once

#include <string_view>

namespace engine::gl {

// Draws tinted, textured triangles: the vertex stage takes positions to clip space by one matrix,
// and the fragment stage multiplies the picture by the interpolated colour.
inline constexpr std::string_view kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;

void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uToClip * vec4(aPosition, 1);
}
)";

// Alpha is multiplied along with the colour, so the result has its opacity multiplied in only if
// both the picture and the tint have.
inline constexpr std::string_view kSpriteFragment = R"(
uniform sampler2D uPicture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

// Leans toward the sharper mipmap.
void main() { oColor = texture(uPicture, vUv, -.4) * vColor; }
)";

}  // namespace engine::gl
