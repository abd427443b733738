/*
 * Sells one item in two steps: first for money, then for a video that completes it. A press goes
 * by the card's state to `BuyWithMoney` or `BuyWithRW`; each purchase moves the state on and then
 * raises `UICardBought`, on which the room saves, pays and calls `UpdateCard`. `UpdateCard` sets
 * the parts for the state and starts a flip, while `FlipTo` changes background, picture and mark
 * during it.
 */
#include "game/meta/shop/shop_meta_ui_card_behaviour.h"

#include "game/core/game_manager.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/meta/shop/shop_meta_item_behaviour.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "game/meta/shop/shop_triggers.h"
#include "game/screens/ui_manager.h"
#include "sdk/core/zembrix_sdk.h"

namespace ShopMeta {

using namespace engine;
using Managers::GameDataManager;
using Managers::VibrationManager;
using sdk::ZembrixSDK;
using State = ShopMeta::UICardState;
using Card = ShopMetaUICardBehaviour;

namespace {

constexpr auto kPlacementPrefix = "ShopMetaUnlockEpic";

void Warn(std::string message) {
  VibrationManager::Vibrate(HapticType::Warning);
  GameManager::UIManager().ShowFeedBackText(std::move(message));
}

void FlipHaptic() { VibrationManager::ContinuousHaptic(.2f, .45f, .4f); }

}  // namespace

void Card::Initialize(ShopMetaMinigame& room, State state, ShopMetaItemBehaviour& correspondingItem) {
  _shopMetaMinigame = room;
  _animator = GetObject().Get<Animator>();
  CorrespondingItem = correspondingItem;
  UICardState = KnownState(state);
  // Added at each opening and taken off in `Close`; without that pairing, listeners would pile up
  // over the visits.
  _moneyButton->Clicked.Add(this, &Card::OnBuyClicked);
  _rwButton->Clicked.Add(this, &Card::OnBuyClicked);
  UpdateCard();
}

void Card::Close() {
  _moneyButton->Clicked.Remove(this, &Card::OnBuyClicked);
  _rwButton->Clicked.Remove(this, &Card::OnBuyClicked);
  if (CorrespondingItem) CorrespondingItem->Close();
  VibrationManager::StopContinuousHaptic();
}

// The object's name makes the placement the card's own: an object named "Card3" gives
// "ShopMetaUnlockEpicCard3". Cards in use together need different names, or one would take the
// other's result.
std::string Card::Placement() const { return kPlacementPrefix + GetObject().Name(); }

bool Card::IsHeaven() const { return _shopMetaMinigame && _shopMetaMinigame->IsHeaven(); }

void Card::UpdateCard() {
  for (const auto& part : {_priceButton, _rewardedButton, _lockedButton, _tickButton}) part->SetActive(false);
  _objectImage->GetObject().SetActive(false);
  switch (KnownState(UICardState)) {
    case State::Unlocked:
      _priceButton->SetActive(true);
      _objectImage->GetObject().SetActive(true);
      _priceText->_text = _price == 0 ? "Free!" : std::to_string(_price);
      StartRoutine(TriggerSoon(_animator, "Flip"));
      break;
    case State::Rewarded:
      _objectImage->GetObject().SetActive(true);
      // The rewarded button stays hidden here, and so does the tick in the next case: `FlipTo`
      // shows them once the flip has reached its break.
      StartRoutine(TriggerSoon(_animator, "EpicFlip1"));
      break;
    case State::Complete:
      _objectImage->GetObject().SetActive(true);
      StartRoutine(TriggerSoon(_animator, "EpicFlip2"));
      break;
    case State::Locked:
      ShowBackground();
      _lockedButton->SetActive(true);
      break;
  }
}

void Card::CheckPrerequisites() {
  // Lets the room call this for every card at each save: cards already for sale or bought keep
  // their state and do not flip again.
  if (UICardState != State::Locked) return;
  if (!_shopMetaMinigame->CheckPrerequsities(_prerequisites)) return;
  UICardState = State::Unlocked;
  UpdateCard();
  CorrespondingItem->UpdateObject(State::Unlocked);
}

void Card::OnBuyClicked() {
  if (UICardState == State::Rewarded) {
    BuyWithRW();
  } else if (UICardState == State::Unlocked) {
    BuyWithMoney();
  }
}

void Card::BuyWithMoney() {
  if (UICardState == State::Rewarded || UICardState == State::Complete) return;
  const bool isHeaven = IsHeaven();
  if (!(isHeaven ? GameDataManager::HavePrimaryMoney(_price) : GameDataManager::HaveSecondaryMoney(_price))) {
    return Warn("Not enough money!");
  }
  ZembrixSDK::ShowInterstitialAd();
  // The state has to change before the event, because the room saves the cards' states first thing
  // in its listener.
  UICardState = State::Rewarded;
  VibrationManager::Vibrate(HapticType::LightImpact);
  UICardBought(*this, isHeaven, _price);
}

void Card::BuyWithRW() {
  if (!ZembrixSDK::IsRewardedAdReady()) return Warn("No video available!");
  VibrationManager::Vibrate(HapticType::LightImpact);
  _resultListener.Start(std::bind_front(&Card::OnRewardedResult, this));  // replaces the listener of an earlier press
  ZembrixSDK::ShowRewardedAd(Placement());
}

void Card::OnRewardedResult(const UI::RewardedResult& result) {
  if (result.placement != Placement()) return;
  _resultListener.Stop();
  // The state is checked again because time has passed since the press; a card that is already
  // complete is not bought twice.
  if (!result.isRewarded || UICardState != State::Rewarded) return;
  _shopMetaMinigame->SendRWWatchedEvent(*this);
  UICardState = State::Complete;
  // A closed room gets no flight or evolution. The new state is just saved, and the next opening
  // shows it.
  if (!IsRunning()) return _shopMetaMinigame->SaveCardStates();  // the room closed while the video played
  UICardBought(*this, IsHeaven(), 0);
}

// The state's number is the index, so `_sprites` needs a background for every known state, in the
// order of the states.
void Card::ShowBackground() { _bgImage->_sprite = _sprites[static_cast<int>(KnownState(UICardState))]; }

void Card::FlipTo(const ui::SpritePtr& picture, Object* mark) {
  ShowBackground();
  _objectImage->_sprite = picture;
  if (mark) mark->SetActive(true);
  FlipHaptic();
}

void Card::NormalFlipBreak() { FlipTo(_normalObjectSprite, nullptr); }
// After the first purchase the card already shows the epic picture, with the button that offers
// the video for it.
void Card::EpicFlip1Break() { FlipTo(_epicObjectSprite, _rewardedButton.Get()); }
void Card::EpicFlip2Break() { FlipTo(_epicObjectSprite, _tickButton.Get()); }

}  // namespace ShopMeta
