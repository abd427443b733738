/*
 * Takes a wheel level from its free spins to the mega offer and on to the win. Touches on the
 * wheels and the turn buttons meet in OnTurnButtonClicked, where _currentIsRewarded chooses
 * between a free spin and a video, and _animInProgress drops those that come while something
 * moves. A wheel's OnTurnComplete then allows another spin, brings on the mega wheel or finishes
 * the level.
 */
#include "game/meta/wheel/wheel_of_fortune_manager.h"

#include "game/core/game_manager.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/core/level_manager.h"
#include "game/screens/screen_analytics.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Manager = WheelOfFortuneManager;

void WheelOfFortuneLevelManager::InitializeRewardedWheel() {
  const MiniGameTypes coming = GameOf<WheelOfFortuneManager>(*this)->_upcomingMiniGame;
  const auto found = std::ranges::find(_rewardedWheelLevels, coming, &RewardedWheelProperties::MiniGameTypes);
  // A game without an entry of its own gets the default wheel, marked as such.
  const bool isDefault = found == _rewardedWheelLevels.end();
  rewardedWheel = InstantiateInactive(isDefault ? _defaultRewardedWheel : found->_wheel, GetObject());
  rewardedWheel->isDefaultWheel = isDefault;
  rewardedWheel->InitializeSlices();
}

void Manager::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
  if (IsForThumbnail()) {
    currentLevel->GetObject().SetActive(true);  // the set as it was built, free wheel and all, makes the picture
    return;
  }
  // Set before InitializeRewardedWheel, which reads it to choose the wheel. That call in turn
  // precedes Subscribe and the loop below, since both go through Wheels() and need the mega wheel
  // to exist.
  _upcomingMiniGame = GameManager::LevelManager().GetNextMiniGameType();
  currentLevel->GetObject().SetActive(true);
  currentLevel->InitializeRewardedWheel();
  Subscribe();
  for (Wheel* wheel : currentLevel->Wheels()) {
    wheel->GetObject().SetLocalScale(0).SetActive(false);
  }
}

void Manager::Subscribe() {
  WheelOfFortuneLevelManager& level = *currentLevel;
  level.turnButton->OnTurnClicked.Add(this, &Manager::OnTurnButtonClicked);
  level.rewardedButton->OnTurnClicked.Add(this, &Manager::OnTurnButtonClicked);
  level.noThanksButton->OnTurnClicked.Add(this, &Manager::OnNoThanksClicked);
  for (Wheel* wheel : level.Wheels()) {
    wheel->OnTurnClicked.Add(this, &Manager::OnTurnButtonClicked);
    wheel->OnTurnComplete.Add(this, &Manager::OnTurnComplete);
  }
  _rewardedListener.Start(std::bind_front(&Manager::OnRewardedAdWatched, this));
}

void Manager::OnJustAfterMiniGameActivated() {
  WheelOfFortuneLevelManager& level = *currentLevel;
  level.noThanksButton->GetObject().SetActive(false);
  level.rewardedButton->GetObject().SetActive(false);
  _currentWheel = level.softWheel;
  // Held until the free wheel has grown, so an early touch spends no spin.
  _animInProgress = true;
  level.softWheel->SetRemainingText(_wheelTurnChance, _wheelTurnChance);
  level.turnButton->Activate();
  level.softWheel->Activate([this] { _animInProgress = false; });
  _noThanksClickDisabled = false;
}

void Manager::OnJustBeforeMiniGameDeActivated() {
  if (!currentLevel || !currentLevel->rewardedWheel) return;  // a thumbnail's copy, which never subscribed
  WheelOfFortuneLevelManager& level = *currentLevel;
  for (Wheel3DButton* button : {level.turnButton.Get(), level.rewardedButton.Get(), level.noThanksButton.Get()}) {
    button->OnTurnClicked.RemoveAll(this);
  }
  for (Wheel* wheel : level.Wheels()) {
    wheel->OnTurnClicked.RemoveAll(this);
    wheel->OnTurnComplete.RemoveAll(this);
  }
  _rewardedListener.Stop();
}

void Manager::OnTurnButtonClicked() {
  // A finished level asks for nothing more, whatever is still on the screen.
  if (IsFinished() || _animInProgress) return;
  Managers::VibrationManager::Vibrate(HapticType::LightImpact);
  if (_currentIsRewarded) {
    OnRewardedPressed();
    return;
  }
  // Raised before the spin starts, so a second touch on the wheel or the button is dropped until
  // OnTurnComplete.
  _animInProgress = true;
  ++_freeSpinCounter;
  currentLevel->softWheel->SetRemainingText(_wheelTurnChance - _freeSpinCounter, _wheelTurnChance);
  _currentWheel->RotateWheel();
  currentLevel->turnButton->ButtonClicked();
}

void Manager::OnTurnComplete() {
  if (_currentIsRewarded) {
    // The counter rises by one for each accepted touch, so it meets _wheelTurnChance exactly,
    // provided that is at least 1. With 2 chances the first spin clears the flag below and the
    // second brings the mega wheel.
    FinishMiniGame(true);
  } else if (_freeSpinCounter == _wheelTurnChance) {
    SwitchToMegaWheel();
  } else {
    _animInProgress = false;
  }
}

void Manager::SwitchToMegaWheel() {
  WheelOfFortuneLevelManager& level = *currentLevel;
  level.turnButton->Deactivate();
  // _animInProgress is still set from the last free spin and stays so until the mega wheel has
  // grown. "No thanks" does not look at it and works as soon as its button is shown.
  level.softWheel->Deactivate([this, &level] {
    level.rewardedButton->Activate();
    level.noThanksButton->Activate();
    _currentWheel = level.rewardedWheel;
    level.rewardedWheel->Activate([this] {
      _currentIsRewarded = true;
      _animInProgress = false;
    });
  });
  UI::SendLevelEvent("GD_Wheel_LastSpin_Completed");
}

void Manager::OnRewardedPressed() {
  UI::SendLevelEvent("UI_Button_Rewarded_SpinMega");
  // Checked before "No thanks" is disabled, so a player with no video ready can still leave.
  if (!UI::CheckRewardedVideoReady()) return;
  _noThanksClickDisabled = true;
  UI::TryShowRewardedVideo(kPlacement);
}

void Manager::OnRewardedAdWatched(const UI::RewardedResult& result) {
  // The result may belong to a video shown for another placement.
  if (result.placement != kPlacement || IsFinished()) return;
  WheelOfFortuneLevelManager& level = *currentLevel;
  level.rewardedButton->OnTurnClicked.RemoveAll(this);
  level.noThanksButton->OnTurnClicked.RemoveAll(this);
  // An unrewarded video still wins the level, but without the mega spin.
  if (!result.isRewarded) {
    FinishMiniGame(true);
    return;
  }
  // The mega wheel keeps its touch handler, so this flag is what stops a touch on it from asking
  // for another video during the spin.
  _animInProgress = true;
  level.rewardedButton->Deactivate();
  level.noThanksButton->Deactivate();
  level.rewardedWheel->RotateWheel();
}

void Manager::OnNoThanksClicked() {
  if (_noThanksClickDisabled || IsFinished()) return;
  _noThanksClickDisabled = true;
  UI::SendLevelEvent("UI_Button_SpinMega_NoThanks");
  FinishMiniGame(true);
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
