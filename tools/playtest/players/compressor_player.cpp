#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/push.h"

namespace playtest {

using namespace engine;

namespace {

/// What a person sees: where the gun's air lands at each fluff's depth, and the fluff still there.
struct View {
  std::vector<std::pair<Vec2, Vec2>> aimAndClump;
};

std::optional<View> Look() {
  Object* gun = Scene::Root().FindChild("Gun");
  if (!gun || !gun->IsActiveInHierarchy() || gun->LocalScale().x < .99f) return std::nullopt;
  Object* level = gun->Parent();
  const Camera* camera = nullptr;
  for (Object* up = level; up && !camera; up = up->Parent()) {
    if (Object* eye = up->FindChild("Camera")) camera = eye->Get<Camera>();
  }
  if (!camera) return std::nullopt;
  View view;
  for (const Object* child : level->Children()) {
    if (child->Name() != "Clump") continue;
    const Object* fluff = child->FindChild("Fluff");
    if (!fluff || fluff->LocalScale().x < .05f) continue;
    const Vec3 clump = child->Position();
    const Vec3 aim{gun->Position().x, gun->Position().y, clump.z};
    view.aimAndClump.emplace_back(Vec2(camera->WorldToScreen(aim)), Vec2(camera->WorldToScreen(clump)));
  }
  return view;
}

}  // namespace

// Holds the trigger down and steers the air from fluff to fluff, nearest first, wobbling a little on each as a person
// does; takes a fresh grip when the finger nears the edge of the screen.
Routine PlayCompressor(Hand& hand) {
  const Vec2 grip = Screen::Size() * Vec2(.5f, .45f);
  const Vec2 low = Screen::Size() * Vec2(.1f, .2f), high = Screen::Size() * Vec2(.9f, .85f);
  size_t total = 0;
  bool saidMidway = false, pressed = false;
  float wobble = 1;
  for (;;) {
    const std::optional<View> view = Look();
    if (!view || view->aimAndClump.empty()) {
      co_await wait::Seconds(.2f);
      continue;
    }
    if (!pressed) {
      co_await hand.Press(grip);
      pressed = true;
    }
    total = std::max(total, view->aimAndClump.size());
    if (!saidMidway && view->aimAndClump.size() * 2 <= total) {
      hand.MarkMidway();
      saidMidway = true;
    }
    const auto nearest = std::ranges::min_element(
        view->aimAndClump, {}, [](const auto& pair) { return glm::distance(pair.first, pair.second); });
    wobble = -wobble;
    const Vec2 way = nearest->second - nearest->first + Vec2(wobble * 18, 0);
    co_await Regrip(hand, way, {low, high, grip}, 700);
    co_await wait::Seconds(.25f);
  }
}

PLAYTEST_PLAYER(MiniGameTypes::CompressorCleaner, PlayCompressor);

}  // namespace playtest
