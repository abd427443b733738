// Mini-games on their real scenes in the real game, played by touches: what a new player sees of them.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/mesh_renderer.h"
#include "game/core/mini_game_system_manager.h"
#include "game/minigames/fan/fan_game.h"
#include "game/minigames/fan/fan_models.h"
#include "game/minigames/keyboard_slime/keyboard_slime_game.h"
#include "game/minigames/keyboard_slime/keyboard_slime_models.h"
#include "game/screens/tutorial/tutorial_hand_overlay_ui.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/prompts.h"

namespace {

using namespace engine;
using Managers::MiniGameSystemManager;

class InGameTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {}  // the driver starts the game
  // Resetting the driver first ends its run before EngineTest takes down what is beneath it.
  void TearDown() override {
    _driver.reset();
    EngineTest::TearDown();
  }

  void Start(std::string_view level, std::string_view handGames) {
    // The config must be on disk before the driver is constructed on that folder. The temporary
    // stream closes at the end of the statement, which flushes it in time.
    std::ofstream(_options.dataFolder / "remote-config.json") << fmt::format(
        R"({{"LevelOrder": "\"{}\"", "TutorialHandGames": "\"{}\"", "InterstitialShowGap": 600}})", level, handGames);
    _driver = std::make_unique<playtest::Driver>(playtest::Options{.data = _options.dataFolder}, Display::None);
    playtest::ReachPlay(*_driver);
  }

  // Takes the first match under the running mini-game, so it needs a started game whose scene
  // holds at least one T.
  template <class T>
  static T& InGame() {
    return *MiniGameSystemManager::CurrentMiniGameManager()->GetObject().GetAllInChildren<T>().at(0);
  }
  static ui::Rect& Hand() {
    return *Scene::Root().GetAllInChildren<UI::Overlays::TutorialHandOverlayUI>().at(0)->_handTransform;
  }
  static bool IsHandShown() { return Hand().GetObject().IsActiveInHierarchy(); }
  static Vec2 OnScreen(Vec3 world) {
    return Vec2(MiniGameSystemManager::CurrentMiniGameManager()->MiniGameCamera()->WorldToScreen(world));
  }
  /// How far the hand's fingertip is from where the game's camera shows that point, in screen units.
  static float HandFrom(Vec3 world) { return glm::distance(Hand().ScreenPosition(), OnScreen(world)); }

  std::unique_ptr<playtest::Driver> _driver;
};

TEST_F(InGameTest, TheFanShowsAHoldOverItselfThroughTapsAndSwipesUntilAHoldHasRunItUp) {
  Start("La", "L");
  const FC_FanBehaviour& fan = InGame<FC_FanBehaviour>();
  ASSERT_TRUE(_driver->WaitUntil(IsHandShown, 2));
  const Vec3 hub = fan.GetObject().Position();
  // The allowed distance is measured rather than fixed: the hub and a point one blade's reach
  // along x are both projected, and their distance on screen is the limit. It therefore follows
  // any change of camera or blade size.
  const float blades = glm::distance(OnScreen(hub), OnScreen(hub + Vec3(Minigame::FanCleaning::kBladeReach, 0, 0)));
  EXPECT_LT(HandFrom(hub), blades) << "within the blades' reach";
  for (int tap = 0; tap < 3; ++tap) {
    _driver->Tap({540, 700});
    _driver->Wait(.4);
  }
  // This press moves away within .3 seconds, so it must pass for a swipe. The hand has two seconds
  // to come back if the touch hid it.
  _driver->Press({300, 800});
  _driver->MoveTo({800, 900}, .3);
  _driver->Lift();
  _driver->Wait(2);
  EXPECT_TRUE(IsHandShown());

  _driver->Press({540, 700});
  // The lambda waits for the hand to vanish while the finger is still down. Passing half the
  // maximum speed shows that the hold really ran the fan up.
  ASSERT_TRUE(_driver->WaitUntil([] { return !IsHandShown(); }, 8));
  EXPECT_GT(fan.CurrentSpeed(), .5f * fan._maxAngularVelocity);
  _driver->Lift();
  _driver->Wait(2);
  EXPECT_FALSE(IsHandShown());
}

TEST_F(InGameTest, OnceTheSlimeHasSoakedTheKeysCleanAHandShowsTheHoldThatPeelsItOff) {
  using State = Minigame::KeyboardCleaning::KC_SlimeBehaviour::State;
  Start("Ka", "K");
  const auto& slime = InGame<Minigame::KeyboardCleaning::KC_SlimeBehaviour>();
  const Vec2 middle(540, 990);
  // Each round drags 350 units right, left, down and up of the middle in one touch, as every
  // direction has to be stretched. It stops as soon as the slime leaves Apply; eight rounds
  // without that fail the assertion below.
  for (int round = 0; round < 8 && slime.GetState() == State::Apply; ++round) {
    _driver->Press(middle);
    for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
      _driver->MoveTo(middle + way * 350.f, .3);
    _driver->Lift();
    // This also runs in the round that ends Apply, so the hand must not be up straight after that
    // lift. It gets 1.5 seconds to appear further down.
    EXPECT_FALSE(IsHandShown()) << "while it is being stretched";
  }
  ASSERT_EQ(slime.GetState(), State::Remove);
  ASSERT_TRUE(_driver->WaitUntil(IsHandShown, 1.5));
  // The hand is compared with the top of the keys, the level's position raised by kKeyTopY, since
  // the projection of the level's origin would lie elsewhere on screen.
  EXPECT_LT(
      HandFrom(InGame<KC_LevelBehaviour>().GetObject().Position() + Vec3(0, Minigame::KeyboardCleaning::kKeyTopY, 0)),
      150);
  _driver->Press(middle);
  // The finger is not lifted before Finish, so the hand has to go because the peeling is done or
  // under way, not because a touch ended.
  ASSERT_TRUE(_driver->WaitUntil([&] { return slime.GetState() == State::Finish; }, 8));
  _driver->Wait(.1);
  EXPECT_FALSE(IsHandShown());
}

TEST_F(InGameTest, TheSlimeLiftsOffTheKeysWhileHeldAndCarriesTheDirtThatItPicksUp) {
  Start("Ka", "");
  const Object& lump = *MiniGameSystemManager::CurrentMiniGameManager()->GetObject().FindChild("Lump");
  const auto& renderers = lump.GetAllInChildren<MeshRenderer>();
  // The result of the search is dereferenced at once, so both names looked up below must exist
  // among the lump's renderers.
  const auto named = [&](std::string_view name) {
    return *std::ranges::find_if(renderers, [&](auto* renderer) { return renderer->GetObject().Name() == name; });
  };
  const MeshRenderer &slime = *named("Stretchy"), &dirt = *named("StuckDirt");
  // The resting height is taken before the first touch, as both the lift and the return are
  // measured against it.
  const float resting = lump.Position().y;
  const Vec2 middle(540, 990);
  _driver->Press(middle);
  _driver->Wait(.5);
  EXPECT_GT(lump.Position().y, resting + .15f);
  _driver->MoveTo(middle + Vec2(350, 0), .3);
  // Shape 1 is the one that a drag to the right raises. The dirt must have exactly the same
  // weight, not a similar one, or it would slide over the slime that carries it.
  EXPECT_GT(slime.BlendWeight(1), 10);
  EXPECT_EQ(dirt.BlendWeight(1), slime.BlendWeight(1));
  _driver->Lift();
  _driver->Wait(.8);
  EXPECT_NEAR(lump.Position().y, resting, .01f);
}

}  // namespace
