#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/component.h"
#include "sdk/core/value.h"

/// While enabled, counts down to an interstitial whenever the screen has not been touched for a while.
class NoTouchInterstitialController : public engine::Component {
 public:
  /// The animator's two states.
  static constexpr char ANIMATION_PLAY_STR[] = "CountDownParent_Enter";
  static constexpr char ANIMATION_TOUCH_EXIT_STR[] = "CountDownParent_TouchExit";

  // Set by the scene. Times are in game seconds.
  float _animationStartTime = 5;
  float _animationDuration = 3.35f;
  engine::Ref<engine::Animator> _animation;  ///< Optional.

  void Enable();
  void Disable();

 private:
  void OnCreate() override;
  void OnFrame() override;

  void StartFlow();
  void StopFlow();
  void CancelCountdown();
  void OnStartedInteracting();
  void PlayAd(const sdk::Value& adInfo);
  void OnIntDisplayed(const sdk::Value& adInfo);
  engine::Routine WaitForIdle();
  engine::Routine CountDown();

  bool _canShow = false;
  bool _interacting = false;
  bool _waitingForAd = false;
  engine::RoutineHandle _flow;
};
