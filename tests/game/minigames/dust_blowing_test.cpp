/*
 * Checks when the dust blowing game ends, that a piece counts once and that pieces inactive at
 * set-up are left out. Build lays out blower and pieces and then activates the game, so what a
 * piece is at that moment decides whether it takes part. The tests make pieces vanish by direct
 * calls instead of blowing, and read the count, the scores and the finishes.
 */
#include "game/minigames/dust_blowing/dust_blowing_game.h"

#include <gmock/gmock.h>

#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace BlowClean;

/// A blower over a tray of dust pieces, some of them switched off.
class DustBlowingTest : public testing_support::MiniGameTest<BlowCleanMiniGameManager> {
 protected:
  /// Each call builds a new game beside the old ones.
  void Build(int active, int inactive = 0) {
    // A mover already set means that this game was built before. A test that loops over cases then
    // gets a fresh game, which needs its own handlers, because those added to the earlier game do
    // not carry over.
    if (_game->_mover) {
      _root = Scene::Root().AddInactiveChild("Game");
      _game = _root->Add<BlowCleanMiniGameManager>();
      _game->Scored.Add(_game.Get(), [this](int score, auto) { _scores.push_back(score); });
      _game->Finished.Add(_game.Get(), [this](bool, const auto&) { ++_finishes; });
    }
    _pieces.clear();
    _scores.clear();
    _finishes = 0;
    Object& root = *_root;
    _game->_dustBlowerInputManager = AddInput<DustBlowerInputManager>();
    _game->_toolSetHandler = root.AddChild("Tools").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();
    Object& blower = root.AddChild("Blower", {0, 0, -5});
    _game->_mover = blower.Add<DustBlowerMover>();
    _game->_magnet = blower.Add<DustBlowerMagnet>();
    _game->_dustsParent = root.AddChild("Dusts");
    // Build(6, 3) leaves pieces 0 to 5 on and switches 6 to 8 off, before the game is activated
    // below.
    for (int i = 0; i < active + inactive; ++i) {
      Object& piece = _game->_dustsParent->AddChild("Dust", {static_cast<float>(i), 0, 5});
      piece.Add<Rigidbody>()._useGravity = false;
      _pieces.emplace_back(piece.Add<Dust>());
      piece.SetActive(i < active);
    }
    _game->ActivateMiniGame(0);
    RunFrames(2);
  }

  std::vector<Ref<Dust>> _pieces;
};

// With 20 pieces the 16th to go ends the game. With 4 or 2 the subtraction gives 0 or less, yet
// one piece still has to go first.
TEST_F(DustBlowingTest, TheGameEndsWhenAllButFourAreGone) {
  struct Case {
    int pieces;
    int toEnd;
  };
  for (const Case c : {Case{20, 16}, Case{5, 1}, Case{4, 1}, Case{2, 1}}) {
    Build(c.pieces);
    for (int i = 0; i < c.toEnd - 1; ++i) _pieces[static_cast<size_t>(i)]->Disappear();
    EXPECT_FALSE(_game->IsGameFinished()) << c.pieces;
    _pieces[static_cast<size_t>(c.toEnd - 1)]->Disappear();
    EXPECT_TRUE(_game->IsGameFinished()) << c.pieces;
    for (const auto& piece : _pieces) piece->Disappear();  // the rest may go too
    EXPECT_THAT(_scores, testing::ElementsAre(BlowCleanMiniGameManager::kScore)) << c.pieces;
    RunSeconds(BlowCleanMiniGameManager::kFinishDelay);
    EXPECT_EQ(_finishes, 1) << c.pieces;
  }
}

// Two ways of vanishing, three calls, one count. The piece shrinks to scale 0 but its object stays
// active.
TEST_F(DustBlowingTest, APieceCountsOnceHoweverItGoesAndShrinksAway) {
  Build(8);
  Dust& piece = *_pieces[0];
  piece.Disappear();
  piece.DisappearOverTime();  // blown into a wall as well
  piece.Disappear();
  EXPECT_EQ(_game->DisappearedDustCount(), 1);
  RunSeconds(Dust::kShrinkSeconds + .1);
  EXPECT_EQ(piece.GetObject().LocalScale(), Vec3(0));
  EXPECT_TRUE(piece.GetObject().IsActiveInHierarchy());  // not destroyed
}

// Piece 7 is switched on after set-up, so its vanishing leaves the count at 0.
TEST_F(DustBlowingTest, PiecesSwitchedOffAtSetUpAreNeitherCountedNorHeard) {
  Build(6, 3);
  EXPECT_EQ(_game->Dusts().size(), 6u);
  _pieces[7]->GetObject().SetActive(true);
  _pieces[7]->Disappear();
  EXPECT_EQ(_game->DisappearedDustCount(), 0);
  _pieces[0]->Disappear();
  _pieces[1]->Disappear();
  EXPECT_TRUE(_game->IsGameFinished());  // six pieces less four
}

}  // namespace
