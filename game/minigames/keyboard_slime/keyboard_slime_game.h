// A lump of cleaning slime lies on a dirty keyboard. Stretched far enough every way, it has soaked up the dirt, and a
// held finger peels it off.
#pragma once

#include <array>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/minigames/keyboard_slime/keyboard_slime_input.h"

namespace Minigame::KeyboardCleaning {

/// Stretches by drags, one blend shape per direction (left 0, right 1, down 2, up 3), until the four together pass
/// `_maxBlendShapeValue`; then swaps itself for the animated slime, which bends off while a finger is down.
class KC_SlimeBehaviour : public engine::Component {
 public:
  enum class State { Apply, Remove, Finish };

  /// Per blend shape and drag: the step toward which a drag of one screen width pulls.
  static constexpr float _deltaToValueFactor = 1200;
  /// Of a possible 400: past this the dirt is soaked up.
  static constexpr float _maxBlendShapeValue = 392;
  static constexpr float _smoothTime = .2f;  ///< Seconds.

  // Set by the scene.
  engine::Ref<KC_InputManager> _blendShapeNoticer;
  engine::Ref<engine::Animator> _animReadySlime;  ///< Its object is off until the dirt is soaked up.
  engine::Ref<engine::MeshRenderer> _blendReadySlime;
  engine::Ref<Utilities::AnimEventTriggerDetector> _animEvent;  ///< Its parameterless event ends the bending.
  engine::Ref<engine::Object> _dirtsContainer;

  engine::Event<> WorkCompleted;

  void Initialize();
  /// Stretches by a drag in screen widths; only while being applied.
  void MeasureDrag(float x, float y);
  void ApplyValueToBlend(int index, float value);
  /// The sum of the four weights, which it also keeps.
  float TotalShapeValues();
  void EvaluateResult();
  void Click() { _clicked = true; }
  void Release() { _clicked = false; }
  void BendAnimEnd();
  /// A soft tick, at most one each 0.2 s.
  void Vibrate();
  void ReleaseVibration() {}

  State GetState() const { return _state; }
  void SetState(State state) { _state = state; }
  float ShapeValue(int index) const { return _shapeValues[index]; }

 private:
  void OnFrame() override;

  std::array<float, 4> _shapeValues{};
  float _totalShapeValue = 0;
  float velocity = 0;  // shared by the four shapes
  bool _clicked = false;
  bool _vibrateEnabled = true;
  State _state = State::Apply;
};

}  // namespace Minigame::KeyboardCleaning

/// One layout of keyboard and slime.
class KC_LevelBehaviour : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<Minigame::KeyboardCleaning::KC_SlimeBehaviour> _slime;
  std::vector<engine::Ref<engine::MeshRenderer>> _slimeMeshes;  ///< What a tool's material goes on.

  engine::Event<> LevelCompleted;

  void InitializeLevel();
  void SwitchMaterial(const engine::Material& material);
  void CompleteLevel() { LevelCompleted(); }
};

namespace MiniGame::KeyboardCleaning {

class KC_Gameplay : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<KC_LevelBehaviour>> _levelsList;  ///< All switched off at first.

  /// Switches on the layout of that index, wrapped.
  void Initialize(int index);
  /// Gives the slime the chosen tool's material.
  void SwitchSlime();
  /// Finishes the game 0.75 s on; once, however often it is called.
  void FinishLevel();

  /// Null before `Initialize`.
  KC_LevelBehaviour* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  engine::Ref<KC_LevelBehaviour> _currentLevel;
  bool _isFinishing = false;
};

}  // namespace MiniGame::KeyboardCleaning

namespace Minigame::KeyboardCleaning {

class KC_MinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kScore = 70;

  /// The running game; empty once it has gone.
  static inline engine::Ref<KC_MinigameManager> Instance;

  // Set by the scene.
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> _toolSetHandler;
  std::vector<engine::Material> ToolMaterials;  ///< One per tool, in tool-box order.
  engine::Ref<MiniGame::KeyboardCleaning::KC_Gameplay> _gamePlay;

  bool IsMultitouchOn() const override { return true; }
  bool HideRestartButton() const override { return true; }

 private:
  // Here rather than at activation, which the level selection's thumbnails go through too.
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { InitializeGame(minigameLevelIndex); }
  void OnJustAfterMiniGameActivated() override;

  void InitializeGame(int minigameLevelIndex);
};

/// Level Ka.
GameMechBehaviours::MiniGames::MiniGameManager& BuildKeyboardSlimeGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr KeyboardSlimeToolIcon(int tool);

}  // namespace Minigame::KeyboardCleaning
