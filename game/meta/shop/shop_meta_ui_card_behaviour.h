// One card of a shop room's row: the state of one room object, its price, and the button that buys it. Bought once
// with money, then its epic form for a rewarded video.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/shop/shop_types.h"
#include "game/screens/rewarded_video.h"

namespace ShopMeta {

class ShopMetaMinigame;

/// Its animator, on its own object, has the flips "Flip", "EpicFlip1" and "EpicFlip2", which call `NormalFlipBreak`,
/// `EpicFlip1Break` and `EpicFlip2Break` at their midpoint.
class ShopMetaUICardBehaviour : public engine::Component {
 public:
  // Set by the scene.
  /// A background for each state, by its value.
  std::array<engine::ui::SpritePtr, 4> _sprites;
  engine::Ref<engine::ui::Button> _moneyButton;
  engine::Ref<engine::ui::Button> _rwButton;
  engine::Ref<engine::Object> _priceButton;
  engine::Ref<engine::Object> _rewardedButton;
  engine::Ref<engine::Object> _lockedButton;
  engine::Ref<engine::Object> _tickButton;
  engine::Ref<engine::ui::Image> _bgImage;
  engine::Ref<engine::ui::Text> _priceText;
  engine::Ref<engine::ui::Image> _objectImage;
  engine::ui::SpritePtr _normalObjectSprite;
  engine::ui::SpritePtr _epicObjectSprite;
  ShopMeta::AnimationSequence AnimationSequence;
  /// In the room's money; 0 is free.
  int _price = 0;
  std::vector<Prerequisite> _prerequisites;

  ShopMeta::UICardState UICardState = ShopMeta::UICardState::Locked;
  engine::Ref<ShopMetaItemBehaviour> CorrespondingItem;

  /// The card, whether the money is primary, and the price (0 for a video). The card has its new state already.
  engine::Event<ShopMetaUICardBehaviour&, bool, int> UICardBought;

  void Initialize(ShopMetaMinigame& room, ShopMeta::UICardState state, ShopMetaItemBehaviour& correspondingItem);
  void Close();
  /// Shows the card for its state, flipping into it.
  void UpdateCard();
  /// Unlocks a locked card whose prerequisites now hold.
  void CheckPrerequisites();

  void OnBuyClicked();
  void BuyWithMoney();
  void BuyWithRW();

  // Animation events.
  void NormalFlipBreak();
  void EpicFlip1Break();
  void EpicFlip2Break();

  /// The placement of its epic unlock video.
  std::string Placement() const;

 private:
  bool IsHeaven() const;
  void OnRewardedResult(const UI::RewardedResult& result);
  void ShowBackground();
  void FlipTo(const engine::ui::SpritePtr& picture, engine::Object* mark);

  engine::Ref<ShopMetaMinigame> _shopMetaMinigame;
  engine::Ref<engine::Animator> _animator;
  /// One at a time, whatever the number of presses.
  UI::RewardedResultListener _resultListener;
};

}  // namespace ShopMeta
