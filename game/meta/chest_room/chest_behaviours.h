#pragma once

#include "engine/input/pointer.h"
#include "engine/motion/animator.h"
#include "engine/ui/world_text.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/screens/rewarded_video.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

/// A chest that has been opened pays exactly once: when its lid is up, or when it is hidden before that.
class BaseChestBehaviour : public engine::Component, public engine::PointerHandler {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::WorldText> _moneyAmountText;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
  bool _isPrimaryScore = true;

  /// The money, whether the chest took a video, and whether it is primary money.
  static inline engine::Event<int, bool, bool> ChestOpened;

  void OnPointerClick(const engine::Pointer&) override { OnClicked(); }
  virtual bool IsRewarded() const = 0;
  bool IsPrimaryScore() const { return _isPrimaryScore; }
  virtual void ResetChest() = 0;

  /// Pays now what the opening animation has yet to pay, if anything.
  void PayIfOwed();

 protected:
  virtual void OnClicked() = 0;
  void SetMoneyAmount(int amount);
  void PlayOpenAnimation();

 private:
  void OnCreate() override;
  void OnDisable() override { PayIfOwed(); }
  void OnQuit() override { PayIfOwed(); }

  int _containingMoney = 0;
  bool _isOwing = false;
};

/// Opens for one of the room's keys.
class ChestBehaviour : public BaseChestBehaviour {
 public:
  static inline engine::Event<ChestBehaviour&> ChestClicked;

  bool IsRewarded() const override { return false; }
  void ResetChest() override { _isOpened = false; }
  bool IsOpened() const { return _isOpened; }
  void Open();

 private:
  void OnClicked() override;

  bool _isOpened = false;
};

/// The mega chest: opens for a rewarded video, once a visit.
class RewardedChestBehaviour : public BaseChestBehaviour {
 public:
  bool IsRewarded() const override { return true; }
  void ResetChest() override;

 private:
  void OnClicked() override;
  void OnRewardedAdWatched(const UI::RewardedResult& result);

  UI::RewardedResultListener _resultListener;
  bool _clickBlock = false;
};

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
