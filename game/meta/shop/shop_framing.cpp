#include "game/meta/shop/shop_framing.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "game/meta/shop/shop_meta_camera.h"

namespace ShopMeta {

using namespace engine;

namespace {

/// Between what is seen and the edges of the band, so that nothing touches the frame or the cards.
constexpr float kMargin = 12;
constexpr float kPrecision = .1f;   // degrees
constexpr float kPositionStep = 5;  // world units
/// How steeply the camera may look down, in degrees.
constexpr float kLeastPitch = 35;
constexpr float kMostPitch = 70;

}  // namespace

bool ShowsWhole(const Camera& camera, const Bounds& box) {
  const Vec2 screen = Screen::Size();
  const float bottom = kCardsPlace.position.y + kCardsPlace.size.y / 2 + kMargin;
  const float top = screen.y - kTopClearance - kMargin;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z);
    const Vec3 seen = camera.WorldToScreen(point);
    if (seen.z <= 0 || seen.x < kMargin || seen.x > screen.x - kMargin || seen.y < bottom || seen.y > top) {
      return false;
    }
  }
  return true;
}

float FitFieldOfView(Camera& camera, const std::vector<Bounds>& boxes) {
  const auto showsAll = [&](float degrees) {
    camera._fieldOfView = degrees;
    return std::ranges::all_of(boxes, [&](const Bounds& box) { return ShowsWhole(camera, box); });
  };
  // The wider the view, the further in every point shows.
  float narrow = ShopMetaCamera::kLeastFieldOfView, wide = ShopMetaCamera::kMostFieldOfView;
  if (showsAll(narrow)) return narrow;
  if (!showsAll(wide)) return wide;
  while (wide - narrow > kPrecision) (showsAll((narrow + wide) / 2) ? wide : narrow) = (narrow + wide) / 2;
  camera._fieldOfView = wide;
  return wide;
}

void FitCamera(Camera& camera, const std::vector<Bounds>& boxes) {
  Object& eye = camera.GetObject();
  Vec3 place = eye.Position();
  float pitch = eye.LocalEulerAngles().x;
  const auto pose = [&] { eye.SetPosition(place).SetLocalRotation(Euler(pitch, 0, 0)); };
  Bounds all;
  for (const Bounds& box : boxes) all.Include(box.min), all.Include(box.max);
  // How large the boxes show: the picture's height over the world's at their middle, where they fit at all.
  const auto scale = [&] {
    const float degrees = FitFieldOfView(camera, boxes);
    if (!std::ranges::all_of(boxes, [&](const Bounds& box) { return ShowsWhole(camera, box); })) return 0.f;
    return 1 / (camera.WorldToViewport(all.Center()).z * std::tan(glm::radians(degrees / 2)));
  };
  // Along one of the three, to where they show largest.
  const auto fitAlong = [&](float& value, float from, float to, float step) {
    float best = value, largest = -1;
    for (float at = from; at <= to + step / 2; at += step) {
      value = at;
      pose();
      if (const float shown = scale(); shown > largest) largest = shown, best = at;
    }
    value = best;
    pose();
  };
  for (int round = 0; round < 3; ++round) {
    fitAlong(pitch, kLeastPitch, kMostPitch, 1);
    fitAlong(place.z, ShopMetaCamera::_zLeft, ShopMetaCamera::_zRight, kPositionStep);
    fitAlong(place.x, ShopMetaCamera::_xLeft, ShopMetaCamera::_xRight, kPositionStep);
  }
  FitFieldOfView(camera, boxes);
}

}  // namespace ShopMeta
