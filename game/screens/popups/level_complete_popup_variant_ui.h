#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/core/utilities/tween_wrapper.h"

namespace UI::Popups {

/// The content of the level-complete popup: the reward bar and its two buttons. Its animator answers the trigger
/// "Close" only while "ReadyToClose" is set, so a fill is never cut off.
class LevelCompletePopupVariantUI : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::ui::Button> _doubleRewardButton;
  engine::Ref<engine::ui::Button> _noThanksButton;
  engine::Ref<engine::ui::Text> _percentageText;
  engine::Ref<engine::ui::Image> _fillImage;
  engine::Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

  engine::Event<> DoubleButtonClicked;
  engine::Event<> NoThanksButtonClicked;
  /// The closing animation has ended.
  engine::Event<> OnDisableFinish;

  void Initialize();
  /// Amounts are levels. A fill that is still running is completed first. Both callbacks are optional.
  void StartFillingProcess(float from, float to, int requiredAmount, engine::Action onFinish, bool closeAfterwards,
                           engine::Action onUpdate, float seconds);
  void PauseAnimation();
  void OnAfterDoubleButtonClicked(bool isNoThanksEnabled, bool isDoubleEnabled);
  void ClosePopup();

 private:
  void OnDoubleButtonClicked();
  void OnNoThanksClicked();
  void OnAnimEventOccured(std::string_view name);
  void ShowAmount(float amount, int requiredAmount);
  void SetReadyToClose(bool isReady);

  Utilities::TweenWrapper _fillTween;
};

}  // namespace UI::Popups
