/*
 * Builds the no-connection popup: a dimmed dialog with a title, a pulsing badge that crosses out a
 * signal symbol drawn in code, and advice to the player. It gives the dialog's content to the
 * popup, which scales it, and returns the popup to the caller.
 */
#include "game/screens/scene_helpers.h"
#include "game/screens/screen_builders.h"

namespace UI {

using namespace engine;
using namespace art;

namespace {

void DrawSignal(Sketch& sketch) {
  const Vec2 source(100, 158);
  // Blue goes first and 16 wider, then white on top: the arcs are 40 wide under 24 and the dot has
  // radius 25 under 17, which leaves a blue rim of 8.
  for (const auto& [color, swell] : {std::pair(candy::kBlue.outline, 16.f), {kWhite, 0.f}}) {
    for (const float radius : {52.f, 100.f}) {
      sketch.Arc(source, radius, 225, 315).Stroke(color, 24 + swell);
    }
    sketch.Circle(source - Vec2(0, 4), 17 + swell / 2).Fill(color);
  }
}

}  // namespace

NoConnectionPopupUI& BuildNoConnectionPopup(Object& root) {
  auto& popup = AddKeyedScreen<NoConnectionPopupUI>(
      root, "NoConnectionPopup", Popups::Enums::PopupTypes::NoConnectionPopup, canvas_order::kNoConnection);
  const Dialog dialog(popup.GetObject());
  popup._backGroundInputBlocker = dialog.Dimmer();
  popup._popupParent = dialog.Content();

  Object& panel = AddPanel(dialog.Content(), "Panel", {.size = {860, 700}});
  AddPill(panel, "Title", candy::kRed, {.anchor = ui::kTop, .size = {660, 128}}, "No connection");
  Object& badge = AddCandy(panel, "Badge", candy::kBlue, {.position = {0, 80}, .size = Vec2(270)});
  ui::AddImage(badge, "Signal", ui::MakeSprite(Vec2(200), DrawSignal), {.position = {0, 8}});
  ui::AddImage(badge, "Slash", SlashSprite(200));
  Pulse(badge, .06f, 1.6f);
  ui::AddText(panel, "Advice", "Connect to the internet\nto keep on cleaning!", BodyText(62),
              {.position = {0, -190}, .size = {740, 180}});
  return popup;
}

}  // namespace UI
