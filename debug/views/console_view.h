// What a permitted device sees of the console: a canvas over every screen with a faint square in its top-left corner
// that cycles no panel, the logs panel and the commands panel.
#pragma once

#include <map>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace com::Zembrix::InGameConsole::ViewElements {

/// Sizes of the console are given in its own units, for a landscape reference of 2436 x 1125 matched halfway between
/// width and height; this is how many screen units one of them takes. About 1.15 on a 9:16 screen.
float ConsoleUnit();

/// Above the ads, and below the alert.
inline constexpr int kConsoleCanvasOrder = engine::ui::Canvas::kTopOrder - 10;
/// Open dropdown lists and popups of the console go over the console itself.
inline constexpr int kConsoleOverlayOrder = kConsoleCanvasOrder + 1;

enum class ActivePanelTypes { None, Logs, Commands };

/// On the host "~InGameConsole".
class InGameConsoleView : public engine::Component {
 public:
  static constexpr engine::Color kSwitchColor{1, 1, 1, .05f};
  static constexpr engine::Color kExceptionColor{1, 0, 1, 1};

  void SetCanvas(engine::ui::Canvas& canvas) { _canvas = canvas; }
  void SetSwitchingButton(engine::ui::Button& button) { _switchingButton = button; }
  void SetLogsPanel(engine::Object& panel) { _panelsDict[ActivePanelTypes::Logs] = panel; }
  void SetCommandsPanel(engine::Object& panel) { _panelsDict[ActivePanelTypes::Commands] = panel; }
  void SetActivePanel(ActivePanelTypes panel) { _activePanel = panel; }

  engine::ui::Canvas* Canvas() const { return _canvas.Get(); }
  engine::ui::Button* SwitchingButton() const { return _switchingButton.Get(); }
  ActivePanelTypes ActivePanel() const { return _activePanel; }

  /// To the next panel, and after the commands to none.
  void SwitchPanel();

  /// Null before the views are built.
  static InGameConsoleView* Instance();

 private:
  engine::Ref<engine::ui::Canvas> _canvas;
  engine::Ref<engine::ui::Button> _switchingButton;
  std::map<ActivePanelTypes, engine::Ref<engine::Object>> _panelsDict{{ActivePanelTypes::None, {}}};
  ActivePanelTypes _activePanel = ActivePanelTypes::None;
};

}  // namespace com::Zembrix::InGameConsole::ViewElements
