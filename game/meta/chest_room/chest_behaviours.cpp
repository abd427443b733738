/*
 * Opens chests and pays out their money through one static event. A click either asks the room for
 * a key or requests a video; both paths then draw an amount and start the opening animation.
 * Payment waits for the animation's "Opened" event, unless hiding, quitting or the room settles it
 * sooner.
 */
#include "game/meta/chest_room/chest_behaviours.h"

#include "engine/core/random.h"
#include "game/core/config/game_config.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/screens/screen_analytics.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

using namespace engine;

namespace {

constexpr auto kMegaChestPlacement = "RewardedChest";

}  // namespace

void BaseChestBehaviour::OnCreate() {
  _animEventTriggerDetector->AnimEventOccured.Add(this, [this](std::string_view name) {
    if (name == "Opened") PayIfOwed();
  });
}

void BaseChestBehaviour::SetMoneyAmount(int amount) {
  _containingMoney = amount;
  _moneyAmountText->_text = std::to_string(amount);
}

void BaseChestBehaviour::PlayOpenAnimation() {
  // Marked first, since the early return below pays only what is owed.
  _isOwing = true;
  if (!IsRunning()) return PayIfOwed();  // the room closed while the video played
  Managers::VibrationManager::Vibrate(HapticType::Success);
  _animator->SetTrigger("Open");
}

void BaseChestBehaviour::PayIfOwed() {
  // The debt is cleared before the event is raised, so a second trigger, such as hiding after the
  // lid event, pays nothing.
  if (std::exchange(_isOwing, false)) ChestOpened(_containingMoney, IsRewarded(), IsPrimaryScore());
}

void ChestBehaviour::OnClicked() {
  if (!_isOpened) ChestClicked(*this);
}

void ChestBehaviour::Open() {
  _isOpened = true;
  SetMoneyAmount(Random().Int(GameConfig::NormalChestMinScore(), GameConfig::NormalChestMaxScore() + 1));
  PlayOpenAnimation();
}

void RewardedChestBehaviour::ResetChest() { _clickBlock = false; }

void RewardedChestBehaviour::OnClicked() {
  if (std::exchange(_clickBlock, true)) return;
  UI::SendLevelEvent("UI_Button_Rewarded_Chest");
  _resultListener.Start(std::bind_front(&RewardedChestBehaviour::OnRewardedAdWatched, this));
  // A video that can't be shown counts as unrewarded, which stops the listener and frees the click
  // block.
  if (!UI::TryShowRewardedVideo(kMegaChestPlacement)) OnRewardedAdWatched({kMegaChestPlacement, false});
}

void RewardedChestBehaviour::OnRewardedAdWatched(const UI::RewardedResult& result) {
  if (result.placement != kMegaChestPlacement) return;
  _resultListener.Stop();
  // Stays blocked after a reward until ResetChest; without one, another click may try again.
  _clickBlock = result.isRewarded;
  if (!result.isRewarded) return;
  SetMoneyAmount(Random().Int(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore() + 1));
  PlayOpenAnimation();
}

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
