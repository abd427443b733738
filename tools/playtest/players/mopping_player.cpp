#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/paint/paintable.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "game/minigames/shared/finger_follow_mover.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;

namespace {

Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }

/// The muddy floor: the largest coat in sight.
const Paintable& Mud() {
  const Paintable* mud = nullptr;
  for (const Paintable* coat : Scene::FindAll<Paintable>()) {
    if (!mud || coat->SurfaceTexels() > mud->SurfaceTexels()) mud = coat;
  }
  return *mud;
}

/// The middle of the muddiest square of a rough six-by-eight look over the floor; none when it looks clean.
std::optional<Vec3> MuddiestPatch(const Paintable& mud) {
  constexpr IVec2 kCells{6, 8};
  const IVec2 size = mud.Size();
  const auto mask = mud.Mask();
  int most = 0;
  std::optional<Vec3> patch;
  for (int cy = 0; cy < kCells.y; ++cy) {
    for (int cx = 0; cx < kCells.x; ++cx) {
      const IVec2 low = size * IVec2(cx, cy) / kCells, high = size * IVec2(cx + 1, cy + 1) / kCells;
      int dirty = 0;
      for (int y = low.y; y < high.y; y += 4) {
        for (int x = low.x; x < high.x; x += 4) dirty += mask[static_cast<size_t>(y * size.x + x)] >= 128;
      }
      if (dirty > most) {
        most = dirty;
        patch = mud.TexelToWorld((low + high) / 2);
      }
    }
  }
  return patch;
}

}  // namespace

// Grabs the mop, pushes it up and down the floor in rough strokes from left to right, then goes over the muddiest
// patches it still sees; each seed's hand strays and changes pace a little.
Routine PlayMopping(Hand& hand) {
  Rng rng(static_cast<uint64_t>(Random().Range(0, 1e9f)));
  const Paintable& mud = Mud();
  const Object& mop = Scene::Find<MopUp::MopMover>()->GetObject();
  co_await wait::Seconds(.3f);
  std::optional<Vec2> grab;
  while (!grab) {
    const Object* touched = Input::HandlerAt(OnScreen(mop.Position()));
    if (touched && touched->Get<FingerFollowInput>()) grab = OnScreen(mop.Position());
    if (!grab) co_await wait::NextFrame();
  }
  co_await hand.Press(*grab);
  const Vec2 held = *grab - OnScreen(mop.Position());
  const auto to = [&](Vec3 place) { return OnScreen(place) + held; };
  const Vec3 corner = mud.TexelToWorld({0, 0}), far = mud.TexelToWorld(mud.Size() - 1);
  const Vec3 low = glm::min(corner, far), high = glm::max(corner, far);
  constexpr int kStrokes = 6;
  for (int stroke = 0; stroke <= kStrokes; ++stroke) {
    const float x = Lerp(low.x, high.x, static_cast<float>(stroke) / kStrokes) + rng.Range(-.12f, .12f);
    const float pace = rng.Range(.85f, 1.2f);
    co_await hand.MoveTo(to({x - .1f, low.y, stroke % 2 ? low.z : high.z}), 1100 * pace);
    co_await hand.MoveTo(to({x + .1f, low.y, stroke % 2 ? high.z : low.z}), 1000 * pace);
    if (stroke == kStrokes / 2) hand.MarkMidway();
  }
  for (;;) {
    const std::optional<Vec3> patch = MuddiestPatch(mud);
    if (!patch) {
      co_await wait::Seconds(.2f);
      continue;
    }
    // Back and forth over it, as a hand does on a stubborn spot.
    co_await hand.MoveTo(to(*patch + Vec3(.35f, 0, .2f)), 900);
    co_await hand.MoveTo(to(*patch - Vec3(.35f, 0, .2f)), 900);
  }
}

PLAYTEST_PLAYER(MiniGameTypes::MopUp, PlayMopping);

}  // namespace playtest
