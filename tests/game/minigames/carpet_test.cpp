/*
 * Checks the carpet beating game: taps on dust spots send the beater out, its strikes are counted
 * on the carpet, and the last one leads to the score and the finish. Start builds the camera, the
 * beater and a level factory, then activates the game, so it has to come first in each test.
 * Timing is what the tests pin down: a strike is taken, shown, struck and flown back from at
 * different moments, and they step the clock between these. Some act through a screen tap, others
 * call Shake on a spot directly.
 */
#include "game/minigames/carpet/carpet_game.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using MiniGame::CarpetGame::CarpetGame_Gameplay;
using Minigame::CarpetGame::CarpetGame_MinigameManager;
using testing::ElementsAre;

constexpr float kStrikeAt = .1f;  // into the beater's strike

// Builds one level under the given root, as the game's level factory calls it. The swing is the
// parent of the rug, so turning it carries the rug, its text and both spots along. The spots go
// into _dusts in the order top, bottom, which makes Spot(0) the top one and Spot(1) the bottom
// one.
CarpetGame_Gameplay& BuildLevel(Object& root, int hitCount) {
  auto& play = root.Add<CarpetGame_Gameplay>();
  Object& swing = root.AddChild("Swing");
  Object& rug = swing.AddChild("Rug");
  auto& carpet = rug.Add<CarpetGame_CarpetBehaviour>();
  carpet._mesh = rug.Add<MeshRenderer>();
  carpet._text = rug.Add<ui::WorldText>();
  carpet._hitCount = hitCount;
  auto& shake = root.Add<CarpetGame_ShakeBehaviour>();
  shake._rotationParent = swing;
  shake._wave = rug.Add<WaveBehaviour>();
  shake._wave->_wave = rug.Add<WaveDeformer>();
  shake._noise = rug.Add<NoiseBehaviour>();
  shake._noise->_noise = rug.Add<NoiseDeformer>();
  for (const auto& [row, y] : {std::pair{DustRow::Top, 2.f}, std::pair{DustRow::Bottom, -2.f}}) {
    Object& spot = rug.AddChild("Spot", {0, y, 0});
    spot.Add<BoxCollider>(Vec3(1));
    auto& dust = spot.Add<CarpetGame_DustBehaviour>();
    dust.position = row;
    dust.SopaTransform = spot.AddChild("Pose", {1, 0, -1});
    carpet._dusts.push_back(dust);
  }
  play._carpet = carpet;
  play._carpetShake = shake;
  return play;
}

class CarpetTest : public testing_support::MiniGameTest<CarpetGame_MinigameManager> {
 protected:
  void Start(int hitCount = 3) {
    _game->_camera = _root->AddChild("Camera", {0, 0, -10}).Add<Camera>();
    Object& beater = _root->AddChild("Beater", {4, -4, -2});
    auto& sopa = beater.Add<CarpetGame_SopaBehaviour>();
    auto& detector = beater.Add<Utilities::AnimEventTriggerDetector>();
    sopa._animEvent = detector;
    // The strike clip lasts .2 s and reports its moment halfway through, at kStrikeAt, by way of
    // the detector that the beater listens to. Without that event the beater would not learn when
    // it struck.
    sopa._anim =
        beater.Add<Animator>()
            .AddTriggeredState("Hit", Clip(.2f).Event(kStrikeAt, [&detector] { detector.OnAnimEventNonParam(); }))
            .AddTriggeredState("Leave", Clip(.2f));
    _game->sopa = sopa;
    _game->_levels = {[hitCount](Object & root) -> auto& {return BuildLevel(root, hitCount);
  }
};
_root->SetActive(true);
_game->ActivateMiniGame(0);
RunFrames(1);
}  // namespace

CarpetGame_CarpetBehaviour& Carpet() const { return *_game->CurrentGameplay()->_carpet; }
CarpetGame_SopaBehaviour& Sopa() const { return *_game->sopa; }
CarpetGame_DustBehaviour& Spot(int i) const { return *Carpet()._dusts[i]; }
std::string Text() const { return Carpet()._text->_text; }
WaveBehaviour& Wave() const { return *_game->CurrentGameplay()->_carpetShake->_wave; }
Object& Swing() const { return *_game->CurrentGameplay()->_carpetShake->_rotationParent; }
Vec2 OnScreen(const Object& object) const { return Vec2(_game->_camera->WorldToScreen(object.Position())); }

/// From the tap to the strike's moment.
static constexpr double kToStrike = .25 + kStrikeAt + .05;
}
;

TEST_F(CarpetTest, EachStrikeCountsAndBrightensLateAndTheLastEndsOnceTheBeaterIsBack) {
  Start();
  EXPECT_EQ(Text(), "0/3");
  const Vec3 rest = Sopa().GetObject().Position();
  // A tap goes through the camera to the spot's collider, so this also covers the picking that
  // Shake skips.
  Tap(OnScreen(Spot(0).GetObject()));
  RunSeconds(.2);
  EXPECT_EQ(Text(), "0/3") << "counted 0.25 s after the tap";
  RunSeconds(.1);
  EXPECT_EQ(Text(), "1/3");
  EXPECT_GT(Carpet().CurrentV(), .44f);
  RunSeconds(1.5);
  EXPECT_NEAR(glm::distance(Sopa().GetObject().Position(), rest), 0, 1e-3f);

  Spot(1).Shake();
  RunSeconds(kToStrike);
  // Taken as the third strike although the beater has not gone home since the second.
  Spot(0).Shake();  // in the wait before the flight back: taken
  // This is .7 s after the last strike was taken: the text is up to date, but the beater is still
  // on its way and the score waits for it.
  RunSeconds(kToStrike + .3);
  EXPECT_EQ(Text(), "3/3");
  EXPECT_FLOAT_EQ(Carpet()._mesh->_material.color.r, CarpetGame_CarpetBehaviour::ColorOf(1).r);
  EXPECT_TRUE(Carpet().IsGameFinished());
  Spot(1).Shake();  // after the last: ignored, and the return goes on
  EXPECT_EQ(Carpet().CurrentHit(), 3);
  EXPECT_TRUE(_scores.empty()) << "still flying back";
  RunSeconds(.3);
  EXPECT_THAT(_scores, ElementsAre(CarpetGame_MinigameManager::kScore));
  EXPECT_EQ(_finishes, 0);
  RunSeconds(CarpetGame_MinigameManager::kFinishDelay + .05);
  EXPECT_EQ(_finishes, 1);
  // A second call after the end must add neither a score nor a finish.
  _game->CurrentGameplay()->FinishLevel();
  RunSeconds(1.1);
  EXPECT_THAT(_scores, ElementsAre(CarpetGame_MinigameManager::kScore));
  EXPECT_EQ(_finishes, 1);
}

TEST_F(CarpetTest, TapsDuringTheFlightOutAndTheStrikeAreIgnored) {
  Start();
  Spot(0).Shake();
  RunSeconds(.1);
  Spot(1).Shake();  // flying out
  RunSeconds(.2);
  Spot(1).Shake();  // striking
  EXPECT_EQ(Carpet().CurrentHit(), 1);
  // Brings the clock to .4 s after the first Shake, past the strike at .35 s.
  RunSeconds(.1);
  EXPECT_TRUE(Sopa().HitEnable) << "ready again at the strike's moment";
  RunSeconds(.3);
  Spot(1).Shake();  // flying back
  // CurrentHit rises as soon as a strike is taken, with no frame in between, whereas the text
  // follows .25 s later.
  EXPECT_EQ(Carpet().CurrentHit(), 2);
}

TEST_F(CarpetTest, ABottomStrikeRipplesFromTheBottomAndSwingsTheCarpet) {
  Start();
  Spot(1).Shake();
  RunSeconds(kToStrike);
  EXPECT_EQ(Wave().CurrentOffset(), 3);
  EXPECT_EQ(Wave()._wave->_offset, 3);
  EXPECT_FLOAT_EQ(_game->CurrentGameplay()->_carpetShake->SwingSeconds(), .4f) << "from rest";
  RunSeconds(.3);
  EXPECT_LT(DeltaAngle(0, Swing().LocalEulerAngles().x), -5) << "swinging out";
  // Sets the swing partway by hand, so that Rotate starts from there and needs .2 s rather than
  // the .4 s from rest.
  Swing().SetLocalEulerAngles({-10, 0, 0});
  _game->CurrentGameplay()->_carpetShake->Rotate();
  EXPECT_NEAR(_game->CurrentGameplay()->_carpetShake->SwingSeconds(), .2f, 1e-4f) << "from the swung position";
  RunSeconds(Wave()._shakeDuration + 4.5);
  EXPECT_EQ(Wave()._wave->_offset, 0);
  EXPECT_EQ(Wave()._wave->_waveLength, 0);
  // Compared exactly, so the swing has to end on the rest rotation and not merely near it.
  EXPECT_EQ(Swing().LocalRotation(), kNoRotation);
  // 3 names no row, and Play must refuse it by throwing.
  EXPECT_THROW(Wave().Play(static_cast<DustRow>(3)), std::out_of_range);
}

TEST_F(CarpetTest, ACarpetAskingForNoStrikeTakesOne) {
  Start(0);
  std::ignore = TakeLogged(LogType::Error);
  // A count of 0 is raised to 1, so a single strike ends the level at full brightness.
  EXPECT_EQ(Text(), "0/1");
  Spot(0).Shake();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Carpet().CurrentV(), 1);
  EXPECT_THAT(_scores, ElementsAre(CarpetGame_MinigameManager::kScore));
}

}  // namespace
