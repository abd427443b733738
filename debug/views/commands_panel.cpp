/*
 * Fills a scrolling list with controls for the registered console commands. InitializePanel builds
 * the hidden panel and starts a worker thread, which sorts the declarations into
 * _commandsDictionary and then hands a routine to the main thread. That routine adds the blocks
 * over many frames, and BuildControls chooses the controls by the kind of member. Properties that
 * update themselves leave closures in _onEnable and _onUpdate, which run when the panel is shown
 * and in each of its frames.
 */
#include "debug/views/commands_panel.h"

#include <cmath>
#include <thread>

#include "debug/console/in_game_console.h"
#include "debug/views/activation_callback.h"
#include "debug/views/console_view.h"
#include "engine/ui/image.h"

namespace com::Zembrix::InGameConsole::ViewElements {

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Color kPanelColor{0, 0, 0, .87f};
constexpr float kTopPaddingShare = .075f;  // of the scroll view's height, so the first heading clears the corner

// The tags need a text created with rich text on, as the command labels are. Headings and property
// values are created without it.
std::string Suffix(std::string_view kind) { return fmt::format(" <i><b>[{}]</b></i>", kind); }

}  // namespace

InGameConsoleCommandsPanel& InGameConsoleCommandsPanel::InitializePanel(Object& parent) {
  // While a panel exists it is returned as it is, whatever parent is passed.
  if (_instance) return *_instance;
  Object& object = AddRect(parent, "~CommandsPanel", {{{0, .1f}, {1, 1}}, {0, 0}, {0, 0}});
  auto& panel = object.Add<InGameConsoleCommandsPanel>();
  _instance = panel;
  Image& background = object.Add<Image>();
  background._color = kPanelColor;
  background._takesTouches = true;

  ScrollView& view = AddScrollView(object, "~CommandItemsScrollRect");
  view.GetObject().Add<Clipper>();
  panel._scrollCommandItemsField = view;
  Object& content = AddRect(view.GetObject(), "~CommandItemsScrollRectContent", {kAlongTop, {0, 0}, {0, 0}, {.5f, 1}});
  content.Add<Image>()._color = kClear;
  auto& column = content.Add<Stack>();
  // Taken once from the height at creation: a view 1000 high gives a padding of 75.
  column._padding.top = std::floor(kTopPaddingShare * view.GetObject().Get<Rect>()->Size().y);
  column._stretchesAcross = true;
  column._fitsContent = true;
  view._content = content.Get<Rect>();
  panel._commandsContentRT = content.Get<Rect>();
  view.GetObject().Add<Utils::ActivationCallback>().SetCallback([&column] { column.Arrange(); });

  object.SetActive(false);
  GatherBindingInfo();
  return panel;
}

void InGameConsoleCommandsPanel::GatherBindingInfo() {
  // Joined at exit, before the statics that it uses are gone.
  struct Scan {
    ~Scan() {
      if (thread.joinable()) thread.join();
    }
    std::thread thread;
  };
  static Scan scan;
  // A thread that has finished but was not joined is still joinable, so this lets only one scan
  // start per process.
  if (scan.thread.joinable()) return;
  scan.thread = std::thread([] {
    const std::vector<RegisteredDeclaration> declarations = RegisteredDeclarations();
    // The table is complete before the routine is handed over, and the main thread reads it only
    // in that routine, so no lock is needed.
    _commandsDictionary = BuildCommandTable(declarations);
    InGameConsole::RunRoutineOnMainThread(InitializeCommandItemsField);
  });
}

void InGameConsoleCommandsPanel::OnEnable() {
  for (const Action& refresh : _onEnable) refresh();
}

void InGameConsoleCommandsPanel::OnFrame() {
  // Getters of properties in update mode 2 run here in every frame, so they should be cheap.
  for (const Action& refresh : _onUpdate) refresh();
}

Routine InGameConsoleCommandsPanel::InitializeCommandItemsField() {
  int blockIndex = 0;
  // The loops hold references into the table across the waits, so it must not change until the
  // routine has ended. A group with two commands takes five waits: one for the heading and two for
  // each command.
  for (const auto& [group, commands] : _commandsDictionary) {
    if (!_instance) co_return;
    Object& content = _instance->_commandsContentRT->GetObject();
    CreateText(content, {}, false, Align::Center)._text = group;
    co_await wait::NextFrame();
    for (const CommandData& command : commands) {
      // The panel may have been destroyed during the wait, so it is tested again before it is
      // used.
      if (!_instance) co_return;
      // The index runs on across groups, so neighbouring blocks alternate in colour even with a
      // heading between them. The first block gets the even colour.
      const Color background = blockIndex++ % 2 ? _containerOddBGColor : _containerEvenBGColor;
      Object& block = CreateVerticalContainerLayoutGroup(_instance->_commandsContentRT->GetObject(), background);
      Ref<Text> label = CreateText(block, {}, true, Align::Center);
      label->_text = command.Label;
      const Ref<Object> blockRef = block;
      co_await wait::NextFrame();
      if (!blockRef) co_return;
      BuildControls(command, *blockRef, *label);
      co_await wait::NextFrame();
    }
  }
}

void InGameConsoleCommandsPanel::BuildControls(const CommandData& command, Object& block, Text& label) {
  // Binding is dereferenced without a test, so it must be set. The constexpr branches compile only
  // for their own member type, and the last one takes the properties.
  std::visit(
      [&](const auto& member) {
        using T = std::decay_t<decltype(member)>;
        if constexpr (std::is_same_v<T, FieldMember>) {
          label._text += Suffix("FIELD");
          Object& row = CreateHorizontalContainerLayoutGroup(block, _rowHeight, Align::Start);
          row.Get<RowLayout>()->_setsWidths = true;
          HandleField(member, row);
        } else if constexpr (std::is_same_v<T, MethodMember>) {
          BuildMethod(member, block, label);
        } else {
          BuildProperty(command, member, block, label);
        }
      },
      *command.Binding);
}

void InGameConsoleCommandsPanel::BuildMethod(const MethodMember& method, Object& block, Text& label) {
  label._text += Suffix("METHOD");
  const float cellWidth = block.Get<Rect>()->Size().x / 2;
  Object& table = CreateTableContainerLayoutGroup(block, _rowHeight, {}, {0, 5 * ConsoleUnit()});
  table.Get<Grid>()->_cellSize.x = cellWidth;
  // One value source per parameter, in the order of the parameters. The list is shared, so copies
  // of the tap handler read the same editors.
  auto sources = std::make_shared<std::vector<ValueSource>>();
  for (const Parameter& parameter : method.parameters) sources->push_back(HandleParameterField(parameter, table));
  // Without parameters there is nothing to edit, so the empty table is hidden.
  if (method.parameters.empty()) table.SetActive(false);
  Object& row = CreateHorizontalContainerLayoutGroup(block, _rowHeight, Align::Center);
  Button& call = CreateButton(row, "Call", _callButtonColor);
  // The arguments are collected on each tap, so a call uses what the editors hold then. The result
  // of the call is not used here.
  call.Clicked.Add(&call, [sources, invoke = method.call] {
    std::vector<BoundValue> arguments;
    for (const ValueSource& source : *sources) arguments.push_back(source());  // a bad text stops the call here
    invoke(arguments);
  });
}

void InGameConsoleCommandsPanel::BuildProperty(const CommandData& command, const PropertyMember& property,
                                               Object& block, Text& label) {
  if (property.read) {
    Object& row = CreateHorizontalContainerLayoutGroup(block, _rowHeight, Align::Start);
    Ref<Text> value = CreateText(row, {}, false, Align::Center);
    const auto show = [value, read = property.read](std::string_view prefix) {
      // The refresh lists are static and can outlive the text, hence the test. A getter that
      // yields no text is shown as "null".
      if (value) value->_text = fmt::format("{}{}", prefix, read().value_or("null"));
    };
    // Mode 1 reads the property when the panel is enabled, mode 2 in every frame, and otherwise a
    // button reads it on request.
    if (command.UpdateMode == 1) {
      _onEnable.push_back([show] { show(""); });
    } else if (command.UpdateMode == 2) {
      _onUpdate.push_back([show] { show(""); });
    } else {
      label._text += Suffix("PROPERTY");
      value->_text = "get result: *Not Called Yet*";
      CreateButton(row, "Call Getter", _callButtonColor).Clicked.Add(value.Get(), [show] { show("get result: "); });
    }
    if (command.UpdateMode != 0) row.Get<RowLayout>()->_setsWidths = true;
  }
  // A property that updates itself is for display only, even if it can be written.
  if (property.write && command.UpdateMode == 0) {
    Object& row = CreateHorizontalContainerLayoutGroup(block, _rowHeight, Align::Start);
    Button& setter = CreateButton(row, "Call Setter", _callButtonColor);
    const ValueSource source = HandleParameterField(property.writeParameter, row);
    setter.Clicked.Add(&setter, [source, write = property.write] { write(source()); });
  }
}

}  // namespace com::Zembrix::InGameConsole::ViewElements
