#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/push.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kLoosePieceLayer = 13;

/// What a person sees: the tool in hand, on the screen, and the puffs still lying about.
struct View {
  Vec2 tool;
  std::vector<Vec2> puffs;
  bool isVacuum = false;
  const Camera* camera = nullptr;
};

std::optional<View> Look() {
  Object* room = Scene::Root().FindChild("Living room");
  if (!room) return std::nullopt;
  Object* eye = room->FindChild("Camera");
  Object* collector = room->FindChild("Collector");
  Object* vacuum = room->FindChild("Vacuum");
  Object* puffs = room->FindChild("Puffs");
  if (!eye || !collector || !vacuum || !puffs) return std::nullopt;
  const Camera& camera = *eye->Get<Camera>();
  View view;
  view.camera = &camera;
  view.isVacuum = vacuum->IsActiveInHierarchy();
  view.tool = Vec2(camera.WorldToScreen((view.isVacuum ? vacuum : collector)->Position()));
  for (const Object* puff : puffs->Children()) {
    if (puff->Layer() == kLoosePieceLayer) view.puffs.push_back(Vec2(camera.WorldToScreen(puff->Position())));
  }
  return view;
}

}  // namespace

// Holds the collector down and steers it from puff to puff, nearest first; then sweeps the vacuum over the table in
// rough rows, far to near and back. Lifts and takes a fresh grip when the finger nears the edge of the screen.
Routine PlayCheesePuff(Hand& hand) {
  const Vec2 grip = Screen::Size() * Vec2(.5f, .5f);
  const Vec2 low = Screen::Size() * Vec2(.1f, .2f), high = Screen::Size() * Vec2(.9f, .85f);
  const auto steer = [&](Vec2 way) -> Routine { co_await Regrip(hand, way, {low, high, grip}, 700); };
  co_await hand.Press(grip);
  bool saidMidway = false;
  int row = 0;
  for (;;) {
    const std::optional<View> view = Look();
    if (!view) {
      co_await wait::Seconds(.2f);
      continue;
    }
    if (!view->isVacuum) {
      if (view->puffs.empty()) {
        co_await wait::Seconds(.2f);
        continue;
      }
      const auto nearest =
          std::ranges::min_element(view->puffs, {}, [&](Vec2 puff) { return glm::distance(puff, view->tool); });
      co_await steer((*nearest - view->tool) * 1.2f);
      co_await wait::Seconds(.15f);
      continue;
    }
    if (!saidMidway) {
      hand.MarkMidway();
      saidMidway = true;
    }
    // A row across the table, each a little nearer than the last, then back up.
    constexpr int kRows = 7;
    const int r = row % (2 * kRows - 2);
    const float depth = .75f - 1.5f * static_cast<float>(r < kRows ? r : 2 * kRows - 2 - r) / (kRows - 1);
    const float side = row % 2 == 0 ? 1.2f : -1.2f;
    ++row;
    const Vec2 aim = Vec2(view->camera->WorldToScreen({side, 1, depth}));
    co_await steer(aim - view->tool);
    co_await wait::Seconds(.1f);
  }
}

PLAYTEST_PLAYER(MiniGameTypes::CheesyPuff, PlayCheesePuff);

}  // namespace playtest
