// Games won by holding a finger down show the hold with the tutorial hand, on their real scenes in the real game.
#include <gtest/gtest.h>

#include <fstream>

#include "game/core/mini_game_system_manager.h"
#include "game/minigames/fan/fan_game.h"
#include "game/screens/tutorial/tutorial_hand_overlay_ui.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/prompts.h"

namespace {

using namespace engine;
using Managers::MiniGameSystemManager;

class HoldHintTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {}  // the driver starts the game
  // The driver is destroyed before the base class tears down, so it does not outlive the engine
  // state that EngineTest cleans up.
  void TearDown() override {
    _driver.reset();
    EngineTest::TearDown();
  }

  void Start(std::string_view level, std::string_view handGames) {
    // The stream is a temporary, so the file is closed and complete when this statement ends,
    // before the driver starts on the same folder. The values carry quotes of their own: La is
    // stored as a JSON string holding "La", quotes included.
    std::ofstream(_options.dataFolder / "remote-config.json") << fmt::format(
        R"({{"LevelOrder": "\"{}\"", "TutorialHandGames": "\"{}\"", "InterstitialShowGap": 600}})", level, handGames);
    _driver = std::make_unique<playtest::Driver>(playtest::Options{.data = _options.dataFolder}, Display::None);
    playtest::ReachPlay(*_driver);
  }

  template <class T>
  static T& InGame() {
    return *MiniGameSystemManager::CurrentMiniGameManager()->GetObject().GetAllInChildren<T>().at(0);
  }
  static ui::Rect& Hand() {
    return *Scene::Root().GetAllInChildren<UI::Overlays::TutorialHandOverlayUI>().at(0)->_handTransform;
  }
  // Activity is read through the whole hierarchy, so the hand also counts as hidden when a parent
  // is switched off.
  static bool IsHandShown() { return Hand().GetObject().IsActiveInHierarchy(); }
  /// How far the hand's fingertip is from where the game's camera shows that point, in screen units.
  static float HandFrom(Vec3 world) {
    const Camera& camera = *MiniGameSystemManager::CurrentMiniGameManager()->MiniGameCamera();
    return glm::distance(Hand().ScreenPosition(), Vec2(camera.WorldToScreen(world)));
  }

  std::unique_ptr<playtest::Driver> _driver;
};

TEST_F(HoldHintTest, TheFanShowsAHoldOverItselfThroughTapsAndSwipesUntilAHoldHasRunItUp) {
  Start("La", "L");
  const FC_FanBehaviour& fan = InGame<FC_FanBehaviour>();
  ASSERT_TRUE(_driver->WaitUntil(IsHandShown, 2));
  EXPECT_LT(HandFrom(fan.GetObject().Position()), 150);
  for (int tap = 0; tap < 3; ++tap) {
    _driver->Tap({540, 700});
    _driver->Wait(.4);
  }
  // A swipe follows the three taps. Visibility is checked only after two idle seconds, so the hand
  // may hide under a touch as long as it is back by then.
  _driver->Press({300, 800});
  _driver->MoveTo({800, 900}, .3);
  _driver->Lift();
  _driver->Wait(2);
  EXPECT_TRUE(IsHandShown());

  // The finger stays down until the hand goes, for at most eight seconds, and the speed is read
  // before lifting. The last wait proves that the hint does not return afterwards.
  _driver->Press({540, 700});
  ASSERT_TRUE(_driver->WaitUntil([] { return !IsHandShown(); }, 8));
  EXPECT_GT(fan.CurrentSpeed(), .5f * fan._maxAngularVelocity);
  _driver->Lift();
  _driver->Wait(2);
  EXPECT_FALSE(IsHandShown());
}

}  // namespace
