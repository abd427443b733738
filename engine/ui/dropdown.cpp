/*
 * Shows the options on a temporary canvas: a blocker button that closes it, then a frame with a
 * scrolling column of row buttons. Open builds all of it anew from `_options` and `_value`, and
 * Close destroys it. A tapped row goes through SetValue, which clamps the index, refreshes the
 * caption and then notifies.
 */
#include "engine/ui/dropdown.h"

#include <utility>

#include "engine/core/screen.h"
#include "engine/ui/plain_controls.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {
namespace {

constexpr float kGap = 8;  // from the dropdown, and from the edges of the screen
constexpr float kInset = 10;
constexpr float kTextMargin = 20;
constexpr float kRowEms = 2.1f;
constexpr float kMostRows = 8.5f;  // half a row shows that there are more

/// Where a list of that size goes on the screen, cut down to the room that there is.
Place PlaceBeside(const Area& anchor, Vec2 size) {
  const float roomBelow = anchor.min.y - 2 * kGap;
  const float roomAbove = Screen::Height() - anchor.max.y - 2 * kGap;
  // Below wins when the list fits there, or when there is no more room above. With 284 below, 600
  // above and a height of 400, 284 < 400 puts it above; with only 200 above it goes below and is
  // cut to 284.
  const bool isBelow = roomBelow >= std::min(size.y, roomAbove);
  size = glm::min(size, {Screen::Width() - 2 * kGap, isBelow ? roomBelow : roomAbove});
  const float left = std::max(std::min(anchor.min.x, Screen::Width() - kGap - size.x), kGap);
  return {kBottomLeft, {left, isBelow ? anchor.min.y - kGap - size.y : anchor.max.y + kGap}, size, {0, 0}};
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  // The rows of an open list hold indices into the old options.
  Close();
  _options = std::move(options);
  SetValue(0, false);
}

void Dropdown::SetValue(int index, bool notify) {
  // The size is cast before the subtraction: with no options this gives -1, raised to 0, where an
  // unsigned size would wrap.
  index = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
  const bool hasChanged = std::exchange(_value, index) != index;
  if (_caption) _caption->_text = ChosenOption();
  if (hasChanged && notify) Changed(index);
}

std::string Dropdown::ChosenOption() const { return _options.empty() ? std::string() : _options[_value]; }

bool Dropdown::IsOpen() const { return static_cast<bool>(_list); }

void Dropdown::Open() {
  if (IsOpen() || _options.empty()) return;
  const TextStyle style{.size = _caption ? _caption->_style.size : TextStyle().size,
                        .color = _optionTextColor,
                        .horizontal = Align::Start,
                        .shrinksToFit = true};
  const float rowHeight = std::round(style.size * kRowEms);
  const Area anchor = GetObject().GetOrAdd<Rect>().ScreenArea();
  Vec2 size(anchor.Size().x, rowHeight * std::min<float>(_options.size(), kMostRows) + 2 * kInset);
  for (const std::string& option : _options) {
    size.x = std::max(size.x, Text(option, style).PreferredSize().x + 2 * (kTextMargin + kInset));
  }

  _list = GetObject().AddInactiveChild("Dropdown List");
  _list->Add<Canvas>(Canvas::kTopOrder - 2);
  AddRect(*_list, "Blocker").Add<Button>().Clicked.Add(this, &Dropdown::Close);
  Image& frame = AddImage(*_list, "Frame", RoundedBox(24), PlaceBeside(anchor, size));
  frame._color = _optionTextColor;
  // Touches on the frame stop here instead of reaching the blocker behind it, which would close
  // the list.
  frame._takesTouches = true;
  AddImage(frame.GetObject(), "Paper", RoundedBox(20), {kStretch, {0, 0}, Vec2(-8)})._color = _optionColor;

  ScrollView& view = AddScrollView(frame.GetObject(), "Options", {kStretch, {0, 0}, Vec2(-2 * kInset)});
  view._content->_size.y = rowHeight * static_cast<float>(_options.size());
  for (int i = 0; i < std::ssize(_options); ++i) AddOption(view._content->GetObject(), i, rowHeight, style);
  // Centres the chosen row: with rows of 84, option 10 in a view 714 high gives 84 * 10.5 - 357 =
  // 525.
  view.SetOffset(rowHeight * (static_cast<float>(_value) + .5f) - view.GetObject().Get<Rect>()->Size().y / 2);
  _list->SetActive(true);
}

void Dropdown::AddOption(Object& list, int index, float height, const TextStyle& style) {
  Object& row = AddRect(list, "Option", {kAlongTop, {0, -height * static_cast<float>(index)}, {0, height}, {.5f, 1}});
  if (index == _value) row.Add<Image>(RoundedBox(14))._color = _chosenOptionColor;
  AddText(row, "Label", _options[index], style, {kStretch, {0, 0}, {-2 * kTextMargin, 0}});
  row.Add<Button>().Clicked.Add(this, [this, index] {
    // Closed first, so that listeners to Changed find no list open.
    Close();
    SetValue(index);
  });
}

void Dropdown::Close() {
  // `_list` is emptied before the object is touched, so a nested call finds nothing left to close.
  if (Object* list = std::exchange(_list, nullptr).Get()) list->SetActive(false).Destroy();
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  Close();
}

}  // namespace engine::ui
