/*
 * Steers the net by finger until the run is stopped from outside, since the routine never returns.
 * It waits for floating pieces, finds a spot that takes the press, and fixes the finger's offset
 * from the net. Both the rows and the later chase turn world places into finger places through
 * that offset.
 */
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "game/minigames/pool/pool_game.h"
#include "game/minigames/shared/finger_follow_input.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;
using namespace MiniGame::PoolCleaning::PoolCleaning_Scripts;

namespace {

Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }

bool IsPoolAt(Vec2 point) {
  const Object* touched = Input::HandlerAt(point);
  return touched && touched->Get<FingerFollowInput>();
}

/// What still floats, as seen on the water.
std::vector<Vec3> Floating() {
  std::vector<Vec3> pieces;
  for (const CollectableGarbage* piece : Scene::FindAll<CollectableGarbage>()) {
    if (piece->Interactable) pieces.push_back(piece->GetObject().Position());
  }
  return pieces;
}

}  // namespace

// Presses beside the net, sweeps the pool in rough rows from the far end to the near one, then goes after what it sees
// still floating; each seed's hand wanders off the rows and changes pace a little.
Routine PlayPool(Hand& hand) {
  Rng rng(static_cast<uint64_t>(Random().Range(0, 1e9f)));
  const Object& net = Scene::Find<CollectorLeanController>()->GetObject();
  co_await wait::Seconds(.3f);
  while (Floating().empty()) co_await wait::NextFrame();
  std::optional<Vec2> grab;
  while (!grab) {
    // The first spot that hits wins, the net's own place before the others; when none does, the
    // next frame tries again.
    for (const Vec2& aside : {Vec2(0), Vec2(0, -150), Vec2(150, 0), Vec2(-150, 0)}) {
      if (!grab && IsPoolAt(OnScreen(net.Position()) + aside)) grab = OnScreen(net.Position()) + aside;
    }
    if (!grab) co_await wait::NextFrame();
  }
  co_await hand.Press(*grab);
  co_await wait::Seconds(.25f);  // the net dips
  // Measured in screen units after the dip, so the offset matches the net's lowered place.
  const Vec2 held = *grab - OnScreen(net.Position());
  const float y = net.Position().y;
  // Puts the net's height in place of the given one, which is why the rows can pass 0 for y.
  const auto to = [&](Vec3 place) { return OnScreen({place.x, y, place.z}) + held; };

  // Starts inside out so that the first piece sets both corners: pieces at x -2 and 3 give -2 and
  // 3.
  Vec3 low(1e9f), high(-1e9f);
  for (const Vec3& piece : Floating()) {
    low = glm::min(low, piece);
    high = glm::max(high, piece);
  }
  constexpr int kRows = 5;
  for (int row = 0; row <= kRows; ++row) {
    // Six rows, as both ends count: with high.z 10 and low.z 0, row 2 lies at 6.
    const float z = Lerp(high.z, low.z, static_cast<float>(row) / kRows);
    const bool toRight = row % 2 == 0;
    const float wobble = rng.Range(-.3f, .3f), pace = rng.Range(.8f, 1.2f);
    co_await hand.MoveTo(to({toRight ? low.x : high.x, 0, z + wobble}), 1300 * pace);
    co_await hand.MoveTo(to({toRight ? high.x : low.x, 0, z - wobble}), 1100 * pace);
    if (row == 1) hand.MarkMidway();
  }
  for (;;) {
    const std::vector<Vec3> left = Floating();
    if (left.empty()) {
      co_await wait::Seconds(.2f);
      continue;
    }
    const Vec3 from = net.Position();
    const Vec3 nearest = *std::ranges::min_element(
        left, [&](Vec3 a, Vec3 b) { return glm::distance(a, from) < glm::distance(b, from); });
    // Level direction, to overshoot by .4: from x 0, a piece at x 3 is aimed at 3.4.
    const Vec3 way = Normalize(Vec3(nearest.x - from.x, 0, nearest.z - from.z));
    co_await hand.MoveTo(to(nearest + way * .4f), 1000);
    co_await wait::Seconds(.1f);
  }
}

PLAYTEST_PLAYER(MiniGameTypes::PoolCleaning, PlayPool);

}  // namespace playtest
