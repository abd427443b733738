/*
 * Builds the settings popup: a dialog sheet with a title, a close button and one vibration row,
 * wired to `SettingsPopUp`. The component and the animator sit on the screen, which stays active,
 * while the sheet below it is switched on and off by the clips. The row's button takes the taps,
 * and the slider in it only displays the value.
 */
#include "game/screens/hud/vibration_icons.h"
#include "game/screens/scene_helpers.h"
#include "game/screens/screen_builders.h"

namespace UI {

using namespace engine;
using namespace art;

namespace {

// The knob's travel is also derived from this: width less height.
constexpr Vec2 kSwitchSize{200, 100};

/// White and grey, to be tinted.
void DrawGroove(Sketch& sketch) {
  // The radius of half the height makes the ends round. The white face is 190 by 84 with a radius
  // of 42, again half its height, and leaves a grey rim of 5 at the sides and of 11 and 5 above
  // and below.
  sketch.Box({0, 0}, kSwitchSize, kSwitchSize.y / 2).Fill(Rgb(0xB4B4C4));
  sketch.Box({5, 11}, kSwitchSize - Vec2(10, 16), kSwitchSize.y / 2 - 8).Fill(kWhite);
}

void AddVibrationRow(SettingsPopUp& settings, Object& panel) {
  constexpr float kRow = -28;
  const VibrationIcons icons = AddVibrationIcons(panel, {.position = {-290, kRow + 4}, .size = Vec2(112)});
  settings._vibrateOn = icons.on;
  settings._vibrateOff = icons.off;
  ui::AddText(panel, "Caption", "Vibration", BodyText(76), {.position = {-50, kRow}, .size = {340, 100}});

  ui::Button& button = AddBareButton(panel, "VibrationSwitch", {.position = {250, kRow}, .size = kSwitchSize});
  button.Clicked.Add(&settings, &SettingsPopUp::OnVibrationClicked);
  settings._vibrationImage = ui::AddImage(BodyOf(button), "Groove", ui::MakeSprite(kSwitchSize, DrawGroove));
  settings._onColor = Rgb(0x62DB2C);
  settings._offColor = Rgb(0xB9C2E8);

  auto& slider = ui::AddRect(BodyOf(button), "Slider", {}).Add<ui::Slider>();
  slider.GetObject().Add<ui::Group>()._blocksTouches = false;  // they belong to the button
  // The track is 200 - 100 = 100 long, so the knob's centre stops 50 short of either end of the
  // groove. Half the knob is 46, which leaves a gap of 4.
  Object& track = ui::AddRect(slider.GetObject(), "Track", {.size = {kSwitchSize.x - kSwitchSize.y, 0}});
  slider._track = track.Get<ui::Rect>();
  slider._handle = AddCandy(track, "Knob", candy::kCream, {.position = {0, 6}, .size = Vec2(92)}).Get<ui::Rect>();
  settings._vibrationSlider = slider;
}

}  // namespace

SettingsPopUp& BuildSettings(Object& root) {
  Object& screen = AddScreen(root, "SettingsPopup", canvas_order::kSettings).SetActive(true);
  auto& settings = screen.Add<SettingsPopUp>();
  // Starts hidden, and "Enter" switches it on. The component must not sit on the sheet, or it
  // would be off along with it.
  Object& sheet = ui::AddRect(screen, "Sheet").SetActive(false);
  settings._sheet = sheet;
  const Dialog dialog(sheet);

  Object& panel = AddPanel(dialog.Content(), "Panel", {.size = {860, 400}});
  AddPill(panel, "Title", candy::kGold, {.anchor = ui::kTop, .size = {480, 128}}, "Settings");
  settings._closeButton = AddIconButton(panel, "CloseSettings", candy::kRed,
                                        {.anchor = ui::kTopRight, .position = {-30, -14}}, Icon::Close);
  AddVibrationRow(settings, panel);

  // The resting place is read before any clip has moved the content, and both clips share it:
  // "Enter" drops in from 500 units above and "Exit" goes back up there.
  const Vec3 home = dialog.Content().LocalPosition();
  const Vec3 above = home + kUp * 500.f;
  // The state names are the ones that `SettingsPopUp` plays and compares. "Exit" switches the
  // sheet off only at `kClosingSeconds`, so that the closing animation can be seen.
  settings._animator = AddUnscaledAnimator(screen)
                           .AddState("Enter", dialog.Opening()
                                                  .Active(sheet, {{0, true}})
                                                  .Position(dialog.Content(), {{0, above}, {.4f, home, Ease::OutBack}}))
                           .AddState("Exit", dialog.Closing()
                                                 .Active(sheet, {{Dialog::kClosingSeconds, false}})
                                                 .Position(dialog.Content(), {{0, home}, {.22f, above, Ease::InBack}}));
  return settings;
}

}  // namespace UI
