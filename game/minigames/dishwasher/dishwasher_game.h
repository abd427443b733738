// Dishes wait beside an open dishwasher, and are dragged into their slots in its racks.
#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "game/core/input/player_input_base.h"
#include "game/core/mini_game_manager.h"
#include "game/core/utilities/tween_wrapper.h"
#include "game/screens/tutorial/easy_tutorial_handler.h"

namespace FitInTheDishwasher {

class FitInTheDishwasherMiniGameManager;
class ObjectToFit;

/// One level: which of the scene's items must be loaded.
struct FitInTheDishwasherLevel {
  std::vector<int32_t> ObjectsToActivateIndex;  ///< Into the controller's `objectToFits`.
};

/// Marks a slot's trigger with the id of the item that belongs there.
class ObjectPlaceTrigger : public engine::Component {
 public:
  int32_t triggerId = 0;
};

/// Carries its item under one finger, level at a fixed height over the racks. On the item, beside its collider.
class DragObject : public PlayerInputBase {
 public:
  // Set by the scene.
  bool _clampZ = false;
  float _zMin = 0, _zMax = 0;  ///< World units, when `_clampZ`.

  static constexpr float kLift = .7f;  ///< Units above its pose at the start of the game.

  /// `camera` must outlive the item.
  void Init(engine::Camera& camera);
  /// Where the touch is at the depth of the item's grab, in the world.
  engine::Vec3 GetMouseAsWorldPoint(const engine::Pointer& eventData) const;
  float FixedY() const { return _fixedY; }

 private:
  void InitOnActivate() override { MultiTouchSupport = false; }
  void OnObjectSelected(const engine::Pointer& pointer) override;
  void OnObjectDragged(const engine::Pointer& pointer) override;
  void OnObjectReleased(const engine::Pointer& pointer) override;

  engine::Vec3 _mOffset{0};
  float _mZCoord = 0;
  engine::Ref<ObjectToFit> _objectToFit;
  engine::Ref<engine::Camera> _cam;
  float _fixedY = 0;
};

/// An item that belongs in one slot of the racks.
class ObjectToFit : public engine::Component {
 public:
  static constexpr float kSnapSeconds = .3f;

  // Set by the scene.
  int32_t triggerId = 0;
  engine::Ref<engine::Animator> _animator;  ///< Optional; has the trigger "Place".
  engine::Ref<engine::Object> placedLocation;
  engine::Ref<engine::Object> unplacedLocation;
  engine::Ref<engine::Object> ghost;  ///< Shown in the slot while the item is carried.

  /// In its slot, and no longer to be dragged.
  bool placed = true;
  /// Over its own slot now.
  bool objectInPlace = false;

  /// Glides to the target's pose.
  void SnapObject(const engine::Object& target);
  void AnimationPlace();
  void AnimationAppear() {}

 private:
  void OnTriggerEnter(engine::Collider& other) override { Touch(other, true); }
  void OnTriggerExit(engine::Collider& other) override { Touch(other, false); }
  void Touch(const engine::Collider& other, bool entered);
};

/// Runs a level: hands out the items, counts them in, and reacts to a miss.
class FitInTheDishwasherController : public engine::Component {
 public:
  static constexpr int kScore = 130;
  static constexpr float kShakeDegrees = .4f;
  static constexpr float kShakeSeconds = .3f;

  /// The running controller; empty once it is destroyed.
  static inline engine::Ref<FitInTheDishwasherController> Instance;

  // Set by the scene.
  engine::Ref<FitInTheDishwasherMiniGameManager> _manager;
  engine::Ref<engine::Camera> miniGameCamera;
  engine::Ref<engine::Animator> _startFinishAnimator;  ///< Optional; has "Enter" and "Exit".
  engine::Ref<GameMechBehaviours::Tutorial::EasyTutorialHandler> _easyTutorialHandler;  ///< Optional.
  std::vector<engine::Ref<ObjectToFit>> objectToFits;
  engine::Ref<engine::Object> _unplacedObjectsParent;
  engine::Ref<engine::Object> _placedObjectsParent;
  std::vector<FitInTheDishwasherLevel> _levels;

  void Init(int levelIndex);
  void ResetObjects();
  void ActivateLevel(int levelIndex);
  void GetScore();
  void WinGame();
  void TutorialFinish();
  void ObObjectReleasedFail();
  void OnCameraShakeComplete();
  /// A set-up in place of a level's list: four items drawn at random from the rack, for a target of five.
  void SetRandomItems();
  /// Draws `length` - 1 different items from those in the rack, and sets them out as a level's are, but in their own
  /// parent. Refuses, logged, when the rack holds fewer, or when that would be none.
  void ActivateUniqueRandomObjects(int length);

  /// The level's items: distinct and valid, and all of them should a level list none.
  std::vector<int32_t> ChosenItems(int levelIndex) const;
  int PointCounter() const { return _pointCounter; }
  int TargetPoint() const { return _targetPoint; }
  bool IsCameraShaking() const { return _isCameraShaking; }
  bool IsGameFinished() const { return _gameFinished; }

 private:
  /// Hides the item on its waiting place, out of the rack, and shows it a second later.
  void SetOut(ObjectToFit& item);
  engine::Routine ActivateLate(engine::Ref<ObjectToFit> objectToActivate);
  engine::Routine WinGameLate();

  engine::Quat defCameraRot = engine::kNoRotation;
  int32_t _pointCounter = 1;
  int32_t _targetPoint = 1;
  bool _tutorialFinished = false;
  bool _gameFinished = false;
  bool _isCameraShaking = false;
};

class FitInTheDishwasherMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  // Set by the scene.
  engine::Ref<FitInTheDishwasherController> _controller;
  /// Optional: the set dressing of each level, shown only on its own level (wrapping like the levels).
  std::vector<engine::Ref<engine::Object>> _levelLooks;

  engine::Camera* MiniGameCamera() const override { return _controller->miniGameCamera.Get(); }
  engine::ui::Canvas* MiniGameCanvas() const override { return nullptr; }
  bool IsMultitouchOn() const override { return true; }

 private:
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override { _controller->Init(_levelIndex); }

  int _levelIndex = 0;
};

/// Levels Wa and Wb.
GameMechBehaviours::MiniGames::MiniGameManager& BuildDishwasherGame(engine::Object& root);

}  // namespace FitInTheDishwasher
