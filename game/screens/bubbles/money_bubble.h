#pragma once

#include <string>

#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/screens/bubbles/bubble_ui_element.h"
#include "game/screens/feedback_type.h"
#include "game/screens/rewarded_video.h"

namespace UI::Overlays {
namespace Floating3DItemOverlayUIElements {

/// Pays for a rewarded video, once per showing, and closes its own overlay when it has popped.
class Floating3DRewardedMoneyBubbleUIElement : public BubbleUIElement {
 public:
  static constexpr int kReward = 500;

  // Set by the scene.
  Enums::OverlayTypes _moneyBubbleType = Enums::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
  engine::Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

  /// The amount, and whether it is secondary money.
  static inline engine::Event<int, bool, Panels::FeedbackType> RewardedWatched;

  void OnShowing() override { _hasPaid = false; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTappedOnTheItem() override;

  void OnAnimEventOccuredNonParam();
  void OnRewardedAdWatched(const RewardedResult& result);
  bool IsSecondary() const;
  std::string Placement() const;

  RewardedResultListener _resultListener;
  bool _hasPaid = false;  // in this showing
};

}  // namespace Floating3DItemOverlayUIElements

class Floating3DRewardedMoneyBubbleOverlayUI : public Floating3DItemOverlayUI {};

}  // namespace UI::Overlays
