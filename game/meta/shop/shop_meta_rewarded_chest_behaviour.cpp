/*
 * Trades a rewarded video for a random sum. A press sets the shared click block and shows the
 * video; its result draws the sum, marks it as owed and opens the lid. The money is paid when the
 * lid's "Opened" event arrives, or on closing if that comes first.
 */
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"

#include "engine/core/random.h"
#include "game/core/config/game_config.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "sdk/core/zembrix_sdk.h"

namespace ShopMeta {

using namespace engine;
using Chest = ShopMetaRewardedChestBehaviour;

void Chest::Initialize(bool shown, ShopMetaMinigame& room) {
  _shopMetaMinigame = room;
  if (!shown) {
    GetObject().SetActive(false);
    return;
  }
  _animEventTriggerDetector->AnimEventOccured.Add(this, &Chest::OnAnimEventOccured);
  GetObject().SetActive(true);
  _chestTimerBehaviour->Initialize();
}

void Chest::Close() {
  _animEventTriggerDetector->AnimEventOccured.Remove(this, &Chest::OnAnimEventOccured);
  _clickBlock = false;
  _chestTimerBehaviour->StopCounting();
  PayIfOwed();  // the player left before the lid was up
}

void Chest::OnClick() {
  if (GetObject().IsActiveInHierarchy()) OnClicked();
}

void Chest::OnClicked() {
  if (_clickBlock) return;
  _clickBlock = true;
  if (!UI::CheckRewardedVideoReady()) {
    _clickBlock = false;
    return;
  }
  _resultListener.Start(std::bind_front(&Chest::OnRewardedResult, this));
  sdk::ZembrixSDK::ShowRewardedAd(kPlacement);
}

void Chest::OnRewardedResult(const UI::RewardedResult& result) {
  // Results for other placements, such as those of the cards, are passed over and the listener
  // keeps waiting.
  if (result.placement != kPlacement) return;
  _resultListener.Stop();
  if (!result.isRewarded) {
    _clickBlock = false;
    return;
  }
  if (_shopMetaMinigame) _shopMetaMinigame->SendChestRWWatchedEvent();
  _containingMoney = Random().Int(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore() + 1);
  _moneyAmountText->_text = std::to_string(_containingMoney);
  // Set before the check below, because `PayIfOwed` pays nothing without it. The click block stays
  // set after a reward, which limits the chest to one opening until `Close` clears it.
  _isOwing = true;
  if (!IsRunning()) return PayIfOwed();  // the room closed while the video played
  Managers::VibrationManager::Vibrate(HapticType::Success);
  _animator->SetTrigger("Open");
}

void Chest::OnAnimEventOccured(std::string_view eventTag) {
  if (eventTag == "Opened") PayIfOwed();
}

void Chest::PayIfOwed() {
  // The exchange clears the debt before paying, so the lid's event and a later `Close` cannot both
  // pay.
  if (std::exchange(_isOwing, false)) ChestOpened(_containingMoney, true, _isPrimaryScore);
}

}  // namespace ShopMeta
