#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/push.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kLoosePieceLayer = 13;

/// What a person sees: where the vacuum's mouth is on the screen, and the snacks still lying about.
struct View {
  Vec2 mouth;
  std::vector<Vec2> snacks;
};

std::optional<View> Look() {
  Object* mouth = Scene::Root().FindChild("Vacuum");
  if (!mouth || !mouth->IsActiveInHierarchy()) return std::nullopt;
  Object* level = mouth->Parent();
  Object* eye = level->FindChild("Camera");
  Object* snacks = level->FindChild("Snacks");
  if (!eye || !snacks) return std::nullopt;
  const Camera& camera = *eye->Get<Camera>();
  View view{Vec2(camera.WorldToScreen(mouth->Position())), {}};
  for (const Object* snack : snacks->Children()) {
    if (snack->Layer() == kLoosePieceLayer) view.snacks.push_back(Vec2(camera.WorldToScreen(snack->Position())));
  }
  return view;
}

}  // namespace

// Holds the vacuum down and steers it from snack to snack, a little past each, picking the nearest one next; lifts and
// takes a fresh grip when the finger nears the edge of the screen.
Routine PlayHandVacuum(Hand& hand) {
  const Vec2 grip = Screen::Size() * Vec2(.5f, .58f);
  const Vec2 low = Screen::Size() * Vec2(.12f, .3f), high = Screen::Size() * Vec2(.88f, .86f);
  size_t total = 0;
  bool saidMidway = false;
  co_await hand.Press(grip);
  for (;;) {
    const std::optional<View> view = Look();
    if (!view || view->snacks.empty()) {
      co_await wait::Seconds(.2f);
      continue;
    }
    total = std::max(total, view->snacks.size());
    if (!saidMidway && view->snacks.size() * 2 <= total) {
      hand.MarkMidway();
      saidMidway = true;
    }
    const auto nearest =
        std::ranges::min_element(view->snacks, {}, [&](Vec2 snack) { return glm::distance(snack, view->mouth); });
    const Vec2 way = (*nearest - view->mouth) * 1.2f;
    co_await Regrip(hand, way, {low, high, grip}, 650);
    co_await wait::Seconds(.2f);  // a glance for the next one
  }
}

PLAYTEST_PLAYER(MiniGameTypes::HandheldCleaner, PlayHandVacuum);

}  // namespace playtest
