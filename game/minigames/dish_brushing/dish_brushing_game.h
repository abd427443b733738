// A dirty dish is scrubbed clean with a brush, carried off and back, and shines.
#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/paint/paintable.h"
#include "game/core/input/player_input_base.h"
#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/shared/drag_step_mover.h"

namespace MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts {

class BrushingDishesLevelManager;

/// Relays the driving finger of the touch surface to the brush.
class BrushingDishesInputManager : public PlayerInputBase {
 public:
  /// The movement (dx, dy, 0) in screen units.
  engine::Event<engine::Vec3> OnSelected;
  engine::Event<engine::Vec3> OnDrag;
  engine::Event<> OnRelease;

 private:
  void InitOnActivate() override { MultiTouchSupport = true; }
  void OnObjectSelected(const engine::Pointer& pointer) override { OnSelected(engine::Vec3(pointer.delta, 0)); }
  void OnObjectDragged(const engine::Pointer& pointer) override { OnDrag(engine::Vec3(pointer.delta, 0)); }
  void OnObjectReleased(const engine::Pointer&) override { OnRelease(); }
};

/// The dish: carried off once clean and back, and then it plays "Clean", whose last moment must call `OnFinish`.
class DishBehaviour : public engine::Component {
 public:
  static constexpr std::string_view Clean = "Clean";

  // Set by the scene.
  engine::Ref<BrushingDishesLevelManager> _levelManager;
  engine::Ref<engine::Object> _targetTransform;  ///< Where the clean dish is carried.
  std::vector<engine::Ref<engine::Paintable>> _paintables;
  engine::Ref<engine::Animator> _animator;

  engine::Event<> OnCleaned;

  void Initialize() { _isCleaned = false; }
  /// Carries the dish away, once.
  void CleanIt();
  void DeactivatePaintables();
  void PlayAnimationForCleanDish();
  /// For the event at the end of "Clean".
  void OnFinish();

  bool IsCleaned() const { return _isCleaned; }

 private:
  bool _isCleaned = false;
};

/// Scrubs the dish at each drag, and sends it off once fewer than the paint bias of its texels are dirty.
class BrushController : public DampedDragStepMover {
 public:
  BrushController() { _paintBias = 65000; }

  // Set by the scene.
  engine::Ref<engine::ChangeCounter>& Color = _counter;  ///< Over the dish.
  engine::Ref<engine::Object> _brushingEffect;           ///< Shown while scrubbing.
  engine::Ref<DishBehaviour> _dishBehaviour;
  engine::Vec3 FinishGamePosition{0};  ///< World; where the last drag sends the brush.

  void Initialize(BrushingDishesInputManager& input);
  /// The painter on.
  void Activate() { _paintObject->SetActive(true); }
  /// Lets go of the input; later drags are ignored.
  void Deactivate();

  bool IsGameFinished() const { return _isGameFinished; }
  bool IsPressed() const { return _brushingEffect->IsActive(); }

 private:
  void OnObjectSelected(engine::Vec3 movement);
  void OnObjectDragged(engine::Vec3 movement);
  void OnObjectRelease();
  void Finish();

  engine::Ref<BrushingDishesInputManager> _brushInputManager;
};

class BrushingDishesLevelManager : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<DishBehaviour> _dishBehaviour;
  engine::Ref<engine::Object> _bubbles;       ///< Inactive until the dish is back.
  engine::Ref<engine::Object> dishTransform;  ///< The washing place.
  engine::Ref<BrushController> _brushController;
  engine::Ref<engine::Object> _detailCleaner;  ///< Inactive until the dish is back.

  engine::Event<> OnFinish;

  void Initialize(BrushingDishesInputManager& inputManager);
  /// Slides the dish in; the brush answers once it is there.
  void ShowDish();
  void OnWashedDish();
  void Finished() { OnFinish(); }

 private:
  engine::Ref<BrushingDishesInputManager> _inputManager;
};

class BrushingDishesMinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kScore = 160;

  // Set by the scene.
  std::vector<engine::Template<BrushingDishesLevelManager>> _levelPrefabs;  ///< At least one.
  engine::Ref<BrushingDishesInputManager> _inputManager;
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> _toolSetHandler;

  bool IsMultitouchOn() const override { return true; }
  bool HideRestartButton() const override { return true; }

  /// Empty until the level is set up.
  BrushingDishesLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

  void OnFinished();

 private:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;

  engine::Ref<BrushingDishesLevelManager> _currentLevel;
};

/// Levels Ra and Rb.
GameMechBehaviours::MiniGames::MiniGameManager& BuildDishBrushingGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr DishBrushingToolIcon(int tool);

}  // namespace MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts
