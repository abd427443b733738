#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/push.h"

namespace playtest {

using namespace engine;

namespace {

/// What a person sees: the vacuum's mouth and the bear lying there, on the screen.
struct View {
  const Camera* camera = nullptr;
  Vec3 mouth{0};

  Vec2 OnScreen(Vec3 point) const { return Vec2(camera->WorldToScreen(point)); }
};

std::optional<View> Look() {
  Object* mouth = Scene::Root().FindChild("Vacuum");
  if (!mouth || !mouth->IsActiveInHierarchy()) return std::nullopt;
  Object* eye = mouth->Parent()->FindChild("CameraPivot");
  const Camera* camera = eye ? eye->GetInChildren<Camera>() : nullptr;
  if (!camera) return std::nullopt;
  return View{camera, mouth->Position()};
}

}  // namespace

// Holds the vacuum down and sweeps it from side to side over the bear, row by row from its feet to its ears and back,
// each pass a little shifted, as someone rubbing out a stain would; takes a fresh grip when the finger nears an edge.
Routine PlayTeddyBear(Hand& hand) {
  const Vec2 grip = Screen::Size() * Vec2(.5f, .55f);
  const Vec2 low = Screen::Size() * Vec2(.08f, .2f), high = Screen::Size() * Vec2(.92f, .85f);
  constexpr int kRows = 6;
  co_await hand.Press(grip);
  for (int pass = 0;; ++pass) {
    const float shift = pass % 2 ? .22f : 0;
    for (int row = 0; row < kRows; ++row) {
      if (pass == 0 && row == kRows / 2) hand.MarkMidway();
      const float z = -1.25f + (2.45f - shift) * static_cast<float>(row) / (kRows - 1) + shift * .5f;
      for (const float x : {row % 2 ? .95f : -.95f, row % 2 ? -.95f : .95f}) {
        const std::optional<View> view = Look();
        if (!view) co_return;
        const Vec3 spot{x * (1 - .35f * std::abs(z) / 1.3f), view->mouth.y, z};
        const Vec2 way = view->OnScreen(spot) - view->OnScreen(view->mouth);
        co_await Regrip(hand, way, {low, high, grip, .12f}, 900);
        co_await wait::Seconds(.08f);
      }
    }
  }
}

PLAYTEST_PLAYER(MiniGameTypes::TeddyBear, PlayTeddyBear);

}  // namespace playtest
