/*
 * Builds whole controls out of rectangles, tinted images and texts, then hands the parts to the
 * control component that works them. AddBody makes the outer object of each, and AddBox puts a
 * white rounded sprite on an object and colours it through the image. Sprites are shared:
 * RoundedBox keeps one for each corner radius while it is in use, and the tick, knob and arrow are
 * made once, on first use.
 */
#include "engine/ui/plain_controls.h"

#include <map>

namespace engine::ui {
namespace {

constexpr Vec2 kUsualSize{480, 96};
constexpr float kCorner = 24;
constexpr float kMargin = 24;
constexpr float kTextSize = 44;
constexpr float kIconSize = 64;
constexpr Color kPressedTint{.8f, .82f, .9f};
constexpr Color kRim = Rgb(0xA3B6E8);

Object& AddBody(Object& parent, std::string name, Place place) {
  // Only a point anchor with zero size counts as having no size. With a stretching anchor, zero
  // means filling that part of the parent, so it is left alone.
  if (place.anchor.min == place.anchor.max && place.size == Vec2(0)) place.size = kUsualSize;
  return AddRect(parent, std::move(name), place);
}

Image& AddBox(Object& object, Color color, float corner = kCorner) {
  Image& image = object.Add<Image>(RoundedBox(corner));
  image._color = color;
  return image;
}

/// The parent's rectangle less these margins.
Place Between(float left, float right) { return {kStretch, {(left - right) / 2, 0}, {-left - right, 0}}; }

// With `shrinks` false the text keeps its size however long it gets, as the input field's label
// needs inside its clipped window.
TextStyle LeftAligned(Color color, bool shrinks = true) {
  return {.size = kTextSize, .color = color, .horizontal = Align::Start, .shrinksToFit = shrinks};
}

/// A white line through three points.
SpritePtr Chevron(Vec2 from, Vec2 tip, Vec2 to) {
  return MakeSprite(Vec2(kIconSize), [=](Sketch& sketch) { sketch.Line(from, tip).LineTo(to).Stroke(kWhite, 9); });
}

}  // namespace

SpritePtr RoundedBox(float cornerRadius) {
  // Weak pointers let a box go when its last user does; the entry stays, and the next call with
  // that radius draws it again.
  static std::map<float, std::weak_ptr<const Sprite>> boxes;
  SpritePtr box = boxes[cornerRadius].lock();
  if (box) return box;
  constexpr float kMiddle = 8;
  const auto draw = [=](Sketch& sketch) { sketch.Box({0, 0}, sketch.Size(), cornerRadius).Fill(kWhite); };
  // Corner 24 gives a sprite 56 wide: two borders of 24 that keep their shape and a middle of 8 to
  // stretch.
  box = MakeSprite(Vec2(2 * cornerRadius + kMiddle), draw, {cornerRadius, cornerRadius, cornerRadius, cornerRadius});
  boxes[cornerRadius] = box;
  return box;
}

Button& AddPlainButton(Object& parent, std::string name, std::string label, const Place& place, Color color,
                       Color labelColor) {
  Object& object = AddBody(parent, std::move(name), place);
  Image& body = AddBox(object, color);
  AddText(object, "Label", std::move(label), {.size = kTextSize, .color = labelColor, .shrinksToFit = true},
          Between(kMargin, kMargin));
  Button& button = object.Add<Button>();
  // The lambda owns its copy of `color`, which is why it is mutable. A press reads the body's
  // present colour into it and shows that darkened; the release writes it back, so repeated
  // presses do not darken the button further.
  button.PressedChanged.Add(&body, [&body, color](bool isPressed) mutable {
    if (isPressed) color = body._color;  // it may have been recoloured since
    body._color = isPressed ? color * kPressedTint : color;
  });
  return button;
}

Toggle& AddToggle(Object& parent, std::string name, std::string label, const Place& place, Color labelColor) {
  static const SpritePtr tick = Chevron({17, 33}, {28, 44}, {47, 22});
  constexpr float kBoxCorner = 18;
  Object& object = AddBody(parent, std::move(name), place);
  Object& box = AddRect(object, "Box", {kLeftEdge, {0, 0}, Vec2(kIconSize), {0, .5f}});
  AddBox(box, kRim, kBoxCorner);
  // On a stretching anchor, -12 leaves 6 of the rim showing on each side. The corner is smaller by
  // the same 6, so both curves share a centre.
  AddBox(AddRect(box, "Empty", {kStretch, {0, 0}, Vec2(-12)}), kWhite, kBoxCorner - 6);
  Object& mark = AddRect(box, "Mark");
  AddBox(mark, kPlainAccent, kBoxCorner);
  AddImage(mark, "Tick", tick);
  // The label starts after the box and a gap, 64 + 24 = 88 from the left, and runs to the right
  // edge.
  AddText(object, "Label", std::move(label), LeftAligned(labelColor), Between(kIconSize + kMargin, 0));

  Toggle& toggle = object.Add<Toggle>();
  toggle._onMark = mark.SetActive(false);
  return toggle;
}

Slider& AddSlider(Object& parent, std::string name, const Place& place) {
  static const SpritePtr knob = MakeSprite(Vec2(kIconSize), [](Sketch& sketch) {
    sketch.Circle(sketch.Size() / 2.f, 31).Fill(kPlainAccent).Circle(sketch.Size() / 2.f, 22).Fill(kWhite);
  });
  constexpr float kThickness = 20;
  Object& object = AddBody(parent, std::move(name), place);
  // The track is shorter than the body by one knob width, 32 at each end, so a knob centred on
  // either end of it stays within the body. Its corner radius is half its thickness, which makes
  // the ends round.
  Object& track = AddRect(object, "Track", {{{0, .5f}, {1, .5f}}, {0, 0}, {-kIconSize, kThickness}});
  AddBox(track, kRim, kThickness / 2);

  Slider& slider = object.Add<Slider>();
  slider._track = track.Get<Rect>();
  slider._fill = AddBox(AddRect(track, "Fill"), kPlainAccent, kThickness / 2).GetObject().Get<Rect>();
  slider._handle = AddImage(track, "Handle", knob).GetObject().Get<Rect>();
  slider.SetValue(0);
  return slider;
}

InputField& AddInputField(Object& parent, std::string name, std::string placeholder, const Place& place) {
  Object& object = AddBody(parent, std::move(name), place);
  AddBox(object, kPlainField);
  Object& window = AddRect(object, "Window", Between(kMargin, kMargin));
  window.Add<Clipper>();

  InputField& field = object.Add<InputField>();
  field._label = AddText(window, "Label", "", LeftAligned(kPlainInk, false));
  field._placeholder = AddText(window, "Placeholder", std::move(placeholder), LeftAligned(kPlainInk.WithAlpha(.45f)));
  const Place caret{kLeftEdge, {0, 0}, {4, kTextSize * 1.1f}, {0, .5f}};
  // The caret is a child of the label, so it moves along with the text. It starts inactive.
  field._caret =
      AddColor(field._label->GetObject(), "Caret", kPlainAccent, caret).GetObject().SetActive(false).Get<Rect>();
  return field;
}

Dropdown& AddDropdown(Object& parent, std::string name, std::vector<std::string> options, const Place& place) {
  static const SpritePtr arrow = Chevron({18, 26}, {32, 40}, {46, 26});
  Object& object = AddBody(parent, std::move(name), place);
  AddBox(object, kPlainField);

  Dropdown& dropdown = object.Add<Dropdown>();
  // The right margin of 64 + 12 = 76 ends the caption just where the arrow begins, since the arrow
  // is 64 wide and sits 12 in from the edge.
  dropdown._caption = AddText(object, "Caption", "", LeftAligned(kPlainInk), Between(kMargin, kIconSize + kMargin / 2));
  AddImage(object, "Arrow", arrow, {.anchor = kRightEdge, .position = {-kMargin / 2, 0}, .pivot = {1, .5f}})._color =
      kPlainAccent;
  dropdown.SetOptions(std::move(options));
  return dropdown;
}

}  // namespace engine::ui
