#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/paint/paintable.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "game/minigames/mall/mall_game.h"
#include "game/minigames/shared/finger_follow_input.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;
using MiniGame::MallCleaning_Minigame::MallCleaning_Scripts::MallCleanerController;

namespace {

Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }
Vec3 OnFloor(Vec2 screen, float height) {
  return Camera::Main()->ScreenPointToRay(screen).OnPlane({0, height, 0}, kUp);
}

/// Whether a press there lands on the floor, rather than on a button or a floating bubble.
bool IsFloorAt(Vec2 point) {
  const Object* touched = Input::HandlerAt(point);
  return touched && touched->Get<FingerFollowInput>();
}

/// A free place to press near the cleaner, once the loading screen has gone; the cleaner keeps its offset from there.
std::optional<Vec2> PlaceToGrab(Vec3 cleaner) {
  for (const Vec2& aside : {Vec2(0), Vec2(0, -170), Vec2(0, 170), Vec2(170, 0), Vec2(-170, 0)}) {
    if (IsFloorAt(OnScreen(cleaner) + aside)) return OnScreen(cleaner) + aside;
  }
  return std::nullopt;
}

/// The dirty floor: the largest coat in sight.
const Paintable& Floor() {
  const Paintable* floor = nullptr;
  for (const Paintable* coat : Scene::FindAll<Paintable>()) {
    if (!floor || coat->SurfaceTexels() > floor->SurfaceTexels()) floor = coat;
  }
  return *floor;
}

/// Where some dirt is still to be seen, nearest to `from`; none once the floor looks clean.
std::optional<Vec3> NearestDirt(const Paintable& floor, Vec3 from) {
  constexpr int kLook = 6;  // a glance, not a texel-by-texel search
  std::optional<Vec3> nearest;
  const IVec2 size = floor.Size();
  const auto mask = floor.Mask();
  for (int y = 0; y < size.y; y += kLook) {
    for (int x = 0; x < size.x; x += kLook) {
      if (mask[static_cast<size_t>(y * size.x + x)] < 128 || !floor.IsOnSurface({x, y})) continue;
      const Vec3 at = floor.TexelToWorld({x, y});
      if (!nearest || glm::distance(at, from) < glm::distance(*nearest, from)) nearest = at;
    }
  }
  return nearest;
}

}  // namespace

// Grabs the cleaner, sweeps the floor in rough rows from the back to the front, then mops up the patches it sees left.
Routine PlayMall(Hand& hand) {
  const Paintable& floor = Floor();
  const Object& cleaner = Scene::Find<MallCleanerController>()->GetObject();
  const Vec3 near = floor.TexelToWorld({0, 0}), far = floor.TexelToWorld(floor.Size() - 1);
  co_await wait::Seconds(.3f);  // a moment to look
  std::optional<Vec2> grab;
  while (!(grab = PlaceToGrab(cleaner.Position()))) co_await wait::NextFrame();
  co_await hand.Press(*grab);
  // Where the finger must be for the cleaner to be at a place.
  const Vec3 held = OnFloor(*grab, near.y) - cleaner.Position();
  const auto to = [held](Vec3 place) { return OnScreen(place + held); };
  constexpr int kRows = 8;
  for (int row = 0; row <= kRows; ++row) {
    const float z = Lerp(far.z, near.z, static_cast<float>(row) / kRows);
    const bool toRight = row % 2 == 0;
    const float wobble = row % 3 == 0 ? .1f : -.08f;
    co_await hand.MoveTo(to({toRight ? near.x : far.x, near.y, z + wobble}), 1200);
    co_await hand.MoveTo(to({toRight ? far.x : near.x, near.y, z - wobble}), 1000);
    if (row == kRows / 2) hand.MarkMidway();
  }
  for (;;) {
    const std::optional<Vec3> dirt = NearestDirt(floor, cleaner.Position());
    if (!dirt) {
      co_await wait::Seconds(.2f);
      continue;
    }
    // Overshoot a little and come back, as a hand does on a stubborn spot.
    const Vec3 way = Normalize(*dirt - cleaner.Position());
    co_await hand.MoveTo(to(*dirt + way * .3f), 900);
    co_await hand.MoveTo(to(*dirt - way * .1f), 900);
    co_await wait::Seconds(.15f);
  }
}

PLAYTEST_PLAYER(MiniGameTypes::MallCleaning, PlayMall);

}  // namespace playtest
