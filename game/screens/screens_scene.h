#pragma once

#include "game/screens/popups/no_connection_popup_ui.h"
#include "game/screens/tutorial/tutorial_manager.h"
#include "game/screens/ui_manager.h"

namespace UI {

using MiniGameSystem::UI::Scripts::Popups::PopupTypes::LevelEndingPopups::NoConnectionPopupUI;

/// What the main scene has to wire up.
struct Screens {
  Managers::UIManager& manager;
  Managers::TutorialManager& tutorial;
  /// Holds the settings and vibration buttons: for the mini-game host to switch on and off.
  engine::ui::Canvas& settingsCanvas;
  NoConnectionPopupUI& noConnectionPopup;
};

/// Builds every screen as a child of `sceneRoot`, which must be inactive. Further screens, each on a canvas of its
/// own, may be added under the manager's object until it is initialised.
Screens BuildScreens(engine::Object& sceneRoot);

}  // namespace UI
