/*
 * Tests a game of two stages, foam and rinse, whose ends depend on counts of coated texels. The
 * first fixture gives the manager three level builders; activating a level runs one, and the test
 * then steers the result by filling coats and calling the input manager. Stages, counters and
 * hoses are matched by index, 0 for foam and 1 for the rinse. The second fixture foams the shipped
 * wheel bit by bit to see when its foam stage ends.
 */
#include <gtest/gtest.h>

#include "engine/paint/stroke.h"
#include "game/minigames/tyre/tyre_game.h"
#include "tests/game/minigames/mini_game_test.h"
#include "tests/game/minigames/shipped_game_test.h"
#include "tests/game/minigames/two_coats.h"

namespace {

using namespace engine;
using namespace TierCleaning;

constexpr int kTemplates = 3;
constexpr int kBroad = testing_support::TwoCoats::kBroad;  // the rinse waits for more than this

/// Three templates of the two stages, with nothing drawn. Both counters count the same two coats, one of 1000 texels
/// and one of a single texel, so that a test can set any count near the thresholds.
class TyreTest : public testing_support::MiniGameTest<TierCleaningMiniGameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Object& root = *_root;
    _game->_inputManager = root.AddChild("Input").Add<TierCleaningInputManager>();
    _game->_toolSetHandler = root.AddChild("ToolBox").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();
    for (int variant = 0; variant < kTemplates; ++variant) {
      // The builder runs after the loop has ended, so it copies variant. The written return type
      // keeps the reference; a deduced one would copy the component.
      _game->_levels.push_back(
          [this, variant](Object& level) -> TierCleaningGamePlay& { return Build(level, variant); });
    }
    _game->OnBeginningFinished.Add(_game.Get(), [this] { _finishedAt = Time::Now(); });
  }

  // Runs during the activation, so _variant and _coats describe the level activated last.
  TierCleaningGamePlay& Build(Object& level, int variant) {
    _variant = variant;
    auto& play = level.Add<TierCleaningGamePlay>();
    play._dirtyTyre = level.AddChild("Dirt");
    _coats.Make(*play._dirtyTyre);
    Coat(0, 0);
    for (const char* name : {"Foam", "Rinse"}) {
      Object& stage = level.AddChild(name);
      play._stages.push_back(stage.Add<TierCleaningStageBehaviour>());
      play._counters.push_back(stage.Add<ChangeCounter>());
      play._counters.back()->_surfaces = {_coats.broad, _coats.speck};
    }
    // Foam ends above 1000, so it takes both coats, 1001. The rinse ends below 1, so it takes both
    // coats empty.
    play.FoamingCompleteValue = kBroad;
    play.WateringCompleteValue = 1;
    play._finishCleanParticle = level.AddInactiveChild("Shine");
    play._levelCamera = level.AddChild("Camera").Add<Camera>();

    play._hose = level.AddChild("Carrier").Add<TierCleaningHoseController>();
    play._hose->_camContainer = level.AddChild("Pivot");
    // The order of these two calls sets each hose's index, and with it the stage it serves.
    AddHose<TierCleaningFoamerBehaviour>(play)._balloonFoams = level.AddChild("Balloons").Add<Particles>();
    AddHose<TierCleaningWatererBehaviour>(play);
    return play;
  }

  template <class Hose>
  Hose& AddHose(TierCleaningGamePlay& play) {
    Object& object = play._hose->GetObject().AddChild("Hose");
    auto& hose = object.Add<Hose>();
    // Content and painter start inactive, so finding them active later means the game has switched
    // them on.
    hose._content = object.AddInactiveChild("Content");
    hose._painter = object.AddInactiveChild("Painter");
    hose._flowParticle = object.AddChild("Flow").Add<Particles>();
    hose._anim = object.Add<Animator>().AddTriggeredState("Enter", Clip(.1f)).AddTriggeredState("Exit", Clip(.1f));
    play._hose->_hoses.push_back(hose);
    return hose;
  }

  void Start(int levelIndex) {
    _game->ActivateMiniGame(levelIndex);
    // The play exists only once a builder has run, so it is looked up after the activation.
    _play = _game->GetObject().GetInChildren<TierCleaningGamePlay>();
    RunFrames();
  }

  void Coat(bool broad, bool speck) const { _coats.Set(broad, speck); }

  bool IsOn(int stage) const { return _play->_stages[stage]->GetObject().IsActive(); }
  HoseBehaviourBase& Hose(int stage) const { return *_play->_hose->_hoses[stage]; }
  // Spraying takes both the visible flow and the painter; a hose with just one of them on counts
  // as off.
  bool IsSpraying(int stage) const {
    return Hose(stage)._flowParticle->_isEmissionOn && Hose(stage)._painter->IsActive();
  }

  Ref<TierCleaningGamePlay> _play;
  testing_support::TwoCoats _coats;
  int _variant = -1;
  double _finishedAt = -1;
};

TEST_F(TyreTest, FoamThenRinseEachEndOnlyPastItsThresholdAndTheRinseWaitsForMoreThan1000) {
  Start(7);
  EXPECT_EQ(_variant, 1) << "7 wraps round three templates";
  EXPECT_TRUE(IsOn(0));
  EXPECT_FALSE(IsOn(1));

  Coat(1, 0);
  // This wait outlasts the 2 second pause after a stage, so a stage that had ended too early would
  // show by now.
  RunSeconds(3);
  EXPECT_EQ(_play->_counters[0]->Count(), kBroad);
  EXPECT_TRUE(IsOn(0)) << "a count equal to the foam threshold is not past it";

  Coat(1, 1);
  // The counters read a fill from the next frame on, so the clock is taken after one.
  RunFrames();
  const double foamed = Time::Now();
  Coat(0, 0);  // in the pause, which tests nothing
  ASSERT_TRUE(RunUntil([&] { return IsOn(1); }, 3));
  EXPECT_NEAR(Time::Now() - foamed, 2, .05);
  EXPECT_FALSE(IsOn(0));

  // Until the rinse counter has once read more than 1000, a low count ends nothing.
  RunSeconds(3);
  // A reading of 1000 is one short of what the rinse waits for, so the 0 after it ends nothing.
  Coat(1, 0);
  RunSeconds(.5);
  Coat(0, 0);
  RunSeconds(3);
  EXPECT_TRUE(_scores.empty());

  // With 1001 read once, the rinse starts to judge low counts: the 1 that follows is not below the
  // threshold, the 0 after it is.
  Coat(1, 1);
  RunFrames(2);
  Coat(0, 1);
  RunSeconds(3);
  EXPECT_TRUE(_scores.empty()) << "a count equal to the rinse threshold is not below it";

  Coat(0, 0);
  RunFrames();
  const double rinsed = Time::Now();
  ASSERT_TRUE(RunUntil([&] { return !_scores.empty(); }, 3));
  EXPECT_NEAR(Time::Now() - rinsed, 2, .05);
  EXPECT_EQ(_scores, std::vector{200});
  EXPECT_FALSE(_play->_dirtyTyre->IsActive());
  EXPECT_TRUE(_play->_finishCleanParticle->IsActive());
  ASSERT_TRUE(RunUntil([&] { return _finishedAt >= 0; }, 2));
  // The pause of 2 seconds up to the score and .75 more up to the end.
  EXPECT_NEAR(_finishedAt - rinsed, 2.75, .05);
  RunSeconds(3);
  EXPECT_EQ(_scores, std::vector{200}) << "scored once";
}

TEST_F(TyreTest, AFingerHeldThroughTheSwitchRinsesFromTheStartAndALiftSendsTheHoseHome) {
  Start(0);
  EXPECT_EQ(_variant, 0);
  TierCleaningInputManager& input = *_game->_inputManager;
  Object& hose = _play->_hose->GetObject();
  const Vec3 home = hose.LocalPosition();
  EXPECT_FALSE(IsSpraying(0)) << "nothing sprays before a press";

  input.OnSelected({});
  input.OnDrag({1, 0, 0});
  RunSeconds(.5);
  EXPECT_TRUE(IsSpraying(0));
  EXPECT_NEAR(hose.LocalPosition().x, home.x + 1, .02) << "the box's right edge";

  // No new press is sent for the second stage, so its spraying comes from the press above.
  Coat(1, 1);
  ASSERT_TRUE(RunUntil([&] { return IsOn(1); }, 3));
  RunFrames();
  EXPECT_TRUE(IsSpraying(1)) << "still held";
  EXPECT_FALSE(IsSpraying(0));
  EXPECT_TRUE(Hose(1)._content->IsActive());

  // Let go in the pause after the rinse: the hose glides home and the level still ends.
  Coat(0, 0);
  // These frames let the counter read 0 while the finger is still down, so the release falls
  // within the pause.
  RunFrames(2);
  input.OnRelease();
  RunSeconds(.5);
  EXPECT_FALSE(IsSpraying(1));
  EXPECT_NEAR(glm::distance(hose.LocalPosition(), home), 0, .02);
  ASSERT_TRUE(RunUntil([&] { return _finishedAt >= 0; }, 4));
  EXPECT_EQ(_scores, std::vector{200});

  input.OnSelected({});
  RunFrames();
  EXPECT_FALSE(IsSpraying(1)) << "a press after the finish sprays nothing";
}

/// The shipped set: the foam stage ends only once nearly all of the wheel is foamed, whatever the player does first.
class ShippedTyreTest : public testing_support::ShippedGameTest<> {
 protected:
  void SetUp() override {
    ShippedGameTest::SetUp();
    Start(BuildTyreGame, 0);
    _play = _root->GetInChildren<TierCleaningGamePlay>();
  }

  /// Coats the foam's texels, from one side of the wheel across, until that share of them is on.
  void FoamUpTo(float share) {
    // The shares must grow from call to call, as _foamed remembers how many dots are down. With
    // 1000 texels, .3 and then .6 adds 300 dots and then 300 more; a smaller share adds none.
    Paintable& foam = *_play->_counters[0]->_surfaces[0];
    // The list is built once and kept in the coat's own space, in which the stroke's points are
    // given.
    if (_texels.empty()) {
      const Mat4 toLocal = glm::inverse(foam.GetObject().WorldMatrix());
      for (int y = 0; y < foam.Size().y; ++y) {
        for (int x = 0; x < foam.Size().x; ++x) {
          if (foam.IsOnSurface({x, y})) _texels.push_back(TransformPoint(toLocal, foam.TexelToWorld({x, y})));
        }
      }
      std::ranges::sort(_texels, {}, [](Vec3 local) { return local.x; });
    }
    Stroke stroke{.radius = 1e-4f, .isCoating = true};
    const auto end = static_cast<size_t>(share * static_cast<float>(_texels.size()));
    // A segment with both ends at one point is a dot, and the tiny radius keeps it close to its
    // own texel.
    for (; _foamed < end; ++_foamed) stroke.segments.push_back({_texels[_foamed], _texels[_foamed]});
    foam.Apply(stroke);
  }

  Ref<TierCleaningGamePlay> _play;
  std::vector<Vec3> _texels;
  size_t _foamed = 0;
};

TEST_F(ShippedTyreTest, TheFoamStageEndsOnlyOnceNearlyAllTheWheelIsFoamed) {
  const StageBehaviour& foamStage = *_play->_stages[0];
  for (const float share : {.3f, .6f, .85f}) {
    FoamUpTo(share);
    // Longer than the 2 second pause, so a stage ended by this share would be off by now. The end
    // lies above .85 of the texels and no higher than .95.
    RunSeconds(2.5);
    EXPECT_TRUE(foamStage.GetObject().IsActive()) << share << " of the wheel is not enough";
  }
  FoamUpTo(.95f);
  RunSeconds(2.5);
  EXPECT_FALSE(foamStage.GetObject().IsActive());
  EXPECT_TRUE(_play->_stages[1]->GetObject().IsActive());
}

}  // namespace
