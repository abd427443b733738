#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/shadow_map.h"

namespace engine::gl {

/// One camera and the light it sees by: the `View` block of the shaders, where each field is explained.
struct View {
  /// `shadows` may be null.
  View(const Camera& camera, const ShadowMap* shadows);

  Mat4 worldToClip;
  Mat4 worldToShadow{1};
  Vec4 depthAxis;
  Vec4 eye;
  Vec4 right;
  Vec4 up;
  Vec4 kicker;
  Vec4 toSun;
  Vec4 sunLight{0};
  Vec4 skyLight;
  Vec4 bounceLight;
  Vec4 shadowReach{0};
  Vec4 fogColor;
  Vec4 fogCurve{0};
};

const Skybox& CurrentSkybox();
/// Null unless one is shining.
const Light* CurrentSun();

}  // namespace engine::gl
