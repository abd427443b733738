/*
 * Maps points between the world, the viewport and the screen, and keeps the list of running
 * cameras. The conversions and the projection matrix both take their size from `HalfExtent`, so
 * picking and drawing agree on the framing.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/running_list.h"

namespace engine {
namespace {

constexpr float kFramedAspect = 9.f / 16;

/// The half size of a picture whose 9:16 frame is `half` high: a wider one shows more at the sides, a narrower one
/// more above and below.
Vec2 Framed(Vec2 picture, float half) {
  const float aspect = picture.x / picture.y;
  // At 9:18 the aspect is .5 and the factor .5625 / .5 = 1.125: the half height grows to 1.125
  // `half`, while the half width stays at .5625 `half`. From 9:16 upwards the factor is 1.
  return Vec2(aspect, 1) * half * std::max(1.f, kFramedAspect / aspect);
}

}  // namespace

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = RunningList<Camera>();
  // Stable, so cameras of equal `_order` keep the order in which they were enabled.
  std::ranges::stable_sort(cameras, {}, &Camera::_order);
  return cameras;
}

std::vector<Camera*> Camera::OnScreen() {
  std::vector<Camera*> cameras = All();
  std::erase_if(cameras, [](const Camera* camera) { return camera->_target != nullptr; });
  return cameras;
}

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : RunningList<Camera>()) {
    // The strict comparison keeps the earliest enabled of equals, the same camera that `OnScreen`
    // puts first.
    if (!camera->_target && (!first || camera->_order < first->_order)) first = camera;
  }
  return first;
}

void Camera::OnEnable() { RunningList<Camera>().push_back(this); }
void Camera::OnDisable() { std::erase(RunningList<Camera>(), this); }

Vec2 Camera::HalfSlope(float fieldOfView, Vec2 picture) {
  return Framed(picture, std::tan(glm::radians(fieldOfView / 2)));
}

Vec2 Camera::HalfExtent(float distance) const {
  const Vec2 picture = _target ? Vec2(_target->Size()) : Screen::Size();
  return _isOrthographic ? Framed(picture, _orthographicSize) : HalfSlope(_fieldOfView, picture) * distance;
}

Mat4 Camera::ViewMatrix() const {
  return glm::translate(glm::mat4_cast(glm::conjugate(GetObject().Rotation())), -GetObject().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  // A frustum is given by its extent on the near plane; an orthographic extent is the same at any
  // distance.
  const Vec2 half = HalfExtent(_nearClip);
  return _isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip)
                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = glm::conjugate(GetObject().Rotation()) * (point - GetObject().Position());
  const Vec2 half = HalfExtent(seen.z);
  // A perspective view has no extent at the camera's own depth, so a point there lands in the
  // centre instead of being divided by zero.
  return {half.y == 0 ? Vec2(.5f) : Vec2(seen) / half * .5f + .5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 seen((Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z);
  return GetObject().Position() + GetObject().Rotation() * seen;
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Screen::Size(), 1); }
Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(Screen::Size(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorld({point, _nearClip});
  return {origin, Normalize(ScreenToWorld({point, _farClip}) - origin)};
}

}  // namespace engine
