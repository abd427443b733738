#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "game/minigames/leaf_sweeping/leaf_sweeping_game.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;
using namespace CollectGarbage;

namespace {

Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }
Vec3 OnFloor(Vec2 screen, float height) {
  return Camera::Main()->ScreenPointToRay(screen).OnPlane({0, height, 0}, kUp);
}

bool IsGroundAt(Vec2 point) {
  const Object* touched = Input::HandlerAt(point);
  return touched && touched->Get<GameMechBehaviours::GameItems::DragInputHandler>();
}

/// A free place to press near the broom, once the loading screen has gone.
std::optional<Vec2> PlaceToGrab(Vec3 broom) {
  for (const Vec2& aside : {Vec2(0), Vec2(0, 120), Vec2(120, 0), Vec2(-120, 0), Vec2(0, -120)}) {
    if (IsGroundAt(OnScreen(broom) + aside)) return OnScreen(broom) + aside;
  }
  return std::nullopt;
}

/// The leaves still lying about, as a player sees them: not yet flying into the bin.
std::vector<const Object*> LooseLeaves() {
  std::vector<const Object*> leaves;
  for (const Collectibles* leaf : Scene::FindAll<Collectibles>()) {
    const Object& object = leaf->GetObject();
    if (object.IsActiveInHierarchy() && object.Layer() != CollectLeavesBaseMagnet::kTakenLayer) {
      leaves.push_back(&object);
    }
  }
  return leaves;
}

/// The yard inside the logs at its edges, less a margin for the broom.
Area Yard(float margin) {
  Area yard{Vec2(-1e3f), Vec2(1e3f)};
  Vec2 middle(0);
  std::vector<const Object*> edges;
  for (const BoxCollider* box : Scene::FindAll<BoxCollider>()) {
    if (box->GetObject().Name() == "Edge") edges.push_back(&box->GetObject());
  }
  for (const Object* edge : edges)
    middle += Vec2(edge->Position().x, edge->Position().z) / static_cast<float>(edges.size());
  for (const Object* edge : edges) {
    const Bounds box = edge->Get<Collider>()->WorldBounds();
    const Vec2 at(edge->Position().x, edge->Position().z);
    if (std::abs(at.x - middle.x) > std::abs(at.y - middle.y)) {
      (at.x < middle.x ? yard.min.x : yard.max.x) = at.x < middle.x ? box.max.x : box.min.x;
    } else {
      (at.y < middle.y ? yard.min.y : yard.max.y) = at.y < middle.y ? box.max.z : box.min.z;
    }
  }
  return {yard.min + margin, yard.max - margin};
}

Vec3 Within(const Area& yard, Vec3 place) {
  return {std::clamp(place.x, yard.min.x, yard.max.x), place.y, std::clamp(place.z, yard.min.y, yard.max.y)};
}

}  // namespace

// Grabs the broom, then again and again goes round behind the leaf nearest to it and sweeps that leaf, and whatever
// lies on the way, toward the bin.
Routine PlayLeafSweeping(Hand& hand) {
  const Object& broom = Scene::Find<CollectLeavesBroomMover>()->GetObject();
  const Vec3 bin = Scene::Find<CollectLeavesBaseMagnet>()->GetObject().Position();
  const int total = static_cast<int>(LooseLeaves().size());
  co_await wait::Seconds(.3f);  // a moment to look
  std::optional<Vec2> grab;
  while (!(grab = PlaceToGrab(broom.Position()))) co_await wait::NextFrame();
  co_await hand.Press(*grab);
  const float floor = broom.Position().y;
  // Where the finger must be for the broom to be at a place.
  const Vec3 held = OnFloor(*grab, floor) - broom.Position();
  const auto to = [held](Vec3 place) { return OnScreen(place + held); };
  const Area edges = Yard(.35f), yard = Yard(.9f);
  const auto InYard = [&yard](Vec3 place) { return Within(yard, place); };
  bool isMidway = false;
  for (;;) {
    const std::vector<const Object*> leaves = LooseLeaves();
    if (!isMidway && std::ssize(leaves) <= total / 2) {
      hand.MarkMidway();
      isMidway = true;
    }
    if (leaves.empty()) {
      co_await wait::Seconds(.2f);
      continue;
    }
    const Object* nearest = *std::ranges::min_element(
        leaves, {}, [&](const Object* leaf) { return glm::distance(leaf->Position(), broom.Position()); });
    Vec3 leaf = nearest->Position();
    leaf.y = floor;
    const Vec3 goal(bin.x, floor, bin.z);
    const Vec3 way = Normalize(goal - leaf);
    const Vec3 behind = leaf - way * 1.1f;
    const bool isReachable =
        behind.x > edges.min.x && behind.x < edges.max.x && behind.z > edges.min.y && behind.z < edges.max.y;
    if (!isReachable) {
      // The broom cannot get behind a leaf at an edge: come near it from the open yard, and let the broom's pull
      // draw it out.
      const Vec2 middle = yard.Center();
      const Vec3 inward = Normalize(Vec3(middle.x, floor, middle.y) - leaf);
      for (int tug = 0; tug < 3; ++tug) {
        co_await hand.MoveTo(to(InYard(nearest->Position() + inward * 4.4f)), 1100);
        co_await hand.MoveTo(to(InYard(nearest->Position() + inward * 2.7f)), 500);
        co_await wait::Seconds(.6f);
      }
      continue;
    }
    // Round the leaf on the broom's side of it, rather than straight through it, then behind it and on to the bin.
    Vec3 across(way.z, 0, -way.x);
    if (glm::dot(broom.Position() - leaf, across) < 0) across = -across;
    co_await hand.MoveTo(to(InYard(leaf + across * 2.2f - way * .4f)), 1100);
    co_await hand.MoveTo(to(behind), 900);
    co_await hand.MoveTo(to(leaf + way * 1.2f), 700);
    co_await hand.MoveTo(to(goal - way * 2.3f), 700);
    co_await wait::Seconds(.1f);
  }
}

PLAYTEST_PLAYER(MiniGameTypes::CollectGarbage, PlayLeafSweeping);

}  // namespace playtest
