// A sticky roller is steered over a room's surfaces and picks up the crumbs and fluff that it rolls over.
#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/shared/surface_walker.h"

namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts {

class RollAndCleanMiniGameManager;

/// The roller: its drum, and the walker that drives it.
class RollerController : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _cylinderTransform;  ///< Spins about its own z.
  engine::Ref<SurfaceWalker::PlayerMovement> _playerMovement;
  float _rotateMultiplier = 90;  ///< Degrees of spin per unit rolled.

  /// The body moves under `bodyParent` from now on.
  void Init(engine::ui::Joystick& joystick, engine::Object& bodyParent);
  void Control_DeActivate() { _playerMovement->Enabled = false; }
  void Control_Activate() { _playerMovement->Enabled = true; }
};

/// The root of one level.
class RollAndCleanLevel : public engine::Component {
 public:
  // Set by the scene.
  float _finishPercent = .9f;                ///< Share of the dirt to pick up.
  int _dirtCount = 0;                        ///< How many pieces that share is of.
  engine::Ref<engine::Object> _dirtsParent;  ///< Each piece under it has a box collider.
  engine::Ref<RollerController> _rollerController;
  engine::Ref<engine::Animator> _animator;                                ///< Has the trigger "Finish".
  std::vector<engine::Ref<engine::Object>> _items_0, _items_1, _items_2;  ///< The roller's look with each tool.

  float FinishPercent() const { return _finishPercent; }
  int DirtCount() const { return _dirtCount; }
  engine::Object& DirtsParent() const { return *_dirtsParent; }
  RollerController& Roller() const { return *_rollerController; }
  const std::vector<engine::Ref<engine::Object>>& Items0() const { return _items_0; }
  const std::vector<engine::Ref<engine::Object>>& Items1() const { return _items_1; }
  const std::vector<engine::Ref<engine::Object>>& Items2() const { return _items_2; }

  void FinishAnimation() { _animator->SetTrigger("Finish"); }
};

/// Runs a level: counts what the roller picks up, and ends it once enough is gone.
class RollAndCleanController : public engine::Component {
 public:
  /// The running controller; empty once it is destroyed.
  static inline engine::Ref<RollAndCleanController> Instance;

  // Set by the scene.
  engine::Ref<RollAndCleanMiniGameManager> manager;
  engine::Ref<engine::ui::Canvas> Canvas;
  engine::Ref<engine::Camera> Camera;
  engine::Ref<engine::ui::Joystick> _joystick;
  std::vector<engine::Template<RollAndCleanLevel>> levels;
  float FinishAnimStartTime = 1.2f;  ///< Seconds from the finish to the end of the mini-game.
  int _vibrationReleaseTarget = 45;  ///< Frames between two pick-up haptics.

  /// Builds level `levelIndex` (wrapped) and sets the roller going.
  void Init(int levelIndex);
  /// Whether `collider` is a piece of this level's dirt that still lies where it fell.
  bool IsLooseDirt(const engine::Collider& collider) const;
  void OnDirtClean();
  void Vibrate();
  void Finish();
  /// The finish test alone.
  void ControlLevel();

  RollAndCleanLevel* CurrentLevel() const { return _currentLevel.Get(); }
  int DirtCleaned() const { return _dirtCounter; }
  /// One more than this ends the level; never more than there is dirt, less one, so that every share can be won.
  int TargetDirtCleaned() const { return _targetDirtCleaned; }
  bool IsFinished() const { return _finished; }

 private:
  void OnFrame() override;
  engine::Routine Finishing();

  engine::Ref<RollAndCleanLevel> _currentLevel;
  int _dirtCounter = 0;
  int _targetDirtCleaned = 0;
  int _vibrationCounter = 0;
  bool _finished = false;
};

/// The sticky part of the roller. Dirt that enters it sticks, and rides along.
class CleanerTrigger : public engine::Component {
 private:
  // The controller whose level holds this roller, and not the static: a thumbnail's copy has its own.
  void OnEnable() override { _controller = GetObject().GetInParents<RollAndCleanController>(); }
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<RollAndCleanController> _controller;
};

class RollAndCleanMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  // Set by the scene.
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> _toolSetHandler;
  engine::Ref<RollAndCleanController> controller;

  GameMechBehaviours::RewardedObject::ToolSetHandler& ToolSetHandler() const { return *_toolSetHandler; }

  engine::Camera* MiniGameCamera() const override { return controller->Camera.Get(); }
  engine::ui::Canvas* MiniGameCanvas() const override { return controller->Canvas.Get(); }
  bool IsMultitouchOn() const override { return true; }
  bool HideRestartButton() const override { return true; }

 private:
  void OnJustBeforeMiniGameActivated(int levelIndex) override { _levelIndex = levelIndex; }
  void OnJustAfterMiniGameActivated() override { controller->Init(_levelIndex); }

  int _levelIndex = 0;
};

/// Levels Ba and Bb.
GameMechBehaviours::MiniGames::MiniGameManager& BuildRollerGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr RollerToolIcon(int tool);

}  // namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts
