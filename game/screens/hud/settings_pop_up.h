#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

/// The HUD's settings: the vibration switch, which shows the saved value whoever changed it.
class SettingsPopUp : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::ui::Slider> _vibrationSlider;  ///< Only shows the switch: 1 is on.
  engine::Ref<engine::ui::Image> _vibrationImage;
  engine::Ref<engine::Object> _vibrateOff;
  engine::Ref<engine::Object> _vibrateOn;
  engine::Color _onColor;
  engine::Color _offColor;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Object> _sheet;  ///< What the animator shows and hides.

  void Initialize();
  void OpenSettingsPanel();
  void OnCloseButtonClicked();
  void OnVibrationClicked();

 private:
  void OnFrame() override { ShowVibrationSwitch(); }
  /// Switched off, as the HUD is under a meta-game, the animator forgets where it was: the sheet goes with it, or its
  /// dimmer would be left over the game, open or half closed, with nothing that closes it.
  void OnDisable() override { _sheet->SetActive(false); }
  void ShowVibrationSwitch();
};
