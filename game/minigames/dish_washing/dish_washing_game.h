// Dirty dishes wait in a row. Each in turn comes under the tap: a held finger runs the water, and a drag spins the dish
// under it until it is clean.
#pragma once

#include <vector>

#include "engine/paint/counters.h"
#include "engine/render/particles.h"
#include "engine/scene/tween.h"
#include "game/core/input/player_input_base.h"
#include "game/core/mini_game_manager.h"

namespace MiniGame::WashingDishes_Minigame::WashingDishes_Scripts {

/// The first finger's press, drags and lift.
class WashingDishesInputManager : public PlayerInputBase {
 public:
  engine::Event<const engine::Pointer&> OnSelected;
  engine::Event<const engine::Pointer&> OnDragged;
  engine::Event<> OnRelease;

 private:
  void InitOnActivate() override { MultiTouchSupport = true; }
  void OnObjectSelected(const engine::Pointer& pointer) override { OnSelected(pointer); }
  void OnObjectDragged(const engine::Pointer& pointer) override { OnDragged(pointer); }
  void OnObjectReleased(const engine::Pointer&) override { OnRelease(); }
};

/// The running water and its bubbles.
class WashingDishesFauncetBehaviour : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Particles> _waterParticle;
  std::vector<engine::Ref<engine::Particles>> _bubbles;
  float _defaultWaterRateOverTime = 0;  ///< A second, with the tap fully open.
  float _defaultBubbleRateOverTime = 0;

  /// 0 closed to 1 fully open.
  void HandleWaterParticles(float percentage);
  void DeactivateBubbles();
};

/// A dish: while it is under the tap, a held finger runs the water on it and a drag spins it, until fewer than
/// `kCleanTexels` of its surface are still dirty.
class DishBehaviour : public engine::Component {
 public:
  static constexpr int kCleanTexels = 500;

  // Set by the scene.
  engine::Ref<engine::ChangeCounter> ChangeCounter;  ///< Against the bare dish.
  float _washingSpeed = 240;                         ///< Degrees a second; its sign is the way it last spun.
  engine::Ref<engine::Object> _cleanParticle;        ///< Off until the dish is clean.
  engine::Ref<engine::Object> _dirtyPlane;           ///< What shows the dirt; off once clean.

  engine::Event<> OnWashed;

  /// Only the dish under the tap answers touches.
  bool Enable = false;

  void Initialize(WashingDishesInputManager& inputManager, engine::Object& water, engine::Object& faucetHolder,
                  WashingDishesFauncetBehaviour& fauncetBehaviour);
  void DeActivateControls();

 private:
  void OnSelected(const engine::Pointer& pointer);
  void OnReleased();
  void OnDragged(const engine::Pointer& pointer);
  void HandleRotation();
  void RunWater(float from, float to);

  engine::Vec2 _firstPos{0};
  engine::Vec2 _lastPos{0};
  bool _rotatingRight = false;
  bool _rotatingLeft = false;
  engine::Ref<WashingDishesInputManager> _inputManager;
  engine::Ref<engine::Object> _faucet;  // the painter under the water
  engine::Ref<engine::Object> _faucetHolder;
  engine::Ref<WashingDishesFauncetBehaviour> _fauncetBehaviour;
  engine::Tween _water;
  engine::Tween _tilt;
};

/// One row of dishes and their clean places.
class WashingDishesLevelManager : public engine::Component {
 public:
  // Set by the scene, in washing order.
  std::vector<engine::Ref<DishBehaviour>> _dishBehaviours;
  std::vector<engine::Ref<engine::Object>> _cleanDishTransforms;

  // Set by the manager.
  engine::Ref<engine::Object> PainterObject;
  engine::Ref<engine::Object> dishTransform;

  engine::Event<> OnFinish;
  engine::Event<> OnDishWashed;

  int TotalWashedDishes = 0;

  void Initialize(WashingDishesInputManager& inputManager, engine::Object& faucetHolder,
                  WashingDishesFauncetBehaviour& fauncetBehaviour);
  /// Brings the next dish under the tap, or closes the tap after the last.
  void ActivateNextDish();
  void OnWashedDish();
  void PlaceCleanDish(DishBehaviour& cleanDish, int currentIndex);

  /// Null between dishes.
  DishBehaviour* CurrentDish() const { return _currentDish.Get(); }

 private:
  int _currentDishIndex = 0;
  engine::Ref<DishBehaviour> _currentDish;
  engine::Ref<engine::Object> _faucetHolder;
  engine::Ref<WashingDishesFauncetBehaviour> _fauncetBehaviour;
};

class WashingDishesMinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kScore = 150;

  // Set by the scene.
  std::vector<engine::Template<WashingDishesLevelManager>> _levelPrefabs;
  engine::Ref<engine::Object> _dishPlaceHolder;  ///< Under the tap.
  engine::Ref<WashingDishesInputManager> _inputManager;
  engine::Ref<engine::Object> _painterFaucet;  ///< Active only while the water runs.
  engine::Ref<engine::Object> _faucetHolder;   ///< Tilted about z to open the tap.
  engine::Ref<WashingDishesFauncetBehaviour> _fauncetBehaviour;

  bool IsMultitouchOn() const override { return true; }
  bool HideRestartButton() const override { return true; }

  /// Null before activation.
  WashingDishesLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

  void DishWashed();
  /// Scores and finishes once.
  void OnFinished();

 private:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;

  engine::Ref<WashingDishesLevelManager> _currentLevel;
  bool _isFinishing = false;
};

/// Levels Oa and Ob.
GameMechBehaviours::MiniGames::MiniGameManager& BuildDishWashingGame(engine::Object& root);

}  // namespace MiniGame::WashingDishes_Minigame::WashingDishes_Scripts
