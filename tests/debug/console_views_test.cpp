/*
 * Drives the console's panels, the level jump tools, the frame rate read-outs and the field
 * editors through real interface objects. The console tests start with an admitted device and then
 * tap, type and scroll, running frames so that the views catch up before anything is checked. The
 * quality tests advance a simulated clock at a chosen frame rate and compare the rendered width
 * with the screen's. The editor tests build a single row without the rest of the console and press
 * its buttons directly. Controls are mostly found by object name or caption, so renaming one in
 * the views breaks the lookups here.
 */
#include <gmock/gmock.h>

#include <map>

#include "debug/cheats/cheat_panels.h"
#include "debug/cheats/diagnostic_overlays.h"
#include "debug/console/in_game_console.h"
#include "debug/start_up.h"
#include "debug/views/commands_panel.h"
#include "debug/views/console_view.h"
#include "debug/views/logs_panel.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/screen_fitting/resolution_optimizer.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace com::Zembrix::InGameConsole;
using namespace com::Zembrix::InGameConsole::ViewElements;
using testing::ElementsAre;

// The object needs a `ui::Rect`, since the result of the lookup is used unchecked.
Vec2 CentreOf(const Object& object) { return object.Get<ui::Rect>()->ScreenArea().Center(); }

// Searches depth first, each match before those inside it, and leaves out `under` itself. Callers
// rely on that order when they take `back()` as the last control laid out.
std::vector<Object*> Named(const Object& under, std::string_view name) {
  std::vector<Object*> found;
  for (Object* child : under.Children()) {
    if (child->Name() == name) found.push_back(child);
    std::ranges::copy(Named(*child, name), std::back_inserter(found));
  }
  return found;
}

/// A console that has let this device in, with its views built.
class ConsoleViewsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    InGameConsole::InGameConsoleInit();
    // Logged ahead of admission so that a later test can tell whether the panel also lists entries
    // older than itself.
    for (int i = 0; i < 3; ++i) Log::Info("early {}", i);  // before the views exist
    InGameConsole::Admit();
    InGameConsole::WaitForAppends();
    RunFrames(3);
    ASSERT_NE(InGameConsoleView::Instance(), nullptr);
  }

  InGameConsoleView& View() { return *InGameConsoleView::Instance(); }
  void TapCorner() { Tap(CentreOf(View().SwitchingButton()->GetObject())); }

  void AddEntries(int count) {
    for (int i = 0; i < count; ++i) Log::Info("entry {}", i);
    // The entries have to be in the buffer before the frames run, or the views could refresh
    // without them.
    InGameConsole::WaitForAppends();
    RunFrames(2);
  }

  /// Until the build routine has made the last command's controls.
  void BuildCommands() {
    // The panel is built over several frames. 21 is the number of declared commands, one block
    // each, and the last block exists before its controls do, so the wait also looks for a row
    // inside it.
    ASSERT_TRUE(RunUntilInRealTime([] {
      const auto* panel = InGameConsoleCommandsPanel::Instance();
      return panel && Named(panel->Content().GetObject(), "~commandPanelVContainer").size() == 21 &&
             !Named(*Named(panel->Content().GetObject(), "~commandPanelVContainer").back(), "~commandPanelHContainer")
                  .empty();
    }));
    RunFrames(2);
  }

  // Returns the first block whose leading text starts with the label, so a label that is the
  // prefix of an earlier one would find the wrong block. It needs `BuildCommands` first and throws
  // when nothing matches, so a typo doesn't end in a null access.
  Object& Block(std::string_view label) {
    for (Object* block :
         Named(InGameConsoleCommandsPanel::Instance()->Content().GetObject(), "~commandPanelVContainer")) {
      if (block->GetInChildren<ui::Text>()->_text.starts_with(label)) return *block;
    }
    throw std::out_of_range(std::string(label));
  }
};

TEST_F(ConsoleViewsTest, TheCornerCyclesNoPanelLogsAndCommands) {
  auto shown = [] {
    return std::pair(InGameConsoleLogsPanel::Instance()->GetObject().IsActive(),
                     InGameConsoleCommandsPanel::Instance()->GetObject().IsActive());
  };
  EXPECT_EQ(shown(), std::pair(false, false));
  TapCorner();
  EXPECT_EQ(shown(), std::pair(true, false));
  TapCorner();
  EXPECT_EQ(shown(), std::pair(false, true));
  TapCorner();
  EXPECT_EQ(shown(), std::pair(false, false));
  EXPECT_EQ(View().ActivePanel(), ActivePanelTypes::None);
}

TEST_F(ConsoleViewsTest, OnlyRowsNearTheWindowExistAndTheyAreRecycled) {
  TapCorner();
  InGameConsoleLogsPanel& panel = *InGameConsoleLogsPanel::Instance();
  const float row = InGameConsoleLogItem::LOG_ITEM_HEIGHT * ConsoleUnit();
  const float window = panel.LogItemsScrollView().GetObject().Get<ui::Rect>()->Size().y;
  // The number of rows that fit in the window plus a margin of 64 console units above and below
  // it, rounded up. The check below allows one more, because a row may be cut by both edges.
  const int windowRows = static_cast<int>(std::ceil((window + 2 * 64 * ConsoleUnit()) / row));

  auto indices = [&] {
    std::vector<int> shown;
    for (const LogItemPtr& item : panel.VisibleLogs()) shown.push_back(item->CurrentLogIndex);
    return shown;
  };
  ASSERT_GE(indices().size(), 3u);
  EXPECT_EQ(indices().front(), 0) << "Entries from before the panel are listed";

  // More than the buffer of 200 can hold, so it is full from here on and far longer than the
  // window.
  AddEntries(300);
  const std::vector<int> atTop = indices();
  EXPECT_EQ(atTop.front(), 0);
  EXPECT_LE(static_cast<int>(atTop.size()), windowRows + 1);
  EXPECT_EQ(atTop.back() - atTop.front() + 1, static_cast<int>(atTop.size())) << "contiguous";
  for (const LogItemPtr& item : panel.VisibleLogs()) {
    // Rows are placed by index, downward from the top: index 3 sits at minus three row heights,
    // whichever recycled object shows it.
    EXPECT_FLOAT_EQ(item->Behaviour().GetObject().LocalPosition().y, -row * static_cast<float>(item->CurrentLogIndex));
  }

  panel.LogItemsScrollView().SetOffset(20 * row);
  RunFrames(2);
  const std::vector<int> scrolled = indices();
  EXPECT_GT(scrolled.front(), atTop.front());
  EXPECT_GT(scrolled.back(), atTop.back());
  EXPECT_LE(scrolled.size(), atTop.size() + 1);
  // Counts the row objects in the tree, not just those listed as visible, so rows created anew on
  // scrolling would show up here.
  const size_t made = Named(panel.LogItemsScrollView().GetObject(), "~LogItem").size();
  EXPECT_LE(made, atTop.size() + 1) << "Rows that left the window are reused";

  // The buffer is full now, so a new entry shifts what the rows show.
  const std::string before = panel.VisibleLogs().front()->Behaviour().LogText->_text;
  AddEntries(1);
  // The row keeps its index while the oldest entry leaves, so the same index now stands for the
  // following entry.
  EXPECT_NE(panel.VisibleLogs().front()->Behaviour().LogText->_text, before);
}

TEST_F(ConsoleViewsTest, ATappedRowShowsItsMessageAndAnExceptionTurnsTheCornerMagenta) {
  Log::Write(LogType::Error, "broken pipe", "at the sink");
  InGameConsole::WaitForAppends();
  RunFrames(2);
  TapCorner();
  const auto& rows = InGameConsoleLogsPanel::Instance()->VisibleLogs();
  // Compares the text of each row through the projection; the rows themselves hold pointers to the
  // items.
  const auto error =
      std::ranges::find(rows, "broken pipe", [](const LogItemPtr& row) { return row->Behaviour().LogText->_text; });
  ASSERT_NE(error, rows.end());
  Tap(CentreOf((*error)->Behaviour().GetObject()));
  const ui::Text& detail = InGameConsoleLogsPanel::Instance()->DetailsText();
  // The message comes first in bold and the stack text follows in a smaller size. The size number
  // is left open because the test does not depend on it.
  EXPECT_THAT(detail._text, testing::StartsWith("<b>broken pipe</b>\n<size="));
  EXPECT_THAT(detail._text, testing::EndsWith(">at the sink</size>"));
  EXPECT_EQ(detail._color, InGameConsoleLogsPanel::_colorMapping[0]);

  // From the logs panel two taps are needed: the first opens the commands, the second closes
  // everything.
  TapCorner();
  TapCorner();  // no panel open
  Log::Write(LogType::Exception, "boom");
  RunFrames(2);
  EXPECT_EQ(View().SwitchingButton()->GetObject().Get<ui::Image>()->_color, InGameConsoleView::kExceptionColor);
  TakeLogged(LogType::Exception);
}

TEST_F(ConsoleViewsTest, CommandsAreBuiltInAlternatingBlocksAndCallThroughTheirEditors) {
  (void)debug::ConsoleStartupHooks();
  BuildCommands();
  EXPECT_EQ(Block("Set Tracking Log Types").Get<ui::Image>()->_color,
            InGameConsoleCommandsPanel::_containerEvenBGColor);
  EXPECT_EQ(Block("Set Buffered Log Count").Get<ui::Image>()->_color, InGameConsoleCommandsPanel::_containerOddBGColor);
  // The shading runs on across groups instead of restarting. Counting from zero, this is command
  // 3, the first of the second group, and it is odd; restarting would have made it even.
  EXPECT_EQ(Block("Incr Res").Get<ui::Image>()->_color, InGameConsoleCommandsPanel::_containerOddBGColor);

  std::vector<std::string> captions;
  for (Object* button : Named(Block("Set Tracking Log Types"), "~commandPanelButton")) {
    captions.push_back(button->GetInChildren<ui::Text>()->_text);
  }
  // Five switches showing the default of each flag, then the button that makes the call.
  EXPECT_THAT(captions, ElementsAre("False", "False", "False", "False", "True", "Call"));

  // Typed into the field, as a tester does.
  TapCorner();
  // The second tap brings up the commands panel, whose controls have to be showing before they can
  // be tapped.
  TapCorner();
  Object& count = Block("Set Buffered Log Count");
  auto* field = count.GetInChildren<ui::InputField>();
  // The call button is the last one in its block, after any switches that belong to parameters.
  Object& call = *Named(count, "~commandPanelButton").back();
  InGameConsoleConfig::SetStopAfterAnyException(false);  // or the failure below would end capture

  Tap(CentreOf(call));  // empty: fails, and calls nothing
  EXPECT_EQ(TakeLogged(LogType::Exception).size(), 1u);
  Tap(CentreOf(field->GetObject()));
  ASSERT_TRUE(field->IsEditing());
  Input::FeedText("1x");  // the field takes digits only
  RunFrames();
  Input::FeedKey(Key::Enter);
  RunFrames();
  EXPECT_EQ(field->Value(), "1");
  Tap(CentreOf(call));
  AddEntries(3);
  // The typed limit of 1 reached the buffer: of the three entries added, just the newest is left.
  EXPECT_EQ(InGameConsole::LogCount(), 1);
}

TEST_F(ConsoleViewsTest, TheLiveOpsSwitchBindsThePanelsOnce) {
  debug::AddDebugTools(Scene::Root());
  RunFrames(2);
  int requests = 0;
  GameManager::OnOpenLevel.Add(&Tracked::Process(), [&](int level) {
    // The field takes the level as a player counts it, from one, while the event carries an index
    // from zero: "5" requests 4.
    EXPECT_EQ(level, 4);
    ++requests;
  });
  InGame_Controller::SetAreLevelJumpButtonsEnabled(true);
  // Switching on twice must not bind the buttons twice, or the single tap below would count two
  // requests.
  InGame_Controller::SetAreLevelJumpButtonsEnabled(true);
  RunFrames(2);
  EXPECT_TRUE(InGame_Controller::AreLevelJumpButtonsEnabled());

  auto& jumps = *Scene::Root().GetInChildren<Glimwash_OpenLevel>();
  jumps.InputLevel->SetValue("5");
  Tap(CentreOf(jumps.BtnSetLevel->GetObject()));
  EXPECT_EQ(requests, 1);
  jumps.InputLevel->SetValue("five");
  // Text that is not a number requests nothing and stays in the field.
  Tap(CentreOf(jumps.BtnSetLevel->GetObject()));
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(jumps.InputLevel->Value(), "five");
  Tap(CentreOf(jumps.BtnLastLevel->GetObject()));  // no level session: nothing
  Tap(CentreOf(jumps.BtnNextLevel->GetObject()));  // no mini-game: nothing
  EXPECT_EQ(requests, 1);

  InGame_Controller::SetAreLevelJumpButtonsEnabled(false);
  RunFrames();
  EXPECT_FALSE(jumps.ButtonContainer->IsActive());
}

}  // namespace

namespace {

class ReadOutsTest : public testing_support::EngineTest {};

TEST_F(ReadOutsTest, FrameRatesCountRealFramesWhileTheGameIsPaused) {
  EXPECT_EQ(Utilities::FPSDisplay::FrameLine(.02f), "20.0 ms (50 fps)");
  Object& object = Scene::Root().AddChild("fps");
  auto& text = ui::AddText(object, "figure", "", {});
  auto& display = text.GetObject().Add<FPSDisplay>();
  // With the game's time stopped, a read-out based on scaled time would have nothing to measure;
  // 60 frames a second are still reported as 1000 / 60 = 16.7 ms.
  Time::SetScale(0);
  RunSeconds(.6);
  EXPECT_EQ(text._text, "60.00 FPS (16.7 ms)");
  EXPECT_NEAR(display.CurrentFPS(), 60, .01);
}

class QualityLevelTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    Scene::Root().AddChild("Optimizer").Add<Utilities::ResolutionOptimizer>();
    Scene::Root().AddChild("ReadOut").Add<Utilities::FPSDisplay>();
  }

  // Advances the simulated clock by one frame's length before each frame, so nothing waits in real
  // time. At 20 frames a second, 7.9 seconds are 158 frames.
  void Play(double framesPerSecond, double seconds) {
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
      _clock.Advance(1 / framesPerSecond);
      Application::RunFrame(false);
    }
  }

  // 1 means full resolution and .5 means half the screen's width.
  static float Share() {
    return static_cast<float>(Graphics::Resolution().x) / static_cast<float>(Screen::PixelSize().x);
  }
};

TEST_F(QualityLevelTest, ASlowStartTakesTheLowestQualityAfterEightSeconds) {
  Play(20, 7.9);
  EXPECT_EQ(Share(), 1);
  // Brings the total to 8.1 seconds, just past the moment at which the rate is judged.
  Play(20, .2);
  EXPECT_NEAR(Share(), .5f, .01f) << "the least share that the optimiser takes";
  Managers::LevelManager::LevelSessionStarted();
  Play(60, 3);
  Managers::LevelManager::LevelSessionCompleted({true, false});
  Managers::LevelManager::LevelSessionStarted();
  EXPECT_NEAR(Share(), .5f, .01f) << "a fast level after it raises nothing";
}

TEST_F(QualityLevelTest, TheRateAtEightSecondsDecidesOnceAndForAll) {
  Play(30, 8.1);
  // The check at eight seconds saw 30 frames a second and lowered nothing, so this much slower
  // stretch comes too late to matter.
  Play(10, 10);
  EXPECT_EQ(Share(), 1);
  Time::SetScale(0);
  auto& late = Scene::Root().AddChild("LateReadOut").Add<Utilities::FPSDisplay>();
  Play(10, 10);
  EXPECT_EQ(Share(), 1) << "the wait is on game time";
  Time::SetScale(1);
  // Game time runs again, so the late read-out reaches its own eight seconds here, at 10 frames a
  // second, and lowers the resolution.
  Play(10, 8.1);
  EXPECT_NEAR(Share(), .5f, .01f) << "each read-out checks once, from its own first frame";
  late.GetObject().Destroy();
}

}  // namespace

namespace {

// Static, as the field bindings need, so values written by a test stay until something else writes
// them.
struct Tunables {
  static inline double speed = 1.5;
  static inline bool isOn = false;
};

class FieldEditorTest : public testing_support::EngineTest {
 protected:
  /// A row with the editor of that field, and its buttons by caption.
  std::map<std::string, ui::Button*> Row(const Declaration& declaration) {
    Object& canvas = Scene::Root().AddChild("canvas");
    canvas.Add<ui::Canvas>();
    Object& row = InGameConsoleCommandsPanel::CreateHorizontalContainerLayoutGroup(canvas, 96, ui::Align::Start);
    InGameConsoleCommandsPanel::HandleField(std::get<FieldMember>(declaration.describe()), row);
    _input = row.GetInChildren<ui::InputField>();
    std::map<std::string, ui::Button*> buttons;
    for (Object* button : Named(row, "~commandPanelButton")) {
      // The key is the caption at the time of building. A switch filed under "False" keeps that
      // key after it is flipped.
      buttons[button->GetInChildren<ui::Text>()->_text] = button->Get<ui::Button>();
    }
    RunFrames();
    return buttons;
  }

  // Refers to the row built last; each call to `Row` replaces it.
  ui::InputField* _input = nullptr;
};

TEST_F(FieldEditorTest, SetWritesWhatIsShownAndFetchShowsTheFieldAgain) {
  auto buttons = Row(Field<&Tunables::speed>("Speed", "g"));
  ASSERT_NE(_input, nullptr);
  EXPECT_EQ(_input->Value(), "1.5");
  _input->SetValue("2,5");
  buttons.at("Set")->Clicked();
  EXPECT_EQ(Tunables::speed, 2.5);
  // Changed behind the editor's back: the row goes on showing the old text until Fetch reads the
  // field again.
  Tunables::speed = 4;
  buttons.at("Fetch")->Clicked();
  EXPECT_EQ(_input->Value(), "4");

  auto flags = Row(Field<&Tunables::isOn>("On", "g"));
  ASSERT_TRUE(flags.contains("False"));
  flags.at("False")->Clicked();  // flips what is shown, and writes nothing yet
  EXPECT_FALSE(Tunables::isOn);
  flags.at("Set")->Clicked();
  EXPECT_TRUE(Tunables::isOn);
}

}  // namespace
