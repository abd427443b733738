/*
 * Tests a game that ends when enough pieces are off a vase and enough of its coat is bare. A test
 * sets the bare texels and the pieces, starts the game and sends a collider through chosen pieces;
 * the score event tells whether it has finished. Pieces have to be in place before Start. The last
 * test steps the brush along its path by drags instead.
 */
#include "game/minigames/vase/vase_game.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/game/minigames/haptics_owner.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace VaseClean;

constexpr int kBrushLayer = 9;
// These are 614400 texels, room enough for the 510000 that the tests lay bare.
constexpr IVec2 kMask{1024, 600};

/// A vase whose bare texels the test sets, its pieces, and a brush on a straight path.
class VaseTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    testing_support::AddHapticsOwner();
    Build();
  }

  // A test may call this again to start over, so the lists of the last vase are emptied; the
  // caller destroys the old root first.
  void Build() {
    _pieces.clear();
    _scores.clear();
    _root = Scene::Root().AddInactiveChild("Vase");
    _game = _root->Add<VaseCleaningMinigameManager>();
    _game->Scored.Add(&*_game, [this](int score, auto) { _scores.push_back(score); });
    _coat = _root->AddChild("Outside").Add<Paintable>();
    // One unit per texel, so that SetBare can turn a point straight into a texel.
    _coat->MapPlanar(kMask, Vec2(kMask), 1);
    SetBare(0);
    _game->_vase_outside = _coat->GetObject();
    _game->Color = _root->AddChild("Counter").Add<ColorCounter>();
    _game->Color->_surfaces = {_coat};
    _game->_confetti = _root->AddInactiveChild("Confetti");
    _game->_dirtsParent = _root->AddChild("Dirts");

    Object& brush = _root->AddChild("Brush");
    _follower = brush.Add<SplineFollower>();
    _follower->_spline = Spline({{0, 0, 0}, {0, -15, 0}});
    _input = _root->AddChild("Input").Add<InputController>();
    _game->_brushController = _root->Add<BrushController>();
    _game->_brushController->_inputController = _input;
    _game->_brushController->_splineFollower = _follower;
  }

  /// Pieces stuck in a row along x, far from one another.
  void AddPieces(int count) {
    for (int i = 0; i < count; ++i) {
      // Centres lie 5 apart, against radii of .5 for a piece and .2 for the tip, so a touch
      // reaches one piece.
      Object& piece = _game->_dirtsParent->AddChild("Piece", {static_cast<float>(i) * 5, 0, 0});
      auto& body = piece.Add<Rigidbody>();
      // Kinematic means stuck: the tests take a body that is no longer kinematic for a piece that
      // has come off.
      body._isKinematic = true;
      body._useGravity = false;
      piece.Add<SphereCollider>(.5f)._isTrigger = true;
      auto& script = piece.Add<CollideForceScript>();
      script.CollisionLayerIndex = kBrushLayer;
      script.ForceOffsetY = 10;
      _pieces.push_back(script);
    }
  }

  void Start() {
    _game->ActivateMiniGame(0);
    RunFrames(1);
  }

  // Texels are bared row by row: 510000 is 498 rows of 1024 and 48 texels of the next.
  void SetBare(int texels) {
    _coat->Fill([texels](Vec3 p) {
      const IVec2 texel(p.x + kMask.x / 2.f, p.y + kMask.y / 2.f);
      return texel.y * kMask.x + texel.x < texels ? 0.f : 1.f;
    });
  }

  /// Moves a collider of that layer through each of those pieces, one after the other.
  void Touch(std::vector<int> pieces, int layer = kBrushLayer) {
    Object& tip = Scene::Root().AddChild("Tip", {0, 50, 0});
    tip.SetLayer(layer).Add<SphereCollider>(.2f);
    for (const int piece : pieces) {
      tip.SetPosition(_pieces[piece]->GetObject().Position());
      RunFrames(3);
      // The tip leaves between visits, so a piece listed twice is entered twice.
      tip.SetPosition({0, 50, 0});
      RunFrames(3);
    }
    tip.Destroy();
  }

  bool IsFinished() const { return !_scores.empty(); }

  Ref<Object> _root;
  Ref<VaseCleaningMinigameManager> _game;
  Ref<Paintable> _coat;
  Ref<SplineFollower> _follower;
  Ref<InputController> _input;
  std::vector<Ref<CollideForceScript>> _pieces;
  std::vector<int> _scores;
};

TEST_F(VaseTest, APieceCountsOnceAndOnlyForTheBrushesLayer) {
  AddPieces(2);
  int collected = 0;
  _pieces[0]->OnCollected.Add(&*_pieces[0], [&] { ++collected; });
  Start();
  Touch({0}, kBrushLayer + 1);
  EXPECT_EQ(collected, 0);
  Touch({0, 0});
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(_pieces[0]->GetObject().Get<Rigidbody>()->_isKinematic);
  EXPECT_TRUE(_pieces[1]->GetObject().Get<Rigidbody>()->_isKinematic);
}

TEST_F(VaseTest, OnlyTheSearchedPiecesCount) {
  AddPieces(2);
  _pieces[1]->GetObject().SetActive(false);  // left out, although the root is inactive too
  SetBare(510000);
  Start();
  Touch({0});
  // With its one searched piece off and the coat bare enough, the game ends without a grace wait.
  RunSeconds(.1);
  EXPECT_TRUE(IsFinished());
  EXPECT_FALSE(_game->_vase_outside->IsActive());
  EXPECT_TRUE(_game->_confetti->IsActive());
}

TEST_F(VaseTest, TheGraceWaitNeedsFourPiecesInFiveThenThrowsTheRestOff) {
  // 4 of 5 is .8 and 6 of 7 about .86, but 5 of 7 is about .71 and falls short.
  const struct {
    int pieces, touched;
    bool finishes;
  } cases[] = {{5, 4, true}, {7, 5, false}, {7, 6, true}};
  for (const auto& c : cases) {
    _root->Destroy();
    RunFrames(1);
    Build();
    AddPieces(c.pieces);
    SetBare(510000);
    Start();
    std::vector<int> touched;
    for (int i = 0; i < c.touched; ++i) touched.push_back(i);
    Touch(touched);
    // The checks at .5 and 1.2 seconds after the last touch lie on either side of the end of the
    // wait.
    RunSeconds(.5);
    EXPECT_FALSE(IsFinished()) << c.pieces << " " << c.touched;
    RunSeconds(.7);
    EXPECT_EQ(IsFinished(), c.finishes) << c.pieces << " " << c.touched;
    if (c.finishes) {
      // No case touches the last piece, so it is loose because the finish threw it off.
      EXPECT_FALSE(_pieces.back()->GetObject().Get<Rigidbody>()->_isKinematic);
    }
  }
}

TEST_F(VaseTest, WithEveryPieceOffItWaitsForTheVaseToBeCleanAndScoresOnce) {
  AddPieces(1);
  SetBare(470000);
  Start();
  Touch({0});
  RunSeconds(3);  // grace waits come and go, and end nothing
  EXPECT_FALSE(IsFinished());
  SetBare(500001);
  RunFrames(2);
  EXPECT_THAT(_scores, testing::ElementsAre(200));
  RunSeconds(2);
  EXPECT_THAT(_scores, testing::ElementsAre(200));
  EXPECT_TRUE(_game->IsFinished());
}

TEST_F(VaseTest, DragsStepTheBrushAlongItsPathAndAddUp) {
  Start();
  _input->OnDrag(Vec3(0, -1, 0));
  RunSeconds(.2);
  EXPECT_NEAR(_follower->Percent(), 1.f / 15, 1e-4);
  _input->OnDrag(Vec3(0, -1, 0));
  // One frame is too short for a step, so the third drag meets the second under way. The result
  // lies past two steps, .133, and short of three, .2: the third drag adds to the second, but not
  // in full.
  RunFrames(1);
  _input->OnDrag(Vec3(0, -1, 0));
  RunSeconds(.2);
  EXPECT_GT(_follower->Percent(), 2.f / 15 + .01f);
  EXPECT_LT(_follower->Percent(), 3.f / 15);
  _input->OnDrag(Vec3(0, 1, 0));
  RunSeconds(.2);
  EXPECT_LT(_follower->Percent(), 2.f / 15);
}

}  // namespace
