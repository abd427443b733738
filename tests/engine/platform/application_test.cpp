/*
 * Drives the application through start, background, shutdown and failure, and checks what a
 * component hears, what has reached the disk by then and how the window is fitted. Hooks and
 * callbacks append to one shared list, so a single comparison covers their order across all
 * sources.
 */
#include "engine/platform/application.h"

#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "engine/platform/disk.h"
#include "engine/platform/preferences.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> story;

class Witness : public Component {
  void OnCreate() override { story.push_back("create"); }
  void OnFocus(bool hasFocus) override { story.push_back(hasFocus ? "focus" : "blur"); }
  void OnPause(bool isPaused) override {
    story.push_back(fmt::format("{} at {}", isPaused ? "pause" : "resume", Time::UnscaledNow()));
    Preferences::SetString("last", story.back());
  }
  void OnQuit() override {
    story.push_back("quit");
    Preferences::SetString("last", "quit");
  }
};

class ApplicationTest : public testing_support::EngineTest {
 protected:
  // Leaves out the base's set-up, so that a test can change _options first and then start the
  // application itself.
  void SetUp() override {}
  // Reads the file itself rather than asking Preferences, which would also know values not yet
  // written.
  std::string SavedPreferences() const { return disk::Read(_options.dataFolder / "preferences.json").value_or(""); }
};

TEST_F(ApplicationTest, StartsInStagesPastAFailingHookAndSavesBeforeGoingAway) {
  // The hooks are listed out of order on purpose: they must run by stage, with the scene built
  // between before and after. The one that throws is logged, and the start goes on.
  Application::Start({.hooks = {{LoadStage::AfterSceneLoad, [] { story.push_back("after"); }},
                                {LoadStage::SubsystemRegistration, [] { throw std::runtime_error("broken"); }},
                                {LoadStage::BeforeSceneLoad, [] { story.push_back("before"); }}},
                      .buildScene = [](Object& root) { root.Add<Witness>(); }},
                     _options);
  EXPECT_THAT(TakeLogged(LogType::Exception), ElementsAre("broken"));

  Application::SetBackground(true);
  EXPECT_THAT(SavedPreferences(), HasSubstr("pause"));
  _clock.Advance(30);
  Application::SetBackground(false);
  Application::Shutdown();
  EXPECT_THAT(SavedPreferences(), HasSubstr("quit"));
  // Shutdown from the foreground goes through blur and pause before quit. The 30 comes from the
  // clock, which was advanced while in the background.
  EXPECT_THAT(story, ElementsAre("before", "create", "after", "blur", "pause at 0", "focus", "resume at 30", "blur",
                                 "pause at 30", "quit"));
}

TEST_F(ApplicationTest, WithoutADisplayItSaysSoAndFails) {
  unsetenv("SDL_VIDEODRIVER");
  setenv("DISPLAY", "none", 1);
  setenv("WAYLAND_DISPLAY", "none", 1);
  setenv("SDL_KMSDRM_DEVICE_INDEX", "99", 1);
  _options.display = Display::Window;
  testing::internal::CaptureStderr();
  EXPECT_NE(Application::Run({.title = "Game"}, _options), 0);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Game cannot start: No display"));
}

TEST_F(ApplicationTest, ExtremeWindowsAreLetterboxed) {
  _options.windowSize = {1600, 800};
  Launch();
  // The picture is 1600 - 2 * 500 = 600 wide and 800 high, a ratio of 3:4, and 1440 * 3 / 4 =
  // 1080. The narrow window gets 360 by 1000 - 2 * 80 = 840, a ratio of 3:7, and 2520 * 3 / 7 is
  // 1080 again.
  EXPECT_EQ(Screen::Height(), 1440);
  EXPECT_EQ(Screen::PixelOrigin(), IVec2(500, 0));
  Screen::FitToWindow({360, 1000});
  EXPECT_EQ(Screen::Height(), 2520);
  EXPECT_EQ(Screen::PixelOrigin(), IVec2(0, 80));
}

TEST_F(ApplicationTest, OnlyWebAddressesAreOpened) {
  Launch();
  const Tracked owner;
  Device::UrlOpened.Add(&owner, [](std::string_view url) { story.emplace_back(url); });
  for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.org/a b;c"}) Device::OpenUrl(url);
  EXPECT_THAT(story, ElementsAre("https://example.org/a b;c"));
}

}  // namespace
}  // namespace engine
