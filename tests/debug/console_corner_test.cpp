// The console's corner square in the whole game, on a device that may see the console: the HUD's Settings button
// beside it takes its own taps, and the square takes the rest.
#include <gtest/gtest.h>

#include "debug/console/in_game_console.h"
#include "debug/views/console_view.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/prompts.h"

namespace {

using namespace engine;
using namespace com::Zembrix::InGameConsole;
using ViewElements::InGameConsoleView;

class ConsoleCornerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {}  // the driver starts the game
};

TEST_F(ConsoleCornerTest, TheSquareAndTheSettingsButtonEachTakeATap) {
  playtest::Driver driver(playtest::Options{.data = _options.dataFolder}, Display::None);
  InGameConsole::Admit();
  playtest::ReachPlay(driver);
  ASSERT_TRUE(driver.WaitUntil([] { return InGameConsoleView::Instance(); }, 5));

  playtest::TapControl(driver, "Settings");
  EXPECT_TRUE(driver.WaitUntil([] { return playtest::FindControl("CloseSettings").has_value(); }, 2));
  playtest::TapControl(driver, "CloseSettings");

  playtest::TapControl(driver, "~_switchingButton");
  EXPECT_EQ(InGameConsoleView::Instance()->ActivePanel(), ViewElements::ActivePanelTypes::Logs);
}

}  // namespace
