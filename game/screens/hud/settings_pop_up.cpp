/*
 * Opens and closes the settings sheet by animator state and keeps the vibration switch in step
 * with the saved setting, which a tap inverts.
 */
#include "game/screens/hud/settings_pop_up.h"

#include "game/core/progress/game_data_manager.h"

using Managers::GameDataManager;

void SettingsPopUp::Initialize() {
  ShowVibrationSwitch();
  _closeButton->Clicked.Add(this, &SettingsPopUp::OnCloseButtonClicked);
}

void SettingsPopUp::OpenSettingsPanel() {
  ShowVibrationSwitch();
  _animator->Play("Enter");
}

void SettingsPopUp::OnCloseButtonClicked() {
  // Closing works only from "Enter", so a second tap during the exit does not start it again.
  if (_animator->CurrentState() == "Enter") _animator->Play("Exit");
}

void SettingsPopUp::OnVibrationClicked() {
  GameDataManager::SetVibration(!GameDataManager::Vibration());
  ShowVibrationSwitch();
}

void SettingsPopUp::ShowVibrationSwitch() {
  const bool isOn = GameDataManager::IsVibrateEnabled();
  _vibrateOn->SetActive(isOn);
  _vibrateOff->SetActive(!isOn);
  _vibrationImage->_color = isOn ? _onColor : _offColor;
  _vibrationSlider->SetValue(isOn ? 1 : 0, false);
}
