/*
 * Plays fingers and keys against the interface controls and checks their values and the events
 * they raise. Most tests build a control on a canvas, press, move and lift at screen points or tap
 * by label, then compare what was heard with an exact list, so a missing or extra event fails too.
 * Points are in a 1080 by 1920 screen with y growing upwards.
 */
#include <gmock/gmock.h>
#include <imgui.h>

#include "engine/ui/alert.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using namespace engine;
using namespace engine::ui;
using testing::ElementsAre;
using UiControls = testing_support::UiTest;

// The centre of the screen, where a control that is centred or fills its parent can be touched.
const Vec2 kMiddle(540, 960);

TEST_F(UiControls, AScrollViewTakesADragFromAButtonAndGlidesWhileTimeStands) {
  Time::SetScale(0);
  ScrollView& view = AddScrollView(AddCanvas(), "List", {.size = {600, 600}});
  view._content->_size.y = 1000;
  Button& button = AddPlainButton(view._content->GetObject(), "Row", "Row", kFill);
  std::vector<std::string> heard;
  button.Clicked.Add(&button, [&] { heard.push_back("click"); });
  button.PressedChanged.Add(&button, [&](bool isDown) { heard.push_back(isDown ? "down" : "up"); });

  Tap(kMiddle);
  Press(kMiddle);
  for (int step = 1; step <= 6; ++step) MoveFinger(kMiddle + Vec2(0, 40 * step));
  // The finger moved 6 * 40 = 240, but the first 40 went into recognising the drag.
  EXPECT_NEAR(view.Offset(), 200, .01f);
  Lift();
  RunSeconds(2);
  // The glide stops at the end of the list: 1000 of content less 600 of view.
  EXPECT_EQ(view.Offset(), 400);
  // The second press ends in "up" without "click", because the view took the finger over.
  EXPECT_THAT(heard, ElementsAre("down", "up", "click", "down", "up"));
}

// A finger that went down while the button was out of play, as one aimed at what was there before, does not click it
// when it lifts, though the button has come into play meanwhile.
TEST_F(UiControls, AButtonClicksOnlyForAPressThatItTook) {
  Button& button = AddPlainButton(AddCanvas(), "Buy", "Buy", kFill);
  int clicks = 0;
  button.Clicked.Add(&button, [&] { ++clicks; });
  button._isInteractable = false;
  Press(kMiddle);
  button._isInteractable = true;
  Lift();
  EXPECT_EQ(clicks, 0);
  // An ordinary tap shows that the refused press left nothing behind to block the button.
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiControls, AnInputFieldFiltersEditsAndReportsTheEndOnce) {
  InputField& field = AddInputField(AddCanvas(), "Field", "Number");
  field._content = InputField::Content::Decimal;
  std::vector<std::string> ended;
  field.EditEnded.Add(&field, [&](const std::string& text) { ended.push_back(text); });

  Tap(kMiddle);
  // The letter, the second point and the inner minus are refused, which leaves -12.50.
  Input::FeedText("-1x2.5.-0");
  // Left and Backspace remove the 5, giving -12.0; Backspace at the very start removes nothing.
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace}) Input::FeedKey(key);
  // Refused, since a digit may not stand before the minus.
  Input::FeedText("7");
  RunFrames();
  Tap({10, 10});
  // The tap outside has ended the edit, so this text goes nowhere.
  Input::FeedText("9");
  RunFrames();

  Tap(kMiddle);
  Input::FeedText("8");
  // Escape drops the 8 and reports the earlier text, which is the second entry.
  Input::FeedKey(Key::Escape);
  RunFrames();
  EXPECT_THAT(ended, ElementsAre("-12.0", "-12.0"));
}

TEST_F(UiControls, ADropdownEscapesItsClipAndClosesOnAChoiceOrATouchOutside) {
  Object& window = AddRect(AddCanvas(), "Window", {kBottom, {0, 60}, {480, 96}}).Add<Clipper>().GetObject();
  Dropdown& dropdown = AddDropdown(window, "Level", {"Low", "Middle", "High"});
  TapLabel("Low");
  // Tapping by label demands a reachable control, so this fails if the window's clip cuts the open
  // list off.
  TapLabel("High");
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_FALSE(dropdown.IsOpen());

  // The closed dropdown now shows its choice, so this tap opens it again.
  TapLabel("High");
  Tap(kMiddle);
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(UiControls, SliderAndJoystickFollowTheFingerWithinTheirLimits) {
  Object& canvas = AddCanvas();
  Joystick& stick = AddRect(canvas, "Stick").Add<Joystick>();
  stick._base = AddRect(stick.GetObject(), "Base", {}).Get<Rect>();
  Slider& slider = AddSlider(canvas, "Slider");
  slider._max = 10;
  slider._isWhole = true;

  // Slightly past the middle of 0 to 10, which rounds to the whole 5.
  Press(kMiddle + Vec2(5, 0));
  EXPECT_EQ(slider.Value(), 5);
  // Far below the slider, yet the finger that pressed it keeps hold of it.
  MoveFinger({1070, 0});
  EXPECT_EQ(slider.Value(), 10);

  // A second finger works the stick while the first is still down. The base jumps to the touch, so
  // the direction starts at zero.
  Press({200, 300}, 1);
  EXPECT_EQ(stick.Direction(), Vec2(0));
  MoveFinger({200, 900}, 1);
  EXPECT_NEAR(stick.Vertical(), 1, 1e-4f);
  // Switched off with the finger still down, the stick must let go and send its base home.
  stick.GetObject().SetActive(false);
  EXPECT_EQ(stick.Direction(), Vec2(0));
  EXPECT_EQ(stick._base->ScreenPosition(), kMiddle);
}

TEST_F(UiControls, ADraggedJoystickLeansBackAsSoonAsTheFingerTurns) {
  Object& canvas = AddCanvas();
  Joystick& stick = AddRect(canvas, "Stick").Add<Joystick>();
  stick._base = AddRect(stick.GetObject(), "Base", {}).Get<Rect>();
  stick._isDragged = true;

  Press({200, 300});
  MoveFinger({200, 900});  // far past the radius: the base follows up to it
  EXPECT_NEAR(stick.Vertical(), 1, 1e-4f);
  EXPECT_NEAR(stick._base->ScreenPosition().y, 900 - stick._radius, 1e-3f);
  MoveFinger({200, 900 - 1.5f * stick._radius});  // a short way back already leans down
  // The base stands at 900 less one radius, so the finger is half a radius below it.
  EXPECT_NEAR(stick.Vertical(), -.5f, 1e-4f);
  Lift();
  EXPECT_EQ(stick._base->ScreenPosition(), kMiddle);
}

TEST_F(UiControls, AlertsQueueBlockTheGameAndKeepTheirButtonsOnScreen) {
  std::vector<std::string> heard;
  Button& game = AddPlainButton(AddCanvas(), "Game", "Game", kFill);
  game.Clicked.Add(&game, [&] { heard.push_back("game"); });
  // Text far too long for the screen, to show that the buttons stay within reach all the same.
  Alert::Show("Long", std::string(5000, 'w'), {{"No"}, {"Yes", [&] { heard.push_back("yes"); }}});
  // Tells whether the alert is already gone when its dismissal is reported.
  Alert::Show("Next", "", {{"OK"}}, [&] { heard.push_back(Alert::IsShowing() ? "still open" : "dismissed"); });

  // Lands on the game button, which fills the screen, but the alert keeps the touch from it.
  Tap({10, 10});
  TapLabel("Yes");
  Input::FeedKey(Key::Escape);
  RunFrames();
  TapLabel("Game");
  EXPECT_THAT(heard, ElementsAre("yes", "dismissed", "game"));
}

class CornerWindow : public ImmediateGui {
 public:
  int _clicks = 0;
  bool _throws = false;

 private:
  void OnGui() override {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({400, 300});
    ImGui::Begin("Corner", nullptr, ImGuiWindowFlags_NoDecoration);
    // Throws once, between Begin and End, so this frame leaves its window unfinished and the
    // following ones must still work.
    if (std::exchange(_throws, false)) throw std::runtime_error("in a window");
    _clicks += ImGui::Button("Press", {300, 200});
    ImGui::End();
  }
};

TEST_F(UiControls, ImmediateGuiTakesTouchesOnlyOverItsWindowsAndLeavesNothingBehind) {
  CornerWindow& gui = Scene::Root().AddChild("Gui").Add<CornerWindow>();
  gui._throws = true;
  RunFrames(3);
  EXPECT_THAT(TakeLogged(LogType::Exception), testing::SizeIs(1));
  // 1800 upwards is 120 from the top, which is inside the button.
  Tap({150, 1800});
  EXPECT_EQ(gui._clicks, 1);
  EXPECT_EQ(System::HitTest(kMiddle), nullptr);

  gui.SetEnabled(false);
  RunFrames();
  EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
  EXPECT_EQ(System::HitTest({150, 1800}), nullptr);
}

}  // namespace
