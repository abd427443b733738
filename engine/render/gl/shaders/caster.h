// Depth as the sun sees it.
#pragma once

#include <string_view>

namespace engine::gl {

// Casters in front of the near plane are flattened onto it by the `max`; clipped away, they would
// cast no shadow. `WorldPosition` and `TiledUv` must come from a piece joined before this one.
inline constexpr std::string_view kCasterVertex = R"(
uniform mat4 uWorldToSun;
#if CUTOUT
out vec2 vUv;
#endif

void main() {
  gl_Position = vec4((uWorldToSun * WorldPosition()).xyz, 1);
  gl_Position.z = max(gl_Position.z, -1.);
#if CUTOUT
  vUv = TiledUv();
#endif
}
)";

// Writes no colour, as only depth is wanted. With `CUTOUT`, texels whose alpha is below a half are
// discarded and leave holes in the shadow.
inline constexpr std::string_view kCasterFragment = R"(
#if CUTOUT
uniform sampler2D uPicture;
in vec2 vUv;
#endif

void main() {
#if CUTOUT
  if (texture(uPicture, vUv).a < .5) discard;
#endif
}
)";

}  // namespace engine::gl
