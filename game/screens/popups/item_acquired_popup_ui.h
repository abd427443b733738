#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/screens/rewarded_video.h"

/// Offers an unlocked item for a rewarded video, and reports one answer: taken or declined.
class ItemAcquiredPopupUI : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::ui::Button> _getRewardButton;
  engine::Ref<engine::ui::Button> _noThanksButton;
  engine::Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

  /// The video has been watched.
  engine::Event<> GetRewardButtonClicked;
  engine::Event<> NoThanksButtonClicked;
  engine::Event<> PopupClosed;

  /// It listens from here until `Dispose`.
  void Initialize(int currentRewardedObjectIndex);
  void Dispose();

 private:
  void OnGetRewardButtonClicked();
  void OnNoThanksClicked();
  void OnRewardedAdWatched(const UI::RewardedResult& result);
  void OnAnimEventOccured(std::string_view name);
  void BeginClosing();
  void EnableButtons(bool enabled);

  UI::RewardedResultListener _resultListener;
};
