// Declarations that several shaders share.
#pragma once

#include <string_view>

namespace engine::gl {

/// Mirrors `View`.
inline constexpr std::string_view kViewBlock = R"(
layout(std140) uniform View {
  mat4 uWorldToClip;
  mat4 uWorldToShadow;
  vec4 uDepthAxis;    // a point's distance in front of the camera, by a dot product
  vec4 uEye;          // a place, or with w 0 a direction
  vec3 uRight;
  vec3 uUp;
  vec3 uKicker;       // toward the cool light at the screen's right
  vec3 uToSun;
  vec3 uSunLight;
  vec3 uSkyLight;
  vec3 uBounceLight;
  vec4 uShadowReach;  // offset along the normal; slope and start of the fade by depth; size of a texel
  vec3 uFogColor;
  vec4 uFogCurve;     // what is left at depth d: (x d + y) exp(-z d - w d d)
};
)";

/// Mirrors `Vertex` and `Instance`.
inline constexpr std::string_view kMeshInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aPaint;
layout(location = 4) in vec3 aFinish;
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
layout(location = 8) in vec4 aColor;
layout(location = 9) in vec4 aGrain;
uniform vec4 uTiling;

vec4 WorldPosition() { return vec4(vec4(aPosition, 1) * mat3x4(aRow0, aRow1, aRow2), 1); }
vec2 TiledUv() { return aUv * uTiling.xy + uTiling.zw; }
)";

}  // namespace engine::gl
