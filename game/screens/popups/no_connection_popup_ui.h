#pragma once

#include "game/core/utilities/tween_wrapper.h"
#include "game/screens/base_ui.h"

namespace MiniGameSystem::UI::Scripts::Popups::PopupTypes::LevelEndingPopups {

/// Blocks the game while the device is offline. Its owner opens and closes it directly, beside any other popup.
class NoConnectionPopupUI : public ::UI::Popups::PopupUI {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _popupParent;

 private:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnBeforeClose() override;
  void ScaleContent(engine::Vec3 scale, engine::Ease ease);

  engine::Vec3 _initScale{1};
  Utilities::TweenWrapper _scaleTween;
};

}  // namespace MiniGameSystem::UI::Scripts::Popups::PopupTypes::LevelEndingPopups
