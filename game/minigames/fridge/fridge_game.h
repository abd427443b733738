// An open fridge holds spoiled and fresh food; the spoiled food is dragged out into the bin beside it.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/world_text.h"
#include "game/core/input/player_input_base.h"
#include "game/core/mini_game_manager.h"

namespace MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts {

enum class FoodType { Trash = 0, Healthy = 1 };

/// The bin: counts what is thrown in and shows it as "thrown/total". Its object carries the trigger that takes food.
class RefrigatorTrashBehaviour : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> StablePath1;   ///< An item first slides sideways to its x.
  engine::Ref<engine::Object> Target;        ///< Then drops to here, inside the bin.
  engine::Ref<engine::Animator> _animator;   ///< Optional; has the trigger "OpenDoor".
  engine::Ref<engine::ui::WorldText> _text;  ///< Optional.

  /// Once the count reaches the total.
  engine::Event<> OnFinish;

  void Inititalize(int32_t totalTrash);
  /// One more item is in.
  void OpenDoor();
  void UpdateTrashText(int32_t thrownNumber, int32_t totalTrash);

  int32_t TotalTrashCount() const { return _totalTrashCount; }
  int32_t ThrownTrashCount() const { return _thrownTrashCount; }

 private:
  int32_t _totalTrashCount = 0;
  int32_t _thrownTrashCount = 0;
};

/// One piece of food on a shelf. It takes the touches on its own collider, which must be on this object.
class RefrigatorFoodBehaviour : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float kPullOutZ = -1.5f;  ///< Local z, toward the viewer, while held.
  static constexpr float kPullOutSeconds = .05f;
  static constexpr float kHopHeight = .2f;
  static constexpr float kHopSeconds = .1f;  ///< Each way.
  static constexpr float kSettleSeconds = .1f;

  // Set by the scene.
  RefrigeratorCleaning_Scripts::FoodType FoodType = RefrigeratorCleaning_Scripts::FoodType::Trash;
  bool IsInteractable = false;  ///< Set by `Initialize` for spoiled food; a scene setting for fresh food.
  float _returnSpeed = .25f;    ///< Seconds to drop back to its shelf's height.
  float _placeSpeed = .3f;      ///< Seconds of the slide toward the bin; the drop takes half.
  engine::Ref<engine::Object> _circleAnimatorObject;  ///< Optional hint ring, hidden at first.
  engine::Ref<engine::Animator> _circleAnimator;      ///< Optional; has the bool "Feedback".

  // Set by the level.
  engine::Ref<const engine::Camera> Camera;
  engine::Ref<const engine::Object> Plane;  ///< Its up direction is the normal of the plane that food is dragged in.

  engine::Event<> OnThrownToTrash;
  /// True when fresh food was tapped.
  engine::Event<bool> OnFoodClicked;

  void Initialize();
  void SetCircleFeedback(bool isActive);
  /// Moves the held item under a screen point, as a drag does.
  void SnapAndDrag(engine::Vec2 screenPoint);

  void OnPointerDown(const engine::Pointer& pointer) override;
  void OnPointerUp(const engine::Pointer& pointer) override;
  void OnDrag(const engine::Pointer& pointer) override;

  bool IsTrashed() const { return _isTrashed; }
  bool IsMoving() const { return _moving; }
  engine::Vec3 InitialPosition() const { return _initialPos; }

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void Hop();
  void Grab(engine::Object& touched, engine::Vec2 screenPoint);

  engine::Vec3 _objPlaneNormal{0, 0, -1};
  engine::Vec3 _objPlanePoint{0};
  engine::Vec3 _firstTouchPoint{0};
  engine::Ref<engine::Object> _touchObj;
  bool _moving = false;
  bool _isTrashed = false;
  engine::Vec3 _initialPos{0};
};

/// One fridge layout, at the root of a level.
class RefrigatorBehaviour : public engine::Component {
 public:
  static constexpr float kFinishDelay = .6f;

  // Set by the scene.
  engine::Ref<engine::Object> _upperDoor, _lowerDoor;
  engine::Ref<engine::Object> _plane;
  engine::Ref<RefrigatorTrashBehaviour> _trash;
  engine::Ref<engine::Object> _healthyFoodParent, _trashFoodParent;
  engine::Ref<engine::Animator> _animator;  ///< Optional; has the trigger "Finish".

  /// After the last spoiled item is in the bin and the fridge has played its finish.
  engine::Event<> OnMinigameFinish;

  /// `camera` must outlive the level.
  void Initialize(const engine::Camera& camera);
  void OnTrashThrown();
  void Finished();
  void ShowFeedbackForAllTrashFood(bool isActive);

  const std::vector<engine::Ref<RefrigatorFoodBehaviour>>& TrashFoods() const { return _trashFoods; }
  const std::vector<engine::Ref<RefrigatorFoodBehaviour>>& HealthyFoods() const { return _healthyFoods; }
  bool IsShowingFeedback() const { return _isShowingFeedback; }

 private:
  std::vector<engine::Ref<RefrigatorFoodBehaviour>> _trashFoods, _healthyFoods;
  bool _isShowingFeedback = false;
  bool _isFinished = false;
};

/// Hands pointer events on as events. Nothing listens to it: the food takes its own touches.
class RefrigatorInputManager : public PlayerInputBase {
 public:
  engine::Event<const engine::Pointer&> OnSelected;
  engine::Event<const engine::Pointer&> OnDragged;
  engine::Event<engine::Vec3> OnReleased;  ///< The screen position, z 0.

 private:
  void InitOnActivate() override { MultiTouchSupport = true; }
  void OnObjectSelected(const engine::Pointer& pointer) override { OnSelected(pointer); }
  void OnObjectDragged(const engine::Pointer& pointer) override { OnDragged(pointer); }
  void OnObjectReleased(const engine::Pointer& pointer) override { OnReleased(engine::Vec3(pointer.position, 0)); }
};

class RefrigatorMinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kScore = 170;
  static constexpr float kFinishDelay = .2f;

  // Set by the scene.
  std::vector<engine::Template<RefrigatorBehaviour>> _levelPrefabs;  ///< At least one.

  bool IsMultitouchOn() const override { return true; }
  bool HideRestartButton() const override { return true; }

  void OnFinishMinigame();
  RefrigatorBehaviour* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;

  engine::Ref<RefrigatorBehaviour> _currentLevel;
  bool _hasScored = false;
};

/// Levels ABa and ABb.
GameMechBehaviours::MiniGames::MiniGameManager& BuildFridgeGame(engine::Object& root);

}  // namespace MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts
