#pragma once

#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "game/screens/popups/no_connection_popup_ui.h"

namespace Managers {

/// Knows whether the device is online, and holds the popup that says it is not.
class ConnectionCheckerManager : public engine::Component {
 public:
  using NoConnectionPopupUI = MiniGameSystem::UI::Scripts::Popups::PopupTypes::LevelEndingPopups::NoConnectionPopupUI;

  /// Set by the scene, or else found in it.
  engine::Ref<NoConnectionPopupUI> _noConnectionPopupUI;

  static bool CheckIsConnectionValid() { return engine::Device::IsOnline(); }

  void Initialize() {
    if (!_noConnectionPopupUI) _noConnectionPopupUI = engine::Scene::Root().GetInChildren<NoConnectionPopupUI>();
  }
  /// Directly, so that it shows beside whatever popup is current.
  void OpenPopup() { _noConnectionPopupUI->Open(); }
  void ClosePopup() { _noConnectionPopupUI->Close(); }
};

}  // namespace Managers
