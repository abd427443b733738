#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "game/core/input/player_input_base.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

/// A button in the scene that a press triggers, with animator states to come, go and react.
class Wheel3DButton : public PlayerInputBase {
 public:
  // Set by the scene: states of the animator on the same object.
  std::string EnableName;
  std::string DisableName;
  std::string OnClickAnimName;

  /// Once for each press.
  engine::Event<> OnTurnClicked;

  void Activate();
  void Deactivate();
  /// Plays the reaction to a press.
  void ButtonClicked();

  /// Plays the state from its start with the animator float "Direction" at `speed`, and runs `action` when it has
  /// played once through; at once when there is no such state.
  static void PlayAnimationNamed(std::string_view name, engine::Animator& animator, engine::Action action,
                                 float speed = 1);
  /// The same, also running `atFraction` once that share of the state has played.
  static void PlayAnimationNamed(std::string_view name, engine::Animator& animator, engine::Action action, float speed,
                                 float fraction, engine::Action atFraction);

 protected:
  void OnObjectSelected(const engine::Pointer&) override { OnTurnClicked(); }

 private:
  engine::Ref<engine::Animator> _animator;
};

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
