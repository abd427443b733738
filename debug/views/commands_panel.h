// The commands panel: every bound command under its group heading, each in a coloured block with its label and its
// controls, built a piece a frame once the scan has filed them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "debug/console/command_table.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace com::Zembrix::InGameConsole::ViewElements {

/// A parameter's current value on demand; throws `FormatError` for text that does not parse.
using ValueSource = std::function<BoundValue()>;

/// Left to right with spacing and padding; its children take its height. Those with `Flexible` share the width that
/// is left; with `_setsWidths` a single child takes all of it.
class RowLayout : public engine::ui::Layout {
 public:
  float _spacing = 0;
  engine::ui::Align _along = engine::ui::Align::Start;
  bool _setsWidths = false;

 private:
  void SizeChildren(std::span<engine::ui::Rect* const> children, engine::Vec2 room) const override;
  engine::Vec2 Measure(std::span<engine::ui::Rect* const> children, engine::Vec2 room) const override;
  void PlaceChildren(std::span<engine::ui::Rect* const> children, engine::Vec2 room) const override;
};

/// Marks a child of a `RowLayout` that takes the remaining width.
class Flexible : public engine::Component {};

/// Keeps its rectangle as wide as its text, or as its text plus the padding for a button's caption.
class FitWidth : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> _text;
  float _padding = 0;

 private:
  void OnAfterFrame() override;
};

class InGameConsoleCommandsPanel : public engine::Component {
 public:
  /// Of every control row and table cell, in console units.
  static constexpr float _rowHeight = 96;
  static constexpr engine::Color _containerEvenBGColor{.4f, .4f, .7f, 1};
  static constexpr engine::Color _containerOddBGColor{.4f, .2f, .7f, 1};
  static constexpr engine::Color _fetchButtonColor{1, .4f, .4f, 1};
  static constexpr engine::Color _setButtonColor{0, 0, 1, 1};
  static constexpr engine::Color _callButtonColor{1, .5f, 1, 1};
  static constexpr engine::Color _boolToggleTextColor{0, 1, 1, 1};
  static constexpr engine::Color _boolToggleBGColor{.5f, .5f, .5f, 1};

  /// Builds it once, hidden, under `parent` and starts the scan; later calls return the same panel.
  static InGameConsoleCommandsPanel& InitializePanel(engine::Object& parent);
  static InGameConsoleCommandsPanel* Instance() { return _instance.Get(); }

  /// Starts the scan on a worker thread, which hands the build routine to the main thread when it is done.
  static void GatherBindingInfo();
  /// The build routine: a group header, or a command's block and label, or its controls, each frame.
  static engine::Routine InitializeCommandItemsField();

  static const CommandTable& Commands() { return _commandsDictionary; }
  engine::ui::ScrollView& CommandsScrollView() const { return *_scrollCommandItemsField; }
  engine::ui::Rect& Content() const { return *_commandsContentRT; }

  // The element kit. A colour left out is the element's default.

  static engine::ui::Text& CreateText(engine::Object& parent, std::optional<engine::Color> color, bool richText,
                                      engine::ui::Align alignment, bool bestFit = false);
  static engine::ui::Text& CreateStretchText(engine::Object& parent, std::optional<engine::Color> color, bool richText,
                                             engine::ui::Align alignment, bool bestFit = false);
  static engine::ui::Button& CreateButton(engine::Object& parent, std::string text,
                                          std::optional<engine::Color> textColor = {},
                                          std::optional<engine::Color> backgroundColor = {});
  static engine::ui::InputField& CreateInputField(engine::Object& parent, std::optional<engine::Color> textColor,
                                                  std::optional<engine::Color> backgroundColor,
                                                  engine::ui::InputField::Content validation);
  static engine::ui::Dropdown& CreateDropdown(engine::Object& parent, std::vector<std::string> options);
  static engine::Object& CreateHorizontalContainerLayoutGroup(engine::Object& parent, float rowHeight,
                                                              engine::ui::Align childAlignment,
                                                              std::optional<engine::Color> backgroundColor = {});
  static engine::Object& CreateVerticalContainerLayoutGroup(engine::Object& parent,
                                                            std::optional<engine::Color> backgroundColor = {});
  static engine::Object& CreateTableContainerLayoutGroup(engine::Object& parent, float rowHeight,
                                                         std::optional<engine::Color> backgroundColor = {},
                                                         engine::Vec2 spacing = {});
  /// Puts the editor of one parameter into the container.
  static ValueSource HandleParameterField(const Parameter& parameter, engine::Object& container);
  /// Fetch, the value's control and Set, into a row.
  static void HandleField(const FieldMember& field, engine::Object& row);

 private:
  void OnEnable() override;
  void OnFrame() override;

  static void BuildControls(const CommandData& command, engine::Object& block, engine::ui::Text& label);
  static void BuildMethod(const MethodMember& method, engine::Object& block, engine::ui::Text& label);
  static void BuildProperty(const CommandData& command, const PropertyMember& property, engine::Object& block,
                            engine::ui::Text& label);

  static inline engine::Ref<InGameConsoleCommandsPanel> _instance;
  static inline std::vector<engine::Action> _onUpdate;
  static inline std::vector<engine::Action> _onEnable;
  static inline CommandTable _commandsDictionary;  // written by the scan alone, read after its hand-over

  engine::Ref<engine::ui::ScrollView> _scrollCommandItemsField;
  engine::Ref<engine::ui::Rect> _commandsContentRT;
};

}  // namespace com::Zembrix::InGameConsole::ViewElements
