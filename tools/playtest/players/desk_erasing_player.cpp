#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/push.h"
#include "tools/playtest/players/sight.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kStrokeSpeed = 1300;

Vec2 ToScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }

}  // namespace

// Waits for the eraser to take its place, then rubs the desk or board in rough rows, watching where the eraser has got
// to and starting over from the middle when the finger nears the screen's edge.
Routine PlayDeskErasing(Hand& hand) {
  co_await wait::Seconds(1.4f);  // the camera flies in and the eraser comes
  Object& eraser = *FindShown("Eraser");
  Object* board = FindShown("Board");
  const bool upright = board != nullptr;
  Object& surface = upright ? *board : *FindShown("Desk");
  const Bounds bounds = surface.FindChild("Body")->Get<MeshRenderer>()->WorldBounds();
  const Vec3 middle = upright ? surface.Position() + Vec3(0, 0, eraser.Position().z - surface.Position().z)
                              : Vec3(bounds.Center().x, eraser.Position().y, bounds.Center().z);
  const Vec3 across = kRight, along = upright ? kUp : kForward;
  const Vec2 half = upright ? Vec2(bounds.Size().x / 2 - .35f, bounds.Size().y / 2 - .45f)
                            : Vec2(bounds.Size().x / 2 - .25f, bounds.Size().z / 2 - .25f);
  const Vec2 screenMiddle = Screen::Size() * .5f;

  co_await hand.Press(screenMiddle);
  for (int pass = 0;; ++pass) {
    for (float row = -1; row <= 1.01f; row += .3f) {
      for (const float side : {-1.f, 1.f}) {
        const float v = (pass % 2 ? -row : row) * half.y;
        const Vec3 goal = middle + across * side * (pass % 2 ? -1.f : 1.f) * half.x + along * v;
        const Vec2 step = ToScreen(goal) - ToScreen(eraser.Position());
        co_await Push(hand, step, screenMiddle, kStrokeSpeed);
        if (pass == 0 && row > 0) hand.MarkMidway();
      }
    }
  }
}

PLAYTEST_PLAYER(MiniGameTypes::CleanClassroom, PlayDeskErasing);

}  // namespace playtest
