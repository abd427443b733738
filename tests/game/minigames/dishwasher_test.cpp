/*
 * Tests loading a dishwasher by dragging dishes into the rack, on a small rack of four items and
 * on the shipped game. Init picks a level's items and moves them out of the rack to their waiting
 * spots, where they appear about a second later. Dropping an item on the trigger with its own id
 * places it; any other drop sends it back and shakes the camera. Once all the chosen items are
 * placed, the game scores once and finishes later.
 */
#include "game/minigames/dishwasher/dishwasher_game.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "tests/game/minigames/haptics_owner.h"
#include "tests/game/minigames/shipped_game_test.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace FitInTheDishwasher;
using testing::ElementsAre;

constexpr int kItems = 4;

// Compares directions rather than quaternion components, because q and -q are the same rotation.
// Forward alone would miss a roll about itself, so up is checked as well.
bool IsTurnedTo(const Object& object, Quat rotation) {
  return Angle(object.Forward(), rotation * kForward) < .01f && Angle(object.Up(), rotation * kUp) < .01f;
}

class DishwasherTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    testing_support::AddHapticsOwner();
    // Stays inactive until a test has set its levels; the tests then activate it before calling
    // Init.
    _root = Scene::Root().AddInactiveChild("Game");
    _manager = _root->Add<FitInTheDishwasherMiniGameManager>();
    _controller = _root->AddChild("Controller").Add<FitInTheDishwasherController>();
    _manager->_controller = _controller;
    _controller->_manager = _manager;
    _controller->miniGameCamera = _root->AddChild("Camera", {0, 9, -6}).SetEulerAngles({50, 0, 0}).Add<Camera>();
    Object& rack = _root->AddChild("Rack");
    _controller->_placedObjectsParent = rack;
    _controller->_unplacedObjectsParent = _root->AddChild("Waiting");
    for (int i = 0; i < kItems; ++i) {
      // Puts the four slots at x = -2.4, -.8, .8 and 2.4, centred on 0.
      const float x = static_cast<float>(i) * 1.6f - 2.4f;
      Object& slot = rack.AddChild("Slot", {x, .5f, 2});
      // Every item begins in its own slot. Those a level does not choose simply stay there.
      Object& item = rack.AddChild("Dish", slot.LocalPosition());
      item.Add<BoxCollider>(Vec3(.5f));
      item.Add<DragObject>();
      auto& fit = item.Add<ObjectToFit>();
      fit.triggerId = i;
      fit.placedLocation = slot;
      fit.unplacedLocation = _root->AddChild("Spot", {x, 0, -1});
      fit.ghost = slot.AddInactiveChild("Ghost");
      // On this layer the trigger is passed over by the rays that pick items, though it stands
      // around the dish in the slot.
      Object& trigger = rack.AddChild("Trigger", slot.LocalPosition()).SetLayer(kIgnoreRaycastLayer);
      trigger.Add<BoxCollider>(Vec3(1, 3, 1))._isTrigger = true;
      // The same id as the item's triggerId, which is how a drop is recognised as the right one.
      trigger.Add<ObjectPlaceTrigger>().triggerId = i;
      _controller->objectToFits.push_back(fit);
    }
    _manager->Scored.Add(_manager.Get(), [this](int points, auto) { _scores.push_back(points); });
  }

  void Start(std::vector<FitInTheDishwasherLevel> levels, int index = 0) {
    _controller->_levels = std::move(levels);
    _root->SetActive(true);
    _controller->Init(index);
    // Chosen items appear after a second, so on return they can be picked up.
    RunSeconds(1.1);
  }

  ObjectToFit& Item(int i) const { return *_controller->objectToFits[i]; }
  Camera& Cam() const { return *_controller->miniGameCamera; }
  Vec2 OnScreen(Vec3 point) const { return Vec2(Cam().WorldToScreen(point)); }

  /// Carries item `i` over the slot of item `over`, and lets go.
  void Carry(int i, int over) {
    const float height = Item(i).GetObject().Get<DragObject>()->FixedY();
    Vec3 target = Item(over).placedLocation->Position();
    // The item travels at its carry height, not at the slot's. The camera looks down at an angle,
    // so aiming at the slot itself would put the item beside it.
    target.y = height;
    Press(OnScreen(Item(i).GetObject().Position()));
    MoveFinger(OnScreen(target));
    RunFrames(3);
    Lift();
    RunSeconds(.4);
  }

  Ref<Object> _root;
  Ref<FitInTheDishwasherMiniGameManager> _manager;
  Ref<FitInTheDishwasherController> _controller;
  std::vector<int> _scores;
};

TEST_F(DishwasherTest, ChosenItemsWaitOutsideTheRackAndAppearAfterASecond) {
  _controller->_levels = {{{2, 0}}};
  _root->SetActive(true);
  _controller->Init(0);
  EXPECT_FALSE(Item(2).GetObject().IsActive());
  EXPECT_EQ(Item(2).GetObject().Position(), Item(2).unplacedLocation->Position());
  EXPECT_EQ(Item(1).GetObject().Position(), Item(1).placedLocation->Position());
  // One more than the two chosen items: the controller's count reaches 3 when both are placed.
  EXPECT_EQ(_controller->TargetPoint(), 3);
  RunSeconds(1.05);
  EXPECT_TRUE(Item(2).GetObject().IsActive());
  EXPECT_FALSE(Item(2).placed);
  // The slot is at y = .5 and the waiting spot at 0, so this height can only come from the slot.
  EXPECT_EQ(Item(2).GetObject().Get<DragObject>()->FixedY(), .5f + DragObject::kLift)
      << "carried over its pose in the rack, not over where it waits";
}

TEST_F(DishwasherTest, LoadingEveryChosenItemWinsOnceAndFinishesLater) {
  Start({{{1, 3}}});
  Carry(1, 1);
  EXPECT_TRUE(Item(1).placed);
  EXPECT_NEAR(glm::distance(Item(1).GetObject().Position(), Item(1).placedLocation->Position()), 0, 1e-3f);
  // One of the two chosen items is in, which is not yet a win.
  EXPECT_TRUE(_scores.empty());
  // If this second carry counted again, the score would come before item 3 is loaded.
  Carry(1, 1);  // placed: it no longer moves
  Carry(3, 3);
  EXPECT_THAT(_scores, ElementsAre(FitInTheDishwasherController::kScore));
  EXPECT_EQ(Item(3).GetObject().Parent(), _controller->_placedObjectsParent.Get());
  EXPECT_FALSE(_manager->IsFinished());
  RunSeconds(1);
  EXPECT_TRUE(_manager->IsFinished());
  EXPECT_THAT(_scores, ElementsAre(FitInTheDishwasherController::kScore));
}

TEST_F(DishwasherTest, AnotherItemsSlotIsAMissThatShakesTheCameraOnceAtATime) {
  Start({{{0, 1}}});
  const Quat rest = Cam().GetObject().Rotation();
  // Item 0 is dropped on slot 1, whose trigger has another id, so it returns to its waiting spot.
  Carry(0, 1);
  EXPECT_FALSE(Item(0).placed);
  EXPECT_NEAR(glm::distance(Item(0).GetObject().Position(), Item(0).unplacedLocation->Position()), 0, 1e-3f);
  EXPECT_FALSE(_controller->IsCameraShaking()) << "0.4 s on, the shake and its rest are over";
  EXPECT_TRUE(IsTurnedTo(Cam().GetObject(), rest));

  // Letting go without moving is a miss too, and starts the shake without the wait that Carry
  // adds.
  Press(OnScreen(Item(0).GetObject().Position()));
  Lift();
  EXPECT_TRUE(_controller->IsCameraShaking());
  RunSeconds(.07);  // a quarter of the way, where the roll is widest
  EXPECT_FALSE(IsTurnedTo(Cam().GetObject(), rest));
  _controller->ObObjectReleasedFail();  // a second miss mid-shake starts nothing new
  // .35 seconds after the miss the camera is back in its resting pose, but a new shake is still
  // held off until the rest has passed.
  RunSeconds(.28);
  EXPECT_TRUE(IsTurnedTo(Cam().GetObject(), rest));
  EXPECT_TRUE(_controller->IsCameraShaking()) << "it rests 0.1 s after the shake";
  RunSeconds(.1);
  EXPECT_FALSE(_controller->IsCameraShaking());
}

TEST_F(DishwasherTest, ALevelsItemsAreDistinctValidAndNeverNone) {
  struct Case {
    std::vector<int32_t> listed;
    std::vector<int32_t> chosen;
  };
  // From the first list the repeated 3 and the indices -1 and 9 are dropped, and the order is
  // kept. An empty list, or one with no valid index, falls back to all four items, so a level
  // always has something to load.
  for (const Case& c : {Case{{3, 0, 3, -1, 9}, {3, 0}}, Case{{}, {0, 1, 2, 3}}, Case{{7}, {0, 1, 2, 3}}}) {
    _controller->_levels = {{c.listed}};
    EXPECT_EQ(_controller->ChosenItems(0), c.chosen);
  }
  // Takes away the errors logged so far without checking them.
  std::ignore = TakeLogged(LogType::Error);
  _controller->_levels = {{{1}}, {{2, 3}}};
  // With two levels, index 3 becomes 3 % 2 = 1.
  EXPECT_EQ(_controller->ChosenItems(3), (std::vector<int32_t>{2, 3})) << "the index wraps";
}

TEST_F(DishwasherTest, ADragAlongTheCarryPlaneLeavesTheItemWhereItIs) {
  Start({{{0}}});
  Press(OnScreen(Item(0).GetObject().Position()));
  MoveFinger(OnScreen(Item(0).GetObject().Position()) + Vec2(0, 40));
  const Vec3 held = Item(0).GetObject().Position();
  // At the height of the held item and looking straight ahead, the camera sends a ray that runs
  // along the carry plane and never crosses it. Working out a crossing would divide by zero and
  // could give infinite or NaN coordinates, so the item has to keep its position.
  Cam().GetObject().SetPosition({0, held.y, -6}).SetEulerAngles({0, 0, 0});  // level with the plane
  MoveFinger(Vec2(540, 960));
  const Vec3 after = Item(0).GetObject().Position();
  EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z));
  EXPECT_EQ(after, held);
}

class ShippedDishwasherTest : public testing_support::ShippedGameTest<FitInTheDishwasherMiniGameManager> {
 protected:
  FitInTheDishwasherController& Controller() const { return *_game->_controller; }
  Object& Dish(int i) const { return Controller().objectToFits[i]->GetObject(); }
  Vec2 OnScreen(Vec3 point) const { return Vec2(Controller().miniGameCamera->WorldToScreen(point)); }

  /// Picks the dish up at that point (by default its middle), carries it over its slot by eye, correcting twice, and
  /// lets go.
  void Load(int i, std::optional<Vec3> at = {}) {
    Object& dish = Dish(i);
    // Aims at the middle of the collider, since a dish's own origin need not lie inside the shape
    // that can be picked.
    Press(OnScreen(at.value_or(dish.ToWorld(dish.Get<BoxCollider>()->_center))));
    Vec3 slot = Controller().objectToFits[i]->placedLocation->Position();
    slot.y = dish.Get<DragObject>()->FixedY();
    Vec2 finger = OnScreen(slot);
    MoveFinger(finger);
    for (int look = 0; look < 2; ++look) {
      RunFrames(2);
      // A dish held away from its origin keeps that offset from the finger. Each pass shifts the
      // finger by the gap left on screen: if the dish is 12 units right of the slot, the finger
      // moves 12 to the left. The frames before it let the dish catch up first.
      finger += OnScreen(slot) - OnScreen(dish.Position());
      MoveFinger(finger);
    }
    RunFrames(3);
    Lift();
    RunSeconds(.5);
  }
};

// The shipped first level takes three dishes out, which leaves exactly four in the rack: every draw of the four must
// find one still there, and the four must be those.
TEST_F(ShippedDishwasherTest, RandomItemsAreFourDifferentDishesFromTheRackAndWinAtFive) {
  Start(BuildDishwasherGame, 0);
  RunSeconds(1.2);
  const std::vector<int> inRack = {1, 2, 5, 6};
  Object* rack = Dish(1).Parent();

  // The rack holds exactly four unplaced-by-level dishes, so a random draw of four must take every
  // one of them, whatever the order.
  Controller().SetRandomItems();
  EXPECT_EQ(Controller().TargetPoint(), 5);
  for (const int i : inRack) {
    const ObjectToFit& item = *Controller().objectToFits[i];
    EXPECT_FALSE(item.placed) << i;
    EXPECT_FALSE(Dish(i).IsActive()) << i;
    EXPECT_LT(glm::distance(Dish(i).Position(), item.unplacedLocation->Position()), 1e-4f) << i;
    EXPECT_TRUE(IsTurnedTo(Dish(i), item.unplacedLocation->Rotation())) << i;
    EXPECT_EQ(Dish(i).Parent(), rack) << i << " stays in the rack's tree";
  }

  // The four are out now, so this call has nothing to draw. It logs one error and leaves the
  // target at 5, as does the request for a single item after it.
  Controller().SetRandomItems();
  EXPECT_EQ(TakeLogged(LogType::Error).size(), 1u) << "an empty rack has no four to give";
  Controller().ActivateUniqueRandomObjects(1);
  EXPECT_EQ(TakeLogged(LogType::Error).size(), 1u) << "no item to load: a level that could never be won";
  EXPECT_EQ(Controller().TargetPoint(), 5);

  // Like a level's own items, the drawn ones appear about a second after they are taken out.
  RunSeconds(1.05);
  for (const int i : inRack) EXPECT_TRUE(Dish(i).IsActive()) << i;
  std::vector<int> scores;
  _game->Scored.Add(_game.Get(), [&](int points, auto) { scores.push_back(points); });
  for (const int i : inRack) {
    // Checked before each load, so the score can come only with the fourth dish.
    EXPECT_TRUE(scores.empty());
    // The orange mug waits where a bowl of the level's does, in the other level: it is taken on its far side.
    Load(i, i == 6 ? std::optional(Dish(i).Position() + Vec3(.17f, .2f, 0)) : std::nullopt);
    EXPECT_TRUE(Controller().objectToFits[i]->placed) << i;
  }
  EXPECT_EQ(scores, std::vector<int>{FitInTheDishwasherController::kScore}) << "four placed: the counter is at five";
}

}  // namespace
