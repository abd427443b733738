/*
 * Builds the rows, tables and editors that the commands panel is made of. HandleParameterField
 * adds an editor and returns a closure that reads it later, when a button is tapped, while
 * HandleField connects an editor to the read and write functions of a field. U scales console
 * units to the screen, and the containers arrange their layout again when they become active.
 * Within a row, RowLayout gives the leftover width to flexible children, and FitWidth keeps
 * captioned controls as wide as their text.
 */
#include "debug/views/activation_callback.h"
#include "debug/views/commands_panel.h"
#include "debug/views/console_view.h"
#include "engine/ui/image.h"
#include "engine/ui/plain_controls.h"
#include "engine/ui/text.h"

namespace com::Zembrix::InGameConsole::ViewElements {

using namespace engine;
using namespace engine::ui;

namespace {

constexpr float kTextSize = 48;
constexpr float kButtonPadding = 15;
constexpr float kContainerSpacing = 25;
constexpr Padding kContainerPadding{25, 15, 25, 15};
constexpr float kCorner = 12;
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGrey{.5f, .5f, .5f, 1};

// The unit is read when a control is created, so existing controls do not follow a later change.
// At a unit of .5 the text size of 48 becomes 24.
float U(float consoleUnits) { return consoleUnits * ConsoleUnit(); }

Padding U(Padding padding) { return {U(padding.left), U(padding.top), U(padding.right), U(padding.bottom)}; }

/// Rebuilds its layout each time it is shown.
template <class Group>
Group& AddLayout(Object& object) {
  auto& layout = object.Add<Group>();
  // Capturing the layout by reference works because the callback sits on the same object and goes
  // away with it.
  object.Add<Utils::ActivationCallback>().SetCallback([&layout] { layout.Arrange(); });
  return layout;
}

// The height is already scaled here, unlike the row heights that the public builders take.
// Containers that grow with their content pass 0.
Object& AddContainer(Object& parent, std::string name, float height, std::optional<Color> backgroundColor) {
  Object& object = AddRect(parent, std::move(name), {kAlongTop, {0, 0}, {0, height}, {.5f, 1}});
  object.Add<Image>(RoundedBox(U(kCorner)))._color = backgroundColor.value_or(kClear);
  return object;
}

TextStyle KitStyle(Color color, Align alignment, bool bestFit) {
  return {.size = U(kTextSize), .color = color, .horizontal = alignment, .shrinksToFit = bestFit};
}

/// A button whose caption shows a flag, flipped by each tap.
std::shared_ptr<bool> AddFlagButton(Object& parent, bool initial, Color textColor, Color backgroundColor) {
  // The tap handler and the caller's value closure share this flag, so a value read later reflects
  // the latest tap. The caption only mirrors it.
  auto state = std::make_shared<bool>(initial);
  Button& button =
      InGameConsoleCommandsPanel::CreateButton(parent, initial ? "True" : "False", textColor, backgroundColor);
  Ref<Text> caption = button.GetObject().GetInChildren<Text>();
  button.Clicked.Add(&button, [state, caption] {
    *state = !*state;
    caption->_text = *state ? "True" : "False";
  });
  return state;
}

InputField::Content ValidationOf(const ValueType& type) {
  // Decimals are allowed for the two floating-point kinds and whole numbers for the other numeric
  // ones. This only limits what can be typed; ParseValue still does the conversion.
  if (type.kind == ValueKind::Float || type.kind == ValueKind::Double) return InputField::Content::Decimal;
  return type.IsNumber() ? InputField::Content::Integer : InputField::Content::Any;
}

std::vector<std::string> NamesOf(const ValueType& type) {
  // Keeps the order of the enumerators, which makes a position found by IndexOf valid as a
  // dropdown position.
  std::vector<std::string> names;
  for (const auto& enumerator : type.enumerators) names.push_back(enumerator.first);
  return names;
}

int IndexOf(const ValueType& type, const BoundValue& value) {
  const std::string name = DescribeValue(value, type);
  const std::vector<std::string> names = NamesOf(type);
  // A name that is not found gives an index equal to the count, and the remainder turns that into
  // the first option: with three names, 3 % 3 is 0. Dividing by at least 1 covers an enumeration
  // without names.
  return static_cast<int>(std::max<ptrdiff_t>(std::ranges::find(names, name) - names.begin(), 0)) %
         std::max<int>(static_cast<int>(names.size()), 1);
}

}  // namespace

// Layout.

void RowLayout::SizeChildren(std::span<Rect* const> children, Vec2 room) const {
  // The first pass adds up the fixed widths and counts the flexible children; only then can the
  // second pass hand out the rest. A sole child counts as flexible when _setsWidths is on.
  float fixed = 0;
  int flexible = 0;
  for (Rect* child : children) {
    // With both anchors at one point, _size is the real size and no longer an amount added to a
    // stretched one.
    child->_anchor.max = child->_anchor.min;
    child->_size.y = room.y;
    if (child->GetObject().Get<Flexible>() || (_setsWidths && children.size() == 1)) {
      ++flexible;
    } else {
      fixed += child->_size.x;
    }
  }
  const float spacing = children.empty() ? 0 : _spacing * static_cast<float>(children.size() - 1);
  // In a room of 600 with fixed children of 150 and 170, one flexible child and a spacing of 25,
  // the share is 600 - 320 - 50 = 230. It never drops below 0, and a row without flexible children
  // skips the division.
  const float share = flexible ? std::max(room.x - fixed - spacing, 0.f) / static_cast<float>(flexible) : 0;
  for (Rect* child : children) {
    if (child->GetObject().Get<Flexible>() || (_setsWidths && children.size() == 1)) child->_size.x = share;
  }
}

// Reports the room it was given, so a row does not grow with its children and its height comes
// from the container.
Vec2 RowLayout::Measure(std::span<Rect* const>, Vec2 room) const { return room; }

void RowLayout::PlaceChildren(std::span<Rect* const> children, Vec2 room) const {
  // Starts one spacing below zero because the loop adds a spacing after every child, the last
  // included. Widths of 100 and 200 with a spacing of 25 give -25 + 125 + 225 = 325.
  float total = children.empty() ? 0 : -_spacing;
  for (const Rect* child : children) total += child->Size().x + _spacing;
  Vec2 offset((room.x - total) * ShareOf(_along), 0);
  for (Rect* child : children) {
    Put(*child, offset, room);
    offset.x += child->Size().x + _spacing;
  }
}

void FitWidth::OnAfterFrame() {
  // Measured again after each frame, so a caption changed by a tap resizes its control without
  // further calls. The padding counts once for each side.
  if (_text) GetObject().Get<Rect>()->_size.x = _text->PreferredSize().x + 2 * _padding;
}

// Elements.

Text& InGameConsoleCommandsPanel::CreateText(Object& parent, std::optional<Color> color, bool richText, Align alignment,
                                             bool bestFit) {
  Text& text = AddText(parent, "~text", "", KitStyle(color.value_or(kWhite), alignment, bestFit),
                       {kAlongTop, {0, 0}, {0, U(kTextSize) * 1.3f}, {.5f, 1}});
  text._isRich = richText;
  // The choice depends on the layout that the parent has now, so the layout must be added before
  // its texts.
  if (parent.Get<Stack>()) {
    text._style.wraps = true;  // in a column the width is given and the height follows
    text.GetObject().Add<FitTextHeight>();
  } else {
    text.GetObject().Add<FitWidth>()._text = text;
  }
  return text;
}

Text& InGameConsoleCommandsPanel::CreateStretchText(Object& parent, std::optional<Color> color, bool richText,
                                                    Align alignment, bool bestFit) {
  // Adds nothing that sizes the text to its content. A caller that puts it straight into a row has
  // to add FitWidth, as HandleParameterField does.
  Text& text = AddText(parent, "~innerText", "", KitStyle(color.value_or(kBlack), alignment, bestFit));
  text._isRich = richText;
  return text;
}

Button& InGameConsoleCommandsPanel::CreateButton(Object& parent, std::string text, std::optional<Color> textColor,
                                                 std::optional<Color> backgroundColor) {
  // The width of two text sizes is only a starting value, replaced when FitWidth first runs.
  Object& object = AddRect(parent, "~commandPanelButton", {kLeftEdge, {0, 0}, {U(2 * kTextSize), U(_rowHeight)}});
  object.Add<Image>(RoundedBox(U(kCorner)))._color = backgroundColor.value_or(kWhite);
  Text& caption = CreateStretchText(object, textColor.value_or(kBlack), false, Align::Center);
  caption._text = std::move(text);
  auto& fit = object.Add<FitWidth>();
  fit._text = caption;
  fit._padding = U(kButtonPadding);
  return object.Add<Button>();
}

InputField& InGameConsoleCommandsPanel::CreateInputField(Object& parent, std::optional<Color> textColor,
                                                         std::optional<Color> backgroundColor,
                                                         InputField::Content validation) {
  InputField& field = AddInputField(parent, "~commandPanelInputField", "", {kLeftEdge, {0, 0}, {U(200), U(60)}});
  field.GetObject().Get<Image>()->_color = backgroundColor.value_or(kBlue);
  field._label->_style.color = textColor.value_or(kWhite);
  field._label->_style.size = U(kTextSize);
  // The caret follows the text colour, so it stays as visible as the text on a custom background.
  field._caret->GetObject().Get<Image>()->_color = textColor.value_or(kWhite);
  field._content = validation;
  // Marks the field as the child that takes the leftover width of a row, so the 200 units above
  // are only a starting width there.
  field.GetObject().Add<Flexible>();
  return field;
}

Dropdown& InGameConsoleCommandsPanel::CreateDropdown(Object& parent, std::vector<std::string> options) {
  Dropdown& dropdown =
      AddDropdown(parent, "~commandPanelDropdown", std::move(options), {kLeftEdge, {0, 0}, {U(300), U(60)}});
  dropdown.GetObject().Get<Image>()->_color = kBlue;
  dropdown._caption->_style.color = kWhite;
  dropdown._caption->_style.size = U(kTextSize);
  dropdown._optionTextColor = kBlue;
  dropdown._optionColor = kWhite;
  dropdown._chosenOptionColor = kGrey;
  auto& fit = dropdown.GetObject().Add<FitWidth>();
  fit._text = dropdown._caption;
  // FitWidth applies this on both sides: 15 + 40 is 55, which makes the dropdown 110 units wider
  // than its caption.
  fit._padding = U(kButtonPadding) + U(40);  // and the arrow
  return dropdown;
}

Object& InGameConsoleCommandsPanel::CreateHorizontalContainerLayoutGroup(Object& parent, float rowHeight,
                                                                         Align childAlignment,
                                                                         std::optional<Color> backgroundColor) {
  Object& row = AddContainer(parent, "~commandPanelHContainer", U(rowHeight), backgroundColor);
  auto& layout = AddLayout<RowLayout>(row);
  layout._padding = U(kContainerPadding);
  layout._spacing = U(kContainerSpacing);
  layout._along = childAlignment;
  return row;
}

Object& InGameConsoleCommandsPanel::CreateVerticalContainerLayoutGroup(Object& parent,
                                                                       std::optional<Color> backgroundColor) {
  // Starts at height 0, since the fitting Stack takes the height from its content.
  Object& block = AddContainer(parent, "~commandPanelVContainer", 0, backgroundColor);
  auto& layout = AddLayout<Stack>(block);
  layout._padding = U(kContainerPadding);
  layout._spacing = U(kContainerSpacing);
  layout._stretchesAcross = true;
  layout._fitsContent = true;
  return block;
}

Object& InGameConsoleCommandsPanel::CreateTableContainerLayoutGroup(Object& parent, float rowHeight,
                                                                    std::optional<Color> backgroundColor,
                                                                    Vec2 spacing) {
  Object& table = AddContainer(parent, "~commandPanelGContainer", 0, backgroundColor);
  auto& grid = AddLayout<Grid>(table);
  grid._columns = 2;
  // The row height is scaled here, but the spacing is used as given, so callers pass it already
  // scaled, as BuildMethod does.
  grid._cellSize = {parent.Get<Rect>()->Size().x / 2, U(rowHeight)};
  grid._spacing = spacing;
  grid._padding = {.top = U(15), .bottom = U(15)};
  grid._fitsContent = true;
  return table;
}

// Editors.

ValueSource InGameConsoleCommandsPanel::HandleParameterField(const Parameter& parameter, Object& container) {
  if (!parameter.name.empty()) {
    Text& caption = CreateStretchText(container, kWhite, false, Align::Center);
    caption._text = parameter.name + ":";
    // A grid cell gives the caption its size, but a row takes over the width it finds, so there
    // the caption has to fit itself to its text.
    if (container.Get<RowLayout>()) caption.GetObject().Add<FitWidth>()._text = caption;
  }
  const ValueType& type = parameter.type;
  switch (type.kind) {
    case ValueKind::Bool: {
      // get_if returns null when the default is missing or not a bool, and the button then starts
      // at "False".
      const auto* initial = std::get_if<bool>(&parameter.defaultValue);
      const auto state = AddFlagButton(container, initial && *initial, {0, 1, 1, 1}, kGrey);
      return [state] { return BoundValue(*state); };
    }
    case ValueKind::Enumeration: {
      Ref<Dropdown> dropdown = CreateDropdown(container, NamesOf(type));
      dropdown->SetValue(IndexOf(type, parameter.defaultValue), false);
      // The type is captured by copy, because the closure is called long after this function has
      // returned.
      return [dropdown, type] { return ParseValue(dropdown->ChosenOption(), type); };
    }
    case ValueKind::Other:
      // No editor is made for such a type, but an empty value is still returned so that the
      // arguments stay in step with the parameters.
      return [] { return BoundValue(); };
    default: {
      Ref<InputField> field = CreateInputField(container, {}, {}, ValidationOf(type));
      // std::monostate stands for no default; the field then starts out blank.
      if (!std::holds_alternative<std::monostate>(parameter.defaultValue)) {
        field->SetValue(DescribeValue(parameter.defaultValue, type), false);
      }
      return [field, type] { return ParseValue(field->Value(), type); };
    }
  }
}

void InGameConsoleCommandsPanel::HandleField(const FieldMember& field, Object& row) {
  const ValueType& type = field.type;
  if (type.kind == ValueKind::Other) return;
  // The creation order sets the order within the row: Fetch, then the editor, then Set.
  Button& fetch = CreateButton(row, "Fetch", _fetchButtonColor);
  std::function<void()> show;
  std::function<BoundValue()> shown;
  if (type.kind == ValueKind::Bool) {
    Button& toggle = CreateButton(row, "", _boolToggleTextColor, _boolToggleBGColor);
    Ref<Text> caption = toggle.GetObject().GetInChildren<Text>();
    show = [caption, read = field.read] { caption->_text = DescribeValue(read(), {ValueKind::Bool}); };
    // Here the caption itself holds the state. A tap changes only the caption, and the field keeps
    // its value until Set is tapped.
    toggle.Clicked.Add(&toggle, [caption] { caption->_text = caption->_text == "True" ? "False" : "True"; });
    shown = [caption] { return BoundValue(caption->_text == "True"); };
  } else if (type.kind == ValueKind::Enumeration) {
    Ref<Dropdown> dropdown = CreateDropdown(row, NamesOf(type));
    show = [dropdown, type, read = field.read] { dropdown->SetValue(IndexOf(type, read()), false); };
    shown = [dropdown, type] { return ParseValue(dropdown->ChosenOption(), type); };
  } else {
    Ref<InputField> input = CreateInputField(row, {}, {}, ValidationOf(type));
    show = [input, type, read = field.read] { input->SetValue(DescribeValue(read(), type), false); };
    shown = [input, type] { return ParseValue(input->Value(), type); };
  }
  // Fills the editor with the current value at once. Fetch runs the same closure later and
  // replaces an edit that has not been set.
  show();
  fetch.Clicked.Add(&fetch, show);
  Button& set = CreateButton(row, "Set", _setButtonColor);
  // The editor is read before write is called, so a text that fails to parse with an exception
  // leaves the field unchanged.
  set.Clicked.Add(&set, [shown, write = field.write] { write(shown()); });
}

}  // namespace com::Zembrix::InGameConsole::ViewElements
