/*
 * Exercises peeling and the cleaning after it, on levels that BuildLevel makes from the templates
 * registered by Build. A held touch raises a sticker's shape value until it passes 100 and the
 * sticker flies off; after the last peel the cloth and its input come on, and a drag of the cloth
 * checks the count of dirty texels to finish the level. Build has to come before Start, and
 * stickers answer touches only after InvokeCameraZoom.
 */
#include <gtest/gtest.h>

#include "engine/paint/painter.h"
#include "engine/physics/collider.h"
#include "game/minigames/sticker_peel/sticker_peel_game.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MiniGame::PeelAndClean::PeelAndClean_Scripts;

/// A flat square with the four blend shapes that a sticker needs.
MeshPtr StickerMesh() {
  MeshData data;
  for (const Vec2& corner : {Vec2(-.5f, -.5f), Vec2(.5f, -.5f), Vec2(.5f, .5f), Vec2(-.5f, .5f)}) {
    data.vertices.push_back({.position = Vec3(corner, 0), .normal = -kForward});
  }
  // Both triangles share the diagonal from corner 0 to corner 2 and are wound the same way, so
  // they face the same side.
  data.indices = {0, 2, 1, 0, 3, 2};
  // Each shape needs one offset per vertex. All four shapes are alike, as the tests read the
  // weights and not the look of a peel.
  data.blendShapes.resize(4, {std::vector<Vec3>(4, kForward * -.1f), std::vector<Vec3>(4, Vec3(0))});
  return MakeMesh(std::move(data));
}

/// Stickers in a row before a camera, a dirty square and a cloth, in as many levels as asked.
class StickerPeelTest : public testing_support::MiniGameTest<PeelAndCleanMinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    _game->_camera = _root->AddChild("Camera", {0, 0, -5}).Add<Camera>();
    _game->_clothInput = _root->AddInactiveChild("ClothInput").Add<PeelAndCleanClothInput>();
  }

  void Build(int levels, int stickers) {
    for (int level = 0; level < levels; ++level) {
      // The template runs later, when the game prepares a level, so it captures the loop's index
      // by value; a reference would dangle by then.
      _game->_levelPrefabs.push_back(
          [=, this](Object& root) -> PeelAndCleanLevelManager& { return BuildLevel(root, level, stickers); });
    }
  }

  PeelAndCleanLevelManager& BuildLevel(Object& root, int index, int stickers) {
    root.SetName("Level" + std::to_string(index));
    auto& level = root.Add<PeelAndCleanLevelManager>();
    auto& device = root.AddChild("Device").Add<PeelAndCleanComputerBehaviour>();
    device.Animator = device.GetObject().Add<Animator>();
    level.ComputerBehaviour = device;
    for (int i = 0; i < stickers; ++i) {
      // Stickers are 1 wide and stand 1.5 apart from x = -1, so the second is at .5 and a gap of
      // .5 lies between them.
      Object& object = root.AddChild("Sticker", {static_cast<float>(i) * 1.5f - 1, 0, 0});
      auto& sticker = object.Add<PeelAndCleanStickerBehaviour>();
      sticker._skinnedMesh = object.Add<MeshRenderer>(StickerMesh());
      // The shape value climbs in steps of this size, so the step after exactly 100 gives the 102
      // at which the burst is expected.
      sticker._blendSpeed = 2;
      sticker._stickBackTime = .5f;
      sticker._rigidbody = object.Add<Rigidbody>();
      // Holds the body still while the sticker is stuck; the burst has to clear it before the
      // sticker can fly.
      sticker._rigidbody->_isKinematic = true;
      object.Add<BoxCollider>(Vec3(1, 1, .1f));
      sticker._inputManager = object.Add<PeelAndCleanInputManager>();
      sticker._inputManager->_sticker = sticker;
      sticker.BackgroundOfSticker = root.AddChild("Background");
      level.Stickers.push_back(sticker);
    }
    level._dirtyPlane = root.AddChild("Dirt");
    auto& dirt = level._dirtyPlane->AddChild("Coat").Add<Paintable>();
    dirt.MapPlanar({16, 16}, {1, 1}, 1);
    // A coat of 1 on 16 by 16 texels counts as 256 dirty ones, above the bias of 100; a later
    // Fill(0) brings the count below it.
    dirt.Fill(1);
    auto& counter = root.Add<ChangeCounter>();
    counter._surfaces = {dirt};
    auto& cloth = root.AddInactiveChild("Cloth").Add<PeelAndCleanClothController>();
    cloth.Color = counter;
    cloth._paintObject = cloth.GetObject().AddInactiveChild("Painter");
    cloth._paintBias = 100;  // of 256 texels
    level.ClothController = cloth;
    return level;
  }

  PeelAndCleanLevelManager& Start(int levelIndex = 0) {
    // The level has to exist before the first frame runs, because that frame takes the counter's
    // first measure.
    _game->PrepareForThumbnail(levelIndex);
    _root->SetActive(true);
    RunFrames();
    return *_game->CurrentLevel();
  }

  Vec2 ScreenOf(const PeelAndCleanStickerBehaviour& sticker) const {
    return Vec2(_game->_camera->WorldToScreen(sticker.GetObject().Position()));
  }
};

TEST_F(StickerPeelTest, TheLevelIndexWrapsAroundTheTemplates) {
  Build(3, 1);
  // 7 modulo the 3 templates is 1.
  EXPECT_EQ(Start(7).GetObject().Name(), "Level1");
}

TEST_F(StickerPeelTest, AHeldStickerPeelsPastOneHundredAndFliesOffItsWay) {
  Build(1, 1);
  PeelAndCleanLevelManager& level = Start();
  PeelAndCleanStickerBehaviour& sticker = *level.Stickers[0];
  sticker.DirectionToBurst = Direction::Left;
  // Signals the device's arrival by hand; without it the press below would be ignored.
  level.ComputerBehaviour->InvokeCameraZoom();
  std::vector<float> peeledAt;
  // Recording the value at each burst shows the threshold and also that the signal comes only
  // once.
  sticker.OnPeeled.Add(&sticker, [&] { peeledAt.push_back(sticker.ShapeValue()); });

  Press(ScreenOf(sticker));
  ASSERT_TRUE(RunUntil([&] { return sticker.ShapeValue() >= 100; }, 2));
  EXPECT_FLOAT_EQ(sticker.ShapeValue(), 100);
  EXPECT_TRUE(peeledAt.empty()) << "exactly 100 is not yet peeled";
  RunFrames();
  EXPECT_EQ(peeledAt, std::vector<float>{102});
  EXPECT_FALSE(sticker.IsInteractable);
  EXPECT_FALSE(sticker._rigidbody->_isKinematic);
  RunSeconds(.2);
  // The sticker began at x = -1, so the extra .01 rules out a mere rounding difference.
  EXPECT_LT(sticker.GetObject().Position().x, -1.01f);

  Lift();
  RunFrames(3);
  EXPECT_EQ(sticker.ShapeValue(), 102) << "a peeled sticker ignores its release";
}

TEST_F(StickerPeelTest, BeforeTheDeviceHasArrivedATouchDoesNothing) {
  Build(1, 1);
  PeelAndCleanStickerBehaviour& sticker = *Start().Stickers[0];
  Press(ScreenOf(sticker));
  RunFrames(10);
  Lift();
  RunFrames(2);
  EXPECT_EQ(sticker.ShapeValue(), 0);
  EXPECT_FALSE(sticker.IsMoving());
}

TEST_F(StickerPeelTest, ALetGoStickerSpringsBackAndAPressMeanwhileStartsAgainOnlyAfterwards) {
  Build(1, 1);
  PeelAndCleanLevelManager& level = Start();
  PeelAndCleanStickerBehaviour& sticker = *level.Stickers[0];
  level.ComputerBehaviour->InvokeCameraZoom();
  Press(ScreenOf(sticker));
  ASSERT_TRUE(RunUntil([&] { return sticker.ShapeValue() >= 60; }, 2));
  Lift();
  // This is .2 s into a spring-back of .5 s: an even return from 60 would be near 36, and the
  // bounds leave room for other curves.
  RunSeconds(.2);
  const float springing = sticker._skinnedMesh->BlendWeight(PeelAndCleanStickerBehaviour::kPeelShape);
  EXPECT_GT(springing, 10);
  EXPECT_LT(springing, 50);

  Press(ScreenOf(sticker));
  // About .45 s of the spring-back are over now, so it is still under way and the new press must
  // not have cut it short.
  RunSeconds(.25);
  EXPECT_LT(sticker.ShapeValue(), springing) << "the spring-back goes on";
  // The first .05 s or so complete the return, and the rest belongs to the new peel.
  RunSeconds(.2);
  EXPECT_GT(sticker.ShapeValue(), 0);
  EXPECT_LT(sticker.ShapeValue(), 30) << "the peel starts again from 0";
}

TEST_F(StickerPeelTest, AFingerSlidingOntoASecondStickerPeelsThatOneTooAndReleasesItWhenGone) {
  Build(1, 2);
  PeelAndCleanLevelManager& level = Start();
  level.ComputerBehaviour->InvokeCameraZoom();
  PeelAndCleanStickerBehaviour &first = *level.Stickers[0], &second = *level.Stickers[1];
  Press(ScreenOf(first));
  // The finger stays down on its way from x = -1 to .5, so the second sticker is caught by a move
  // and not by a press.
  MoveFinger(ScreenOf(second));
  RunFrames(5);
  EXPECT_TRUE(first.IsMoving());
  EXPECT_TRUE(second.IsMoving());
  // One lift has to let go of both stickers, not just of the one under the finger.
  Lift();
  RunFrames(2);
  EXPECT_FALSE(first.IsMoving());
  EXPECT_FALSE(second.IsMoving());
}

TEST_F(StickerPeelTest, TheClothComesAfterTheLastPeelAndTheCleanScreenFinishesOnce) {
  Build(1, 2);
  PeelAndCleanLevelManager& level = Start();
  PeelAndCleanClothController& cloth = *level.ClothController;
  PeelAndCleanClothInput& input = *_game->_clothInput;
  level.ComputerBehaviour->InvokeCameraZoom();
  // Reports the peels by hand, since the level reacts to the signal and no peel has to be played.
  for (const auto& sticker : level.Stickers) sticker->OnPeeled();
  // Brackets the delay: the cloth is still away after .35 s and out after .45 s.
  RunSeconds(.35);
  EXPECT_FALSE(cloth.GetObject().IsActive());
  RunSeconds(.1);
  EXPECT_TRUE(cloth.GetObject().IsActive());
  EXPECT_TRUE(input.GetObject().IsActive());

  input.OnSelected(Vec3(0));
  input.OnDrag({10, 0, 0}, 0);
  EXPECT_TRUE(_scores.empty()) << "256 texels are still dirty";
  level._dirtyPlane->GetInChildren<Paintable>()->Fill(0);
  // Lets the counter measure the emptied coat before the next drag reads the count.
  RunFrames();
  input.OnDrag({10, 0, 0}, 0);
  // A second drag over the clean screen must not score again.
  input.OnDrag({10, 0, 0}, 0);
  EXPECT_EQ(_scores, std::vector<int>{150});
  EXPECT_FALSE(level._dirtyPlane->IsActive());
}

TEST_F(StickerPeelTest, ADragStepsFromTheClothAndStopsAtTheClampBox) {
  Build(1, 1);
  PeelAndCleanLevelManager& level = Start();
  PeelAndCleanClothController& cloth = *level.ClothController;
  // The Y limits bound the cloth's z, because a finger moving up or down shifts the cloth along z.
  cloth.MinX = -1, cloth.MaxX = 1, cloth.MinY = -.5f, cloth.MaxY = .5f;
  cloth._smooth = 60;  // the whole way in a frame
  cloth.Activate();
  PeelAndCleanClothInput& input = *_game->_clothInput;
  struct Case {
    Vec3 movement;
    Vec3 expected;
  };
  // A unit of movement is worth .1, and each case starts where the last one ended: 5 takes x to
  // .5, 50 would reach 5.5 but stops at 1, and -3 takes z to -.3. The last -4 steps back from the
  // clamped 1, not from 5.5, and gives .6, while 99 stops z at .5.
  for (const auto& [movement, expected] : {Case{{5, 0, 0}, {.5f, 0, 0}}, Case{{50, 0, 0}, {1, 0, 0}},
                                           Case{{0, -3, 0}, {1, 0, -.3f}}, Case{{-4, 99, 0}, {.6f, 0, .5f}}}) {
    input.OnDrag(movement, movement.y);
    EXPECT_NEAR(glm::distance(cloth.GetObject().Position(), expected), 0, 1e-4f) << movement.x << "," << movement.y;
  }
}

TEST_F(StickerPeelTest, AnUnmeasuredCounterNeverFinishes) {
  Build(1, 1);
  _game->PrepareForThumbnail(0);
  PeelAndCleanLevelManager& level = *_game->CurrentLevel();
  // The coat is really empty, but nobody has counted it yet; the first drag must not take that
  // unmeasured count for a clean screen.
  level._dirtyPlane->GetInChildren<Paintable>()->Fill(0);
  level.ClothController->Activate();
  _root->SetActive(true);  // no frame yet, so nothing has been counted
  _game->_clothInput->OnDrag({10, 0, 0}, 0);
  EXPECT_TRUE(_scores.empty());
  RunFrames();
  _game->_clothInput->OnDrag({10, 0, 0}, 0);
  EXPECT_EQ(_scores, std::vector<int>{150}) << "a measured 0 finishes";
}

}  // namespace
