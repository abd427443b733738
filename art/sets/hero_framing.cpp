/*
 * Solves for the camera position that shows the hero at a chosen size and height, leaving the
 * view's rotation and field of view alone. Sizes are worked out in screen units, then turned into
 * a distance through the camera's half slopes. The component repeats this every frame, so its
 * fields can still change after it is added.
 */
#include "art/sets/hero_framing.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace art {

using namespace engine;

namespace {

constexpr float kRestAspect = 9.f / 16;

}  // namespace

Vec3 Framing::EyeFor(float screenHeight) const {
  const Quat rotation = _view.Rotation();
  // A camera keeps the 9:16 frame's width on a narrower screen, and so sees more of the height there.
  const Vec2 restSlope = Camera::HalfSlope(_view.fieldOfView, {Screen::kWidth, Screen::kWidth / kRestAspect});
  const Vec2 slope = Camera::HalfSlope(_view.fieldOfView, {Screen::kWidth, screenHeight});
  const Vec3 seen = glm::inverse(rotation) * (_hero - _view.Eye());
  const float across = seen.x / seen.z / restSlope.x;  // -1 to 1 over the width at 9:16

  const float top = screenHeight - _clearTop, bottom = _clearBottom;
  const float half = std::max(top - bottom, 1.f) / 2;
  const float halfHeight = _heroHalfHeight > 0 ? _heroHalfHeight : _heroRadius;
  // The tighter of height and width decides. With the defaults on a screen 1920 high, the band
  // allows 545 and the width 459, so 459 wins.
  const float unitsPerMetre = std::min(half / halfHeight, _widthShare * Screen::kWidth / 2 / _heroRadius);
  const float distance = screenHeight / (2 * slope.y * unitsPerMetre);
  const float spare = 2 * (half - halfHeight * unitsPerMetre);
  const float middle = bottom + halfHeight * unitsPerMetre + spare * _heightInBand;
  const float up = (2 * middle / screenHeight - 1) * slope.y;
  // The bracket is the hero's place in camera space; going back by it from the hero gives the eye.
  return _hero - rotation * (Vec3(across * slope.x, up, 1) * distance);
}

void HeroFraming::Place() { GetObject().SetLocalPosition(EyeFor(Screen::Height())); }

HeroFraming& AddFramedCamera(Object& parent, const Viewpoint& view, Vec3 hero, float heroRadius) {
  Object& pivot = parent.AddChild("CameraPivot", view.target);
  auto& framing = AddCamera(pivot, view).GetObject().Add<HeroFraming>();
  framing._view = view;
  // From here on, points are relative to the pivot, which stands at the view's target.
  framing._view.target = Vec3(0);
  framing._hero = hero - view.target;
  framing._heroRadius = heroRadius;
  return framing;
}

}  // namespace art
