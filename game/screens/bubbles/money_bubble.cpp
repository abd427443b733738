/*
 * Runs a money bubble from tap to payment: the tap asks for a video, a rewarded result for this
 * bubble's placement pays and bursts it, and the end of the pop closes the overlay. The result
 * listener runs while the bubble is enabled and unpaid.
 */
#include "game/screens/bubbles/money_bubble.h"

#include "engine/core/enum_names.h"
#include "game/core/game_manager.h"
#include "game/screens/screen_analytics.h"
#include "game/screens/ui_manager.h"

namespace UI::Overlays::Floating3DItemOverlayUIElements {

using MoneyBubble = Floating3DRewardedMoneyBubbleUIElement;

void MoneyBubble::OnCreate() {
  _animEventTriggerDetector->AnimEventOccuredNonParam.Add(this, &MoneyBubble::OnAnimEventOccuredNonParam);
}

void MoneyBubble::OnEnable() {
  if (_hasPaid) {
    // Hidden while it popped, it missed the end of its animation, which would have closed the overlay.
    AfterRealSeconds(0, [this] { OnAnimEventOccuredNonParam(); });
    return;
  }
  MakeTappable();
  _resultListener.Start(std::bind_front(&MoneyBubble::OnRewardedAdWatched, this));
}

void MoneyBubble::OnDisable() { _resultListener.Stop(); }

void MoneyBubble::OnTappedOnTheItem() {
  // Blocked before the video is asked for, so a second tap cannot ask again. A video that cannot
  // be shown, or a result without a reward, lifts the block.
  if (std::exchange(_blocked, true)) return;
  SendLevelEvent("GD_Rewarded_PrizeBalloon_Pop", {{"Type", IsSecondary() ? "Secondary" : "Primary"}}, "Level");
  if (!TryShowRewardedVideo(Placement())) _blocked = false;
}

void MoneyBubble::OnRewardedAdWatched(const RewardedResult& result) {
  if (!result.isRewarded || result.placement != Placement()) {
    _blocked = false;
    return;
  }
  // Set before the burst, so that a bubble hidden during its pop closes when it is enabled again,
  // instead of becoming tappable.
  _hasPaid = true;
  _resultListener.Stop();
  Burst();
  RewardedWatched(kReward, IsSecondary(), Panels::FeedbackType::SmallFeedback);
}

void MoneyBubble::OnAnimEventOccuredNonParam() { GameManager::UIManager().CloseOverlay(_moneyBubbleType); }

bool MoneyBubble::IsSecondary() const {
  return _moneyBubbleType == Enums::OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;
}

std::string MoneyBubble::Placement() const { return fmt::format("MoneyBubble{}", engine::EnumName(_moneyBubbleType)); }

}  // namespace UI::Overlays::Floating3DItemOverlayUIElements
