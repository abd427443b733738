#include "engine/ui/alert_view.h"

#include "engine/core/screen.h"
#include "engine/ui/plain_controls.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {
namespace {

constexpr float kCardWidth = 900;
constexpr float kCardCorner = 64;
constexpr float kPadding = 56;
constexpr float kInnerWidth = kCardWidth - 2 * kPadding;
constexpr float kScreenMargin = 140;
constexpr float kGap = 28;
constexpr float kTallestTitle = 250;
constexpr float kButtonHeight = 132;
constexpr float kLip = 12;

constexpr TextStyle kTitleStyle{.size = 68, .color = kPlainInk, .wraps = true, .shrinksToFit = true};
constexpr TextStyle kMessageStyle{.size = 46, .color = Rgb(0x565FA6), .wraps = true, .lineSpacing = 1.05f};

/// A rounded face that stands on a darker lip. The face is the returned object.
Object& AddSlab(Object& parent, float corner, Color face, Color lip) {
  parent.Add<Image>(RoundedBox(corner))._color = lip;
  Image& top = AddImage(parent, "Face", RoundedBox(corner), {kStretch, {0, kLip / 2}, {0, -kLip}});
  top._color = face;
  return top.GetObject();
}

Button& AddAlertButton(Object& card, const std::string& label, bool isProminent, const Place& place) {
  Object& object = AddRect(card, "Alert Button", place);
  Object& face =
      isProminent ? AddSlab(object, 48, Rgb(0x2F9BFA), Rgb(0x1A5CC8)) : AddSlab(object, 48, kPlainField, Rgb(0xA3B6E8));
  const TextStyle style{.size = 54, .color = isProminent ? kWhite : kPlainInk, .wraps = true, .shrinksToFit = true};
  AddText(face, "Label", label, style, {kStretch, {0, 0}, {-48, -24}})._isRich = false;
  Button& button = object.Add<Button>();
  button.PressedChanged.Add(&face, [&face](bool isDown) { face.SetLocalPosition({0, isDown ? -2 : kLip / 2, 0}); });
  return button;
}

/// Full width, hanging `depth` below the top of the card.
Place Row(float depth, float height) { return {kTop, {0, -depth}, {kInnerWidth, height}, {.5f, 1}}; }

float HeightOf(const Text& text) { return text._text.empty() ? 0 : text.PreferredSize(kInnerWidth).y; }

}  // namespace

Object& BuildAlertView(Object& canvas, const std::string& title, const std::string& message,
                       std::span<const AlertButton> buttons, const std::function<void(size_t)>& onChosen) {
  Image& shade = AddColor(canvas, "Shade", Rgb(0x161B52, .62f));
  shade._takesTouches = true;
  Object& card = AddRect(shade.GetObject(), "Card", {});
  AddSlab(card, kCardCorner, kWhite, Rgb(0xA3B6E8));

  Text& heading = AddText(card, "Title", title, kTitleStyle, Row(kPadding, 0));
  heading._isRich = false;
  const float titleHeight = heading.GetObject().Get<Rect>()->_size.y = std::min(HeightOf(heading), kTallestTitle);

  const float messageTop = kPadding + titleHeight + (title.empty() || message.empty() ? 0 : kGap);
  const float footer = 1.6f * kGap + kButtonHeight + kPadding + kLip;
  ScrollView& view = AddScrollView(card, "Message View", Row(messageTop, 0));
  Text& body = AddText(view._content->GetObject(), "Message", message, kMessageStyle);
  body._isRich = false;
  view._content->_size.y = HeightOf(body);
  const float messageHeight = std::min(HeightOf(body), Screen::Height() - 2 * kScreenMargin - messageTop - footer);
  view.GetObject().Get<Rect>()->_size.y = messageHeight;
  view.SetEnabled(view.MaxOffset() > 0);
  if (view.IsEnabled()) body._style.horizontal = Align::Start;  // a long read is easier from a straight edge
  card.Get<Rect>()->_size = {kCardWidth, messageTop + messageHeight + footer};

  const float pitch = (kInnerWidth + kGap) / static_cast<float>(buttons.size());
  for (size_t i = 0; i < buttons.size(); ++i) {
    const Vec2 corner(kPadding + pitch * static_cast<float>(i), kPadding + kLip);
    const Place place{kBottomLeft, corner, {pitch - kGap, kButtonHeight}, {0, 0}};
    AddAlertButton(card, buttons[i].label, i + 1 == buttons.size(), place).Clicked.Add(&card, std::bind(onChosen, i));
  }
  return shade.GetObject();
}

}  // namespace engine::ui
