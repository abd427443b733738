// A clogged sink: dragging works the plunger, and three full strokes clear the drain.
#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "game/core/input/player_input_base.h"
#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/core/utilities/tween_wrapper.h"

namespace PumpTheSink {

/// One look of the plunger. Its object carries an `Animator` with "Plunger_In" (whose parameterless event makes it
/// ready), a looping stroke whose speed follows the float "Speed" and whose end raises the keyed event "End", and
/// "Plunger_Out"; and an `AnimEventTriggerDetector` that those events go through.
class Plunger : public engine::Component {
 public:
  /// Once at the end of every stroke.
  engine::Event<> ReachedEnd;

  /// Takes its animator and relay; attaches to the relay only the first time.
  void Initialize();
  /// Shows it and plays it in.
  void PlayAnimInit();
  /// Runs the stroke for another 0.1 s, starting at 0.3 of full speed and easing up to it.
  void OnDragged(const engine::Pointer& eventData);
  /// Halts the stroke where it is.
  void OnReleased(const engine::Pointer& eventData);
  void OnSelectedd(const engine::Pointer& /*eventData*/) {}
  /// Writes the animator's "Speed" when it changes.
  void SetSpeed(float speed);
  /// Halts, stops taking drags and plays it out.
  void Finish();

  bool IsStarted() const { return _started; }
  float Speed() const { return _speed; }

  static constexpr float kSlowest = .3f;
  static constexpr float kCoastSeconds = .1f;

 private:
  void OnAnimEventOccured(std::string_view eventKey);
  void OnAnimEventNonParamOccured() { _started = true; }

  bool _started = false;
  bool _isAttached = false;
  float _speed = 0;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Utilities::AnimEventTriggerDetector> _animatorEventHandler;
  Utilities::TweenWrapper _tween;
};

/// Passes the driving finger's drags and its release to the plunger in use.
class PumpTheSinkInput : public PlayerInputBase {
 public:
  // Set by the manager.
  engine::Ref<Plunger> _plunger;

 private:
  void OnObjectDragged(const engine::Pointer& pointer) override;
  void OnObjectReleased(const engine::Pointer& pointer) override;
};

/// Its object also carries an `Animator` with "Finish_Animation", whose parameterless event, through the object's
/// `AnimEventTriggerDetector`, ends the game.
class PumpTheSinkMinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kStrokesToClear = 3;
  static constexpr int kScore = 70;

  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _tools;  ///< In tool-box order; each carries a `Plunger`.
  engine::Ref<Plunger> _plunger;                    ///< The one in use; the scene presets the first.
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> _toolSetHandler;
  engine::Ref<PumpTheSinkInput> _input;

  bool HideRestartButton() const override { return true; }

  /// Brings in the plunger of the chosen tool.
  void HandlePlunger();
  /// Strokes completed so far, across every plunger.
  int PlungedCount() const { return _plungedCount; }
  bool IsGameFinished() const { return _gameFinished; }

 private:
  void OnJustAfterMiniGameActivated() override;

  void OnPlungerOneEnd();
  void OnAnimEventNonParamOccured() { FinishMiniGame(true); }

  engine::Ref<Utilities::AnimEventTriggerDetector> _animatorEventHandler;
  int _plungedCount = 0;
  bool _gameFinished = false;
};

/// Level Ya.
GameMechBehaviours::MiniGames::MiniGameManager& BuildSinkGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr SinkToolIcon(int tool);

}  // namespace PumpTheSink
