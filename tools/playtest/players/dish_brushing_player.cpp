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

// Waits for the dish to land, then scrubs it in rough rows, watching where the brush has got to and starting over from
// the middle when the finger nears the screen's edge.
Routine PlayDishBrushing(Hand& hand) {
  co_await wait::Seconds(.8f);  // the dish drops into the sink
  Object& brush = *FindShown("Brush");
  const Bounds dish = FindShown("Dish")->FindChild("Look")->FindChild("Body")->Get<MeshRenderer>()->WorldBounds();
  const Vec3 middle(dish.Center().x, brush.Position().y, dish.Center().z);
  const Vec2 half = Vec2(dish.Size().x, dish.Size().z) * .5f - .3f;
  const Vec2 screenMiddle = Screen::Size() * .5f;

  co_await hand.Press(screenMiddle);
  for (int pass = 0;; ++pass) {
    for (float row = -1; row <= 1.01f; row += .28f) {
      // Rows across a round dish are shorter away from its middle.
      const float span = std::sqrt(std::max(1 - row * row, .15f));
      for (const float side : {-1.f, 1.f}) {
        const float z = (pass % 2 ? -row : row) * half.y;
        const Vec3 goal = middle + Vec3(side * (pass % 2 ? -1.f : 1.f) * half.x * span, 0, z);
        // The brush trails the finger, so the hand goes a little past where it wants the brush, and again if the
        // brush has stopped short.
        for (int push = 0; push < 3 && glm::distance(brush.Position(), goal) > .2f; ++push) {
          const Vec2 step = (ToScreen(goal) - ToScreen(brush.Position())) * 1.3f;
          co_await Push(hand, step, screenMiddle, kStrokeSpeed);
        }
        if (pass == 0 && row > 0) hand.MarkMidway();
      }
    }
  }
}

PLAYTEST_PLAYER(MiniGameTypes::BrushingDishes, PlayDishBrushing);

}  // namespace playtest
