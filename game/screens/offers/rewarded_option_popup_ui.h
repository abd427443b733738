// The second-chance popup and its content. It only reports the player's choice: it asks for no video itself.
#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/screens/base_ui.h"

namespace UI::Popups {

/// Two buttons and a countdown, whose end counts as declining.
class RewardedOptionPopupVariantUI : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::ui::Button> _retryButton;
  engine::Ref<engine::ui::Button> _noThanksButton;
  engine::Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

  engine::Event<> RetryButtonClicked;
  engine::Event<> NoThanksButtonClicked;

 private:
  void OnCreate() override;
  void OnEnable() override { _retryButtonClicked = false; }

  void OnAnimEventOccured(std::string_view name);
  void OnRetryButtonClicked();
  void OnNoThanksClicked();
  void EnableButtons(bool enabled);

  bool _retryButtonClicked = false;
};

/// Open it with a `Content`, or with nothing for the default one.
class RewardedOptionPopupUI : public PopupUI {
 public:
  using Content = engine::Template<RewardedOptionPopupVariantUI>;

  // Set by the scene.
  Content _defaultTemplate;

  static inline engine::Event<> NoThanksClicked;
  static inline engine::Event<> WatchRewardedButtonClicked;

 private:
  void OnBeforeOpen(const std::any& parameters) override;
  void OnBeforeClose() override;
  void OnAfterClose() override;

  engine::Ref<RewardedOptionPopupVariantUI> _currentPopupObject;
};

}  // namespace UI::Popups
