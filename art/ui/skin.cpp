/*
 * Builds the skin's widgets from plain rectangles, images and texts. A button is two objects deep:
 * a root that takes the touches, and below it a body of the drawn size that squashes and carries
 * face, label and icon. Faces are sprites made for an exact size, so a default for a zero size has
 * to be filled in before any face is requested. Panels and trays use nine-slice sprites instead,
 * which can follow a stretching rectangle.
 */
#include "art/ui/skin.h"

#include "art/ui/skin_sprites.h"

namespace art {

using namespace engine;

namespace {

/// Sinks under a finger and springs back, also while time is stopped.
class Squash : public Component {
 public:
  void OnPressedChanged(bool isPressed) {
    // The running tween is stopped first. On a quick tap the press and release tweens would
    // otherwise both drive the scale.
    _motion.Cancel();
    _motion = isPressed ? tween::Scale(GetObject(), {.95f, .86f, 1}, .06f).Ease(Ease::OutQuad)
                        : tween::Scale(GetObject(), Vec3(1), .45f).Ease(Ease::OutElastic);
    _motion.Unscaled();
  }

 private:
  Tween _motion;
};

// Faces up to 130 high get fully round ends, taller ones a corner of .37 of their height: 200 high
// gives 74. kPill is infinite, and CandySprite cuts it down to half the shorter side.
float ButtonRadius(Vec2 size) { return size.y > 130 ? size.y * .37f : kPill; }

// `leftInset` keeps room free on the left, for a coin or an icon. The room shrinks by the whole
// inset and moves right by half of it, so the right margin stays put. On a 400 x 100 face with an
// inset of 84, the room is 271 wide and centred at 42: 22.5 stay free on the right and 106.5 on
// the left.
ui::Text& AddLabel(Object& face, std::string text, const Candy& candy, Vec2 faceSize, float leftInset = 0) {
  ui::TextStyle style = Headline(faceSize.y * .66f, candy.outline);
  style.shrinksToFit = true;
  const Vec2 room(faceSize.x - faceSize.y * .45f - leftInset, faceSize.y);
  return ui::AddText(face, "Label", std::move(text), style, {.position = {leftInset / 2, 0}, .size = room});
}

ui::Button& AddCandyButton(Object& parent, std::string name, const Candy& candy, const ui::Place& place) {
  ui::Button& button = AddBareButton(parent, std::move(name), place);
  // The face is drawn for the size asked for, not for the root's, which may have been enlarged for
  // touches.
  ui::AddImage(BodyOf(button), "Face", CandySprite(candy, place.size, ButtonRadius(place.size)));
  return button;
}

Object& AddSliced(Object& parent, std::string name, const ui::Place& place, ui::SpritePtr sprite) {
  Object& root = ui::AddRect(parent, std::move(name), place);
  // The image is 40 larger than the root on each side, as the sprite keeps that margin around its
  // face. The face itself then covers the root exactly.
  ui::AddImage(root, "Face", std::move(sprite), {.anchor = ui::kStretch, .size = Vec2(2 * kSlicedMargin)});
  return root;
}

}  // namespace

ui::TextStyle Headline(float size, Color outline) {
  return {.size = size, .outline = .1f, .outlineColor = outline, .drop = .084f};
}

ui::TextStyle BodyText(float size) { return {.size = size, .color = kNavy, .wraps = true}; }

Object& AddCandy(Object& parent, std::string name, const Candy& candy, const ui::Place& place, float cornerRadius) {
  Object& root = ui::AddRect(parent, std::move(name), place);
  ui::AddImage(root, "Face", CandySprite(candy, place.size, cornerRadius));
  return root;
}

ui::Text& AddPill(Object& parent, std::string name, const Candy& candy, const ui::Place& place, std::string text) {
  return AddLabel(AddCandy(parent, std::move(name), candy, place), std::move(text), candy, place.size);
}

ui::Text& AddCoinPill(Object& parent, std::string name, ui::Place place) {
  // Must come before the height is read, since coin, label and face are all derived from it.
  if (place.size == Vec2(0)) place.size = {224, 84};
  const float height = place.size.y;
  Object& pill = AddCandy(parent, std::move(name), candy::kBlue, place);
  ui::Text& amount = AddLabel(pill, "0", candy::kBlue, place.size, height * .68f);
  // The coin is requested larger than the pill, about 100 for a height of 84, and sits some 20 in
  // from the left edge, so it sticks out of the pill.
  ui::AddImage(pill, "Coin", CoinSprite(height * 1.19f), {.anchor = ui::kLeftEdge, .position = {height * .24f, -2}});
  return amount;
}

ui::Button& AddBareButton(Object& parent, std::string name, const ui::Place& place) {
  ui::Place touchable = place;
  // Width and height are raised separately: a 200 x 84 button takes touches in 200 x 120.
  touchable.size = glm::max(place.size, kLeastTouchSize);
  Object& root = ui::AddRect(parent, std::move(name), touchable);
  auto& button = root.Add<ui::Button>();
  // The body has to be the root's first child, since BodyOf finds it by that position. Squash sits
  // on the body and scales only that, so the touch area keeps its size during a press.
  button.PressedChanged.Add(&ui::AddRect(root, "Body", {.size = place.size}).Add<Squash>(), &Squash::OnPressedChanged);
  return button;
}

// Only for buttons that come from AddBareButton, directly or through the other functions here. A
// child inserted before the body would be returned in its place.
Object& BodyOf(const ui::Button& button) { return button.GetObject().Child(0); }

ui::Button& AddButton(Object& parent, std::string name, const Candy& candy, const ui::Place& place, std::string label) {
  ui::Button& button = AddCandyButton(parent, std::move(name), candy, place);
  AddLabel(BodyOf(button), std::move(label), candy, place.size);
  return button;
}

ui::Button& AddButton(Object& parent, std::string name, const Candy& candy, const ui::Place& place, Icon icon,
                      std::string label) {
  ui::Button& button = AddCandyButton(parent, std::move(name), candy, place);
  // Places icon and text as one centred group. With a height of 100 the icon is 80 and the text
  // moves right by 42. A text 200 wide then starts at -58, while the icon is centred at -106 and
  // ends at -66, which leaves a gap of 8.
  const float iconSize = place.size.y * .8f;
  const float iconRoom = iconSize * 1.05f;
  const ui::Text& text = AddLabel(BodyOf(button), std::move(label), candy, place.size, iconRoom);
  // The preferred width can exceed the room when the text has to shrink, so the room's width is
  // the limit. Without it a long label would push the icon off the face.
  const float textWidth = std::min(text.PreferredSize().x, text.GetObject().Get<ui::Rect>()->_size.x);
  ui::AddImage(BodyOf(button), "Icon", IconSprite(icon, iconSize, candy.outline),
               {.position = {-textWidth / 2 - 6, 0}});
  return button;
}

ui::Button& AddIconButton(Object& parent, std::string name, const Candy& candy, ui::Place place, Icon icon) {
  if (place.size == Vec2(0)) place.size = Vec2(112);
  ui::Button& button = AddBareButton(parent, std::move(name), place);
  // Takes the default radius instead of ButtonRadius, so a square button stays round above a
  // height of 130 too.
  ui::AddImage(BodyOf(button), "Face", CandySprite(candy, place.size));
  ui::AddImage(BodyOf(button), "Icon", IconSprite(icon, place.size.y * .89f, candy.outline));
  return button;
}

Object& AddPanel(Object& parent, std::string name, const ui::Place& place) {
  Object& panel = AddSliced(parent, std::move(name), place, PanelSprite());
  panel.Add<ui::TouchArea>();
  return panel;
}

Object& AddTray(Object& parent, std::string name, const ui::Place& place) {
  return AddSliced(parent, std::move(name), place, TraySprite());
}

ui::Image& AddDimmer(Object& parent) {
  ui::Image& dimmer = ui::AddColor(parent, "Dimmer", Rgb(0x1B1A5E, .72f));
  dimmer._takesTouches = true;
  return dimmer;
}

ui::Text& AddRibbon(Object& parent, std::string name, ui::Place place, std::string text) {
  // Any size in `place` is overwritten, because the drawing is fixed: this is the flat size of the
  // ribbon's middle band. To resize a ribbon, scale its object.
  place.size = {784, 136};
  Object& ribbon = ui::AddRect(parent, std::move(name), place);
  ui::AddImage(ribbon, "Face", RibbonSprite());
  ui::TextStyle style = Headline(116, kRibbonShade);
  style.shrinksToFit = true;
  // The same radius that bends the drawing, so that the letters follow the cloth.
  style.arcRadius = kRibbonRadius;
  return ui::AddText(ribbon, "Label", std::move(text), style, {.position = {0, 16}, .size = {700, 150}});
}

}  // namespace art
