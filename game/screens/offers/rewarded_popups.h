// The two offers in front of a mini-game. They differ in their looks and in what they report.
#pragma once

#include "engine/motion/animator.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/screens/offers/rewarded_popup_base.h"

namespace UI::Popups {

/// Comes in at "Start", and leaves by "Open" after a video or by "Close"; both end with the event "Finish".
class AnimatedRewardedPopup : public RewardedPopupBase {
 public:
  // Set by the scene.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Utilities::AnimEventTriggerDetector> _animEventTrigger;

  bool CheckFrontMicroGameCanBeOpened(MiniGameTypes type) const override;
  bool CheckEndMicroGameCanBeOpened(MiniGameTypes) const override { return false; }

 private:
  void HandleOpenPopup() override;
  void HandleClosePopup(bool rewardedWatched) override;
  void OnAnimEventOccured(std::string_view name);
};

/// Shows the tool.
class RegularRewardedPopup : public AnimatedRewardedPopup {
  void HandleRewardedButtonEvent() override;
  void HandleNoThanksButtonEvent() override;
};

/// Keeps it in a gift box.
class MysteryRewardedPopup : public AnimatedRewardedPopup {
  void HandleRewardedButtonEvent() override;
  void HandleNoThanksButtonEvent() override;
};

}  // namespace UI::Popups
