/*
 * Builds the console's views on its host object and wires the corner button that steps through
 * them. Init does nothing without a host or when the host already carries a view, which also keeps
 * the exception handler from being added twice. The finished view is looked up through the host
 * each time, not through a stored pointer.
 */
#include "debug/views/console_view.h"

#include <cmath>

#include "debug/console/in_game_console.h"
#include "debug/views/commands_panel.h"
#include "debug/views/logs_panel.h"
#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect.h"

namespace com::Zembrix::InGameConsole {

using namespace engine;
using namespace ViewElements;

namespace {
constexpr Vec2 kReferenceResolution{2436, 1125};
constexpr float kSwitchShare = .125f;  // of the screen's shorter side
}  // namespace

void InGameConsoleViewManager::Init() {
  Object* host = Host();
  if (!host || host->Get<InGameConsoleView>()) return;
  auto& view = host->Add<InGameConsoleView>();
  view.SetCanvas(host->Add<ui::Canvas>(kConsoleCanvasOrder));

  view.SetLogsPanel(InGameConsoleLogsPanel::InitializePanel(*host).GetObject());
  view.SetCommandsPanel(InGameConsoleCommandsPanel::InitializePanel(*host).GetObject());

  const IVec2 pixels = Screen::PixelSize();
  // An eighth of the shorter side, capped by the corner's room: on 1080 x 1920 pixels that is 135
  // pixels before conversion to units.
  const float side =
      std::min(kSwitchShare * static_cast<float>(std::min(pixels.x, pixels.y)) / Screen::PixelsPerUnit(), _cornerRoom);
  Object& corner = ui::AddRect(*host, "~_switchingButton", {ui::kTopLeft, {0, 0}, Vec2(side), {0, 1}});
  ui::Image& image = corner.Add<ui::Image>();
  image._color = InGameConsoleView::kSwitchColor;
  auto& button = corner.Add<ui::Button>();
  view.SetSwitchingButton(button);

  // The event comes on the logging thread; the colour is changed on the main one.
  InGameConsole::ExceptionOccured.Add([] {
    // The view is looked up when the task runs, so a task that finds none does nothing.
    InGameConsole::RunOnMainThread([] {
      if (InGameConsoleView* shown = InGameConsoleView::Instance()) {
        shown->SwitchingButton()->GetObject().Get<ui::Image>()->_color = InGameConsoleView::kExceptionColor;
      }
    });
  });
  button.Clicked.Clear();
  button.Clicked.Add(&view, &InGameConsoleView::SwitchPanel);
}

namespace ViewElements {

float ConsoleUnit() {
  const Vec2 screen = Screen::Size();
  return 1 / std::sqrt(screen.x / kReferenceResolution.x * (screen.y / kReferenceResolution.y));
}

void InGameConsoleView::SwitchPanel() {
  // Commands is 2, so (2 + 1) % 3 leads back to None. No panel is stored under None, so that step
  // hides both; a further enumerator needs a larger modulus.
  _activePanel = static_cast<ActivePanelTypes>((static_cast<int>(_activePanel) + 1) % 3);
  for (const auto& [type, panel] : _panelsDict) {
    if (panel) panel->SetActive(type == _activePanel);
  }
}

InGameConsoleView* InGameConsoleView::Instance() {
  Object* host = InGameConsoleViewManager::Host();
  return host ? host->Get<InGameConsoleView>() : nullptr;
}

}  // namespace ViewElements
}  // namespace com::Zembrix::InGameConsole
