/*
 * Plays the level in two stages: it holds one sticker after another until it moves, then drags the
 * cloth over the top of the device without end. World points are projected through the main camera
 * just before they are used, so each stroke starts from where things are now.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/sight.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kStrokeSpeed = 1400;

Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }

/// The first sticker still on the device that has not flown off yet.
Object* NextSticker(const Object& device, const std::vector<const Object*>& gone) {
  for (Object* child : device.Children()) {
    // A sticker that has moved may still be an active child, so `gone` keeps it from being picked
    // again.
    if (child->Name() == "Sticker" && child->IsActiveInHierarchy() && std::ranges::count(gone, child) == 0)
      return child;
  }
  return nullptr;
}

}  // namespace

// Holds each sticker until it flies off, then wipes the device in rough rows, watching where the cloth has got to.
Routine PlayStickerPeel(Hand& hand) {
  co_await wait::Seconds(1.3f);  // the device slides in
  Object* device = FindShown("Device");
  std::vector<const Object*> gone;
  while (Object* sticker = NextSticker(*device, gone)) {
    const Vec3 stuck = sticker->Position();
    co_await hand.Press(OnScreen(stuck) + Vec2(14, -10));
    // Gives up after about 180 frames. A sticker that has not moved by then stays out of `gone`,
    // so NextSticker offers it again.
    for (float held = 0; held < 3 && glm::distance(sticker->Position(), stuck) < .05f; held += 1.f / 60) {
      co_await wait::NextFrame();
    }
    if (glm::distance(sticker->Position(), stuck) >= .05f) gone.push_back(sticker);
    co_await hand.Lift();
    co_await wait::Seconds(.25f);
  }

  co_await wait::Until([] { return FindShown("Cloth") != nullptr; });
  co_await wait::Seconds(.5f);
  Object& cloth = *FindShown("Cloth");
  const Bounds top = device->FindChild("Body")->Get<MeshRenderer>()->WorldBounds();
  const Vec2 half = Vec2(top.Size().x, top.Size().z) * .5f - Vec2(.3f, .25f);
  const Vec3 middle = top.Center() + Vec3(0, top.Size().y / 2, 0);
  const Vec2 screenMiddle = OnScreen(middle);

  co_await hand.Press(screenMiddle);
  for (int pass = 0;; ++pass) {
    // Seven rows, from -1 in steps of .33 to about .98.
    for (float row = -1; row <= 1.01f; row += .33f) {
      for (const float side : {-1.f, 1.f}) {
        const float z = (pass % 2 ? -row : row) * half.y;
        const Vec3 goal = middle + Vec3(side * (pass % 2 ? -1 : 1) * half.x, 0, z);
        // The step is measured from the cloth's present place, not from the last goal, so an error
        // in one stroke does not add to the next.
        const Vec2 step = OnScreen(goal) - OnScreen(cloth.Position());
        Vec2 finger = hand.Position() + step;
        // Within 60 of a screen edge the finger starts afresh from the middle with the same step.
        if (glm::any(glm::lessThan(finger, Vec2(60))) || glm::any(glm::greaterThan(finger, Screen::Size() - 60.f))) {
          co_await hand.Lift();
          co_await hand.Press(screenMiddle);
          finger = screenMiddle + step;
        }
        co_await hand.MoveTo(finger, kStrokeSpeed);
        if (pass == 0 && row > 0) hand.MarkMidway();
      }
    }
  }
}

PLAYTEST_PLAYER(MiniGameTypes::StickerPeelAndClean, PlayStickerPeel);

}  // namespace playtest
