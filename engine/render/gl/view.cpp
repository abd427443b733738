/*
 * Gathers a camera's matrices and axes and the current lighting into one block of shader values.
 * Directions carry 0 in w. Without a sun or a shadow map, the shadow fields keep their defaults.
 */
#include "engine/render/gl/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gl {
namespace {

// Close to unit length, as the sun's direction is.
constexpr Vec3 kSoftboxWithoutSun{-.48f, .69f, -.54f};
constexpr float kKickerRise = .45f;
constexpr float kNormalOffsetInRadii = .0066f;
constexpr float kShadowFadeShare = .1f;  // of the shadow distance

Vec4 FogCurve(const Fog& fog) {
  switch (fog.mode) {
    case FogMode::Exponential:
      return {0, 1, fog.density, 0};
    case FogMode::ExponentialSquared:
      return {0, 1, 0, fog.density * fog.density};
    case FogMode::Linear:
      break;
  }
  // The floor avoids dividing by zero when start and end meet. From 10 to 50 the result is -.025
  // and 1.25, so x * depth + y is 1 at 10 and 0 at 50.
  const float span = std::max(fog.end - fog.start, 1e-3f);
  return {-1 / span, fog.end / span, 0, 0};
}

}  // namespace

const Skybox& CurrentSkybox() {
  static const Skybox kDefault;
  const SkyboxPtr& skybox = Lighting::Current().skybox;
  return skybox ? *skybox : kDefault;
}

const Light* CurrentSun() {
  const Light* sun = Lighting::Current().sun.Get();
  return sun && sun->IsRunning() ? sun : nullptr;
}

View::View(const Camera& camera, const ShadowMap* shadows) {
  const Object& object = camera.GetObject();
  worldToClip = camera.ProjectionMatrix() * camera.ViewMatrix();
  // The third row of the view matrix: its dot product with a world point gives the point's
  // view-space z.
  depthAxis = glm::transpose(camera.ViewMatrix())[2];
  // An orthographic camera sees along parallel lines, so it has a direction (w = 0) in place of a
  // position (w = 1).
  eye = camera._isOrthographic ? Vec4(-object.Forward(), 0) : Vec4(object.Position(), 1);
  right = {object.Right(), 0};
  up = {object.Up(), 0};
  kicker = {Normalize(object.Right() + kUp * kKickerRise), 0};

  const Lighting& lighting = Lighting::Current();
  const bool isFlat = lighting.ambientSource == AmbientSource::Flat;
  skyLight = {isFlat ? lighting.ambientColor.Linear() : CurrentSkybox().skyLight, 0};
  bounceLight = {isFlat ? lighting.ambientColor.Linear() : CurrentSkybox().bounceLight, 0};
  fogColor = lighting.fog.color.AsVec4();
  fogCurve = FogCurve(lighting.fog);

  const Light* sun = CurrentSun();
  toSun = {sun ? -sun->GetObject().Forward() : kSoftboxWithoutSun, 0};
  if (sun) sunLight = {sun->_color, 0};
  if (sun && shadows) {
    // Maps clip space, -1 to 1, onto texture space, 0 to 1: -1 becomes 0 and 0 becomes .5.
    worldToShadow = glm::scale(glm::translate(Mat4(1), Vec3(.5f)), Vec3(.5f)) * shadows->WorldToSun();
    shadowReach = {sun->_shadowRadius * kNormalOffsetInRadii, 1 / (lighting.shadowDistance * kShadowFadeShare),
                   1 / kShadowFadeShare, 1.f / ShadowMap::kSize};
  }
}

}  // namespace engine::gl
