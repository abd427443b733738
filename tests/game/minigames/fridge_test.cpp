/*
 * Plays the fridge level by touch and checks which food counts, how an item is pulled out,
 * dragged, dropped or binned, what a tap on fresh food does, and when points and finish come.
 * BuildLevel makes a small level out of bare colliders, and the fixture hands it to the game as
 * its one level, which ActivateMiniGame then runs. The tests find their touch points by projecting
 * item positions through the game's camera. The last test builds the shipped game instead and
 * measures it on several screen shapes.
 */
#include "game/minigames/fridge/fridge_game.h"

#include <gmock/gmock.h>

#include "art/ui/skin.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "tests/game/minigames/mini_game_test.h"
#include "tests/support/seen_on_screen.h"

namespace {

using namespace engine;
using namespace MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts;
using testing::ElementsAre;

constexpr Vec3 kBin{3, -2, 0};
constexpr float kHudHeight = 400;  ///< The buttons, pills and title at the top of the screen.

/// Two spoiled items that count, one switched off and one among the fresh food that don't, and a fresh one.
RefrigatorBehaviour& BuildLevel(Object& root) {
  auto& fridge = root.Add<RefrigatorBehaviour>();
  // Starts turned by 70 degrees, so that a test can see the level bring it to no rotation.
  fridge._upperDoor = root.AddChild("UpperDoor").SetLocalEulerAngles({0, 70, 0});
  // A quarter turn stands the drag plane upright, so a held item moves across and up.
  fridge._plane = root.AddChild("Plane").SetLocalEulerAngles({-90, 0, 0});
  Object& bin = root.AddChild("Bin");
  auto& trash = bin.Add<RefrigatorTrashBehaviour>();
  trash.StablePath1 = bin.AddChild("Path", {kBin.x, 0, 0});
  trash.Target = bin.AddChild("Target", kBin);
  trash._text = bin.Add<ui::WorldText>();
  auto& box = bin.Add<BoxCollider>(Vec3(1.5f, 1.5f, 3));
  box._isTrigger = true;
  // With its size the box spans x 2.25 to 3.75, y -1.75 to -.25 and z -3 to 0. It reaches from the
  // bin towards the camera, where a pulled-out item is carried.
  box._center = kBin + Vec3(0, 1, -1.5f);
  // Puts the trigger box on the layer that raycasts skip, so it does not stand between a finger
  // and the food.
  bin.SetLayer(kIgnoreRaycastLayer);
  fridge._trash = trash;
  fridge._trashFoodParent = root.AddChild("Spoiled");
  fridge._healthyFoodParent = root.AddChild("Fresh");
  const auto add = [](Object& parent, Vec3 at, FoodType type) -> Object& {
    Object& item = parent.AddChild("Food", at);
    item.Add<BoxCollider>(Vec3(.6f));
    auto& food = item.Add<RefrigatorFoodBehaviour>();
    food.FoodType = type;
    food.IsInteractable = true;
    // The ring starts switched off, so finding it active later means that the feedback turned it
    // on.
    food._circleAnimatorObject = item.AddInactiveChild("Ring");
    return item;
  };
  add(*fridge._trashFoodParent, {-2, 1, 0}, FoodType::Trash);
  add(*fridge._trashFoodParent, {0, 1, 0}, FoodType::Trash);
  add(*fridge._trashFoodParent, {2, 3, 0}, FoodType::Trash).SetActive(false);
  add(*fridge._healthyFoodParent, {-2, 3, 0}, FoodType::Healthy);
  // Its type says trash but its parent is the fresh one, and the parent decides: the bin's total
  // stays 2.
  add(*fridge._healthyFoodParent, {0, 3, 0}, FoodType::Trash);
  return fridge;
}

class FridgeTest : public testing_support::MiniGameTest<RefrigatorMinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    _game->_camera = _root->AddChild("Camera", {0, 0, -12}).Add<Camera>();
    _game->_levelPrefabs = {BuildLevel};
    _root->SetActive(true);
    // The camera and the level list have to be set by now, because this builds the level that the
    // accessors below read.
    _game->ActivateMiniGame(0);
    RunFrames(1);
  }

  // Holds only after ActivateMiniGame, as there is no current level to dereference before it.
  RefrigatorBehaviour& Level() const { return *_game->CurrentLevel(); }
  RefrigatorFoodBehaviour& Spoiled(int i) const { return *Level().TrashFoods()[i]; }
  RefrigatorFoodBehaviour& Fresh() const { return *Level().HealthyFoods()[0]; }
  RefrigatorTrashBehaviour& Bin() const { return *Level()._trash; }
  std::string Text() const { return Bin()._text->_text; }
  Vec2 OnScreen(Vec3 point) const { return Vec2(_game->_camera->WorldToScreen(point)); }
  Vec2 OnScreen(const RefrigatorFoodBehaviour& food) const { return OnScreen(food.GetObject().Position()); }

  /// Grabs a spoiled item, waits out its pull-out, and carries it to a screen point.
  void Carry(RefrigatorFoodBehaviour& food, Vec2 to) {
    // The finger is still down when this returns, so the caller decides when to lift it.
    Press(OnScreen(food));
    RunSeconds(.1);
    MoveFinger(to);
    RunFrames(2);
  }
};

TEST_F(FridgeTest, OnlySwitchedOnSpoiledFoodUnderItsParentCounts) {
  EXPECT_EQ(Level().TrashFoods().size(), 2u);
  EXPECT_EQ(Level().HealthyFoods().size(), 2u);
  EXPECT_EQ(Bin().TotalTrashCount(), 2);
  EXPECT_EQ(Text(), "0/2");
  EXPECT_EQ(Level()._upperDoor->LocalRotation(), kNoRotation);
  EXPECT_TRUE(Spoiled(0).IsInteractable);
}

// The steps are: the item slides to the bin and the text goes up, the level waits its kFinishDelay
// and the points come, the manager waits its own kFinishDelay and the finish comes.
TEST_F(FridgeTest, BinningEverySpoiledItemScoresOnceAfterTheFinishAndThenFinishes) {
  // The middle of the trigger box, not of the bin's target, since touching the box is what bins an
  // item.
  const Vec2 overBin = OnScreen(kBin + Vec3(0, 1, -1.5f));
  Carry(Spoiled(0), overBin);
  EXPECT_TRUE(Spoiled(0).IsTrashed());
  EXPECT_FALSE(Spoiled(0).IsMoving()) << "taken at once, while still held";
  Lift();
  RunSeconds(.5);
  // A binned item ends switched off at the bin's target, not back on its shelf.
  EXPECT_FALSE(Spoiled(0).GetObject().IsActive());
  EXPECT_NEAR(glm::distance(Spoiled(0).GetObject().Position(), kBin), 0, 1e-3f) << "the later lift changed nothing";
  EXPECT_EQ(Text(), "1/2");

  Carry(Spoiled(1), overBin);
  Lift();
  RunSeconds(.3);  // slid over the bin and counted
  EXPECT_EQ(Text(), "2/2");
  // The text already reads 2/2, but the points wait for the level's delay.
  EXPECT_TRUE(_scores.empty());
  RunSeconds(RefrigatorBehaviour::kFinishDelay);
  EXPECT_THAT(_scores, ElementsAre(RefrigatorMinigameManager::kScore));
  EXPECT_EQ(_finishes, 0);
  RunSeconds(RefrigatorMinigameManager::kFinishDelay + .05);
  EXPECT_EQ(_finishes, 1);
  Level().Finished();  // reached again: nothing more
  RunSeconds(1);
  EXPECT_THAT(_scores, ElementsAre(RefrigatorMinigameManager::kScore));
  EXPECT_EQ(_finishes, 1);
}

TEST_F(FridgeTest, DraggingWaitsForThePullOutAndADropElsewhereReturnsDownThenHome) {
  RefrigatorFoodBehaviour& food = Spoiled(0);
  const Vec3 home = food.GetObject().Position();
  Press(OnScreen(food));
  MoveFinger(OnScreen(food) + Vec2(0, 200));  // still pulling out
  RunFrames(1);
  // The move came during the pull-out, so the height has not changed yet.
  EXPECT_FLOAT_EQ(food.GetObject().Position().y, home.y);
  RunSeconds(.1);
  EXPECT_FLOAT_EQ(food.GetObject().Position().z, RefrigatorFoodBehaviour::kPullOutZ);
  // Screen y grows upwards, so this carries the item left and up, away from the bin.
  MoveFinger(OnScreen(food) + Vec2(-150, 300));
  RunFrames(2);
  const Vec3 held = food.GetObject().Position();
  EXPECT_GT(held.y, home.y + .5f);
  Lift();
  RunFrames(1);
  EXPECT_FALSE(food.IsInteractable) << "cannot be grabbed while it returns";
  // _returnSpeed is a length of time in seconds here. After .8 of it the item has come down by
  // more than half a unit with x unchanged, so it has not begun to move sideways.
  RunSeconds(food._returnSpeed * .8);
  EXPECT_LT(food.GetObject().Position().y, held.y - .5f) << "down first";
  EXPECT_NEAR(food.GetObject().Position().x, held.x, 1e-3f);
  // The rest of the way down, then the settling that brings it home, with a little to spare. Only
  // then can it be grabbed again.
  RunSeconds(food._returnSpeed * .2 + RefrigatorFoodBehaviour::kSettleSeconds + .05);
  EXPECT_NEAR(glm::distance(food.GetObject().Position(), home), 0, 1e-3f);
  EXPECT_TRUE(food.IsInteractable);
}

// The hop takes kHopSeconds up and as long again down, and the item cannot be grabbed until it has
// landed. The rings appear on the spoiled food as a hint.
TEST_F(FridgeTest, AFreshTapHopsAndShowsTheRingsUntilASpoiledTap) {
  RefrigatorFoodBehaviour& fresh = Fresh();
  const float rest = fresh.GetObject().Position().y;
  Press(OnScreen(fresh));
  Lift();
  RunSeconds(RefrigatorFoodBehaviour::kHopSeconds);
  EXPECT_NEAR(fresh.GetObject().Position().y, rest + RefrigatorFoodBehaviour::kHopHeight, .02f);
  EXPECT_FALSE(fresh.IsInteractable);
  EXPECT_TRUE(Level().IsShowingFeedback());
  EXPECT_TRUE(Spoiled(1).GetObject().FindChild("Ring")->IsActive());
  RunSeconds(RefrigatorFoodBehaviour::kHopSeconds + .02);
  EXPECT_NEAR(fresh.GetObject().Position().y, rest, 1e-3f);
  EXPECT_TRUE(fresh.IsInteractable);

  Tap(OnScreen(fresh));  // a second fresh tap changes nothing
  RunSeconds(.3);
  EXPECT_TRUE(Level().IsShowingFeedback());
  // The press alone hides the rings; the check comes before the finger lifts.
  Press(OnScreen(Spoiled(0)));
  EXPECT_FALSE(Level().IsShowingFeedback());
  EXPECT_FALSE(Spoiled(1).GetObject().FindChild("Ring")->IsActive());
  Lift();
}

TEST_F(FridgeTest, ADragAlongTheDragPlaneLeavesTheItemWhereItIs) {
  RefrigatorFoodBehaviour& food = Spoiled(0);
  Press(OnScreen(food));
  RunSeconds(.1);
  const Vec3 held = food.GetObject().Position();
  // Looking along the plane, through the point where the item was grabbed.
  _game->_camera->GetObject().SetPosition({0, -20, 0}).SetEulerAngles({-90, 0, 0});
  // A ray along the plane gives no usable meeting point, so the item must hold its place instead
  // of jumping.
  food.SnapAndDrag({540, 960});
  EXPECT_EQ(food.GetObject().Position(), held);
}

// The open fridge, both its doors, its food and the bin, whole on every shape of screen and clear of the banner.
TEST_F(FridgeTest, TheShippedOpeningShowsTheWholeOpenFridgeAndItsBinOnEveryShape) {
  // Takes the fixture's small level out of play before the shipped game is built.
  _root->SetActive(false);
  Object& shipped = Scene::Root().AddInactiveChild("Shipped");
  // The builder returns a more general type, and static_cast does not check at run time that the
  // object is this manager.
  auto& game = static_cast<RefrigatorMinigameManager&>(BuildFridgeGame(shipped));
  shipped.SetActive(true);
  for (int variant = 0; variant < 2; ++variant) {
    game.ActivateMiniGame(variant);
    const Object& level = game.CurrentLevel()->GetObject();
    // From tall to broad: 9:16, 9:20, 9:21 and 3:4.
    for (const IVec2& window : {IVec2(540, 960), IVec2(540, 1200), IVec2(540, 1260), IVec2(720, 960)}) {
      Screen::FitToWindow(window);
      RunFrames(1);
      // Starts inside out, so the first part measured replaces both corners and later ones can
      // only widen the area.
      Area seen{Vec2(kInfinity), Vec2(-kInfinity)};
      for (const char* part : {"Body", "LowerDoor", "UpperDoor", "Bin", "SpoiledFood", "FreshFood"}) {
        const Area area = testing_support::SeenOnScreen(*level.FindChild(part));
        seen.min = glm::min(seen.min, area.min), seen.max = glm::max(seen.max, area.max);
      }
      SCOPED_TRACE(testing::Message() << "variant " << variant << " at " << window.x << "x" << window.y);
      EXPECT_GE(seen.min.x, 0);
      EXPECT_LE(seen.max.x, Screen::kWidth);
      // The banner takes the bottom of the screen, so the lowest visible point must lie above it.
      EXPECT_GE(seen.min.y, art::kBannerHeight);
      EXPECT_LE(seen.max.y, Screen::Height());
      const float band = Screen::Height() - art::kBannerHeight - kHudHeight;
      // Fitting in is not enough, as a tiny fridge would fit too. Filling .8 of one direction will
      // do, because the width sets the limit on a tall screen and the free height on a broad one.
      EXPECT_TRUE(seen.Size().x > .8f * Screen::kWidth || seen.Size().y > .8f * band)
          << "and large: " << seen.Size().x << " by " << seen.Size().y;
    }
    // Ends this variant before the loop activates the next.
    game.DeActivateMiniGame();
  }
}

}  // namespace
