// The cleaning stick of each stage: steered by a dpad, its head spins, and its tip gathers what it touches.
#pragma once

#include <vector>

#include "engine/scene/curve.h"
#include "game/core/utilities/tween_wrapper.h"
#include "game/minigames/shared/dpad_tool.h"

namespace MiniGame::CleanPhone {
class CP_Gameplay;
}

namespace Minigame::CleanPhone {

/// Every press starts again from the middle; a second finger is ignored.
class CP_InputManager : public DpadInput {
 public:
  CP_InputManager() : DpadInput({.radiusInScreenWidths = .2f, .isMultiTouch = false, .resumes = false}) {}
};

/// Moves the stick over its box in `_container`'s parent plane: ratio x along local x, ratio y along local -z. The
/// head,
/// `_rotateContainer`, pushes in to `_selectPos` while steered and spins about its own up axis, which is the shaft.
class CP_StickController : public DpadTool {
 public:
  static constexpr float kSpinDegrees = 60;  ///< In each loop of the spin, and in the last turn.
  static constexpr float kSpinSeconds = .5f;

  // Set by the scene.
  DpadBox _box;
  engine::Ref<engine::Object> _container;
  engine::Ref<engine::Object> _rotateContainer;
  /// Local positions of `_rotateContainer`: parked off the phone, resting, and steering.
  engine::Vec3 _initPos{0};
  engine::Vec3 _releasePos{0};
  engine::Vec3 _selectPos{0};
  engine::Curve _rotateCurve{{0, 0}, {1, 1}};
  engine::Ref<engine::Object> _exitTransform;

  CP_StickController() { _smoothDampTime = .1f; }

  /// Parks the stick, then brings it in; it can be steered once it has arrived, 0.8 s on.
  void InitializeStick();
  /// Between stages: back to the park, then switched off.
  void ExitAnimation();
  /// At the end of the last stage: scores, and flies out to `_exitTransform`.
  void FinishMovement();

 private:
  void OnObjectDragged(engine::Vec2 ratio) override;
  void OnObjectReleased() override;
  void OnFrame() override;

  engine::Vec3 _initialPosition{0};  ///< Of `_container`, where a release sends it.
  bool _rotating = false;
  Utilities::TweenWrapper _rotateContainerTween;
  engine::Vec3 _rotateTarget{0};
  engine::Vec3 _rotateVelocity{0};
};

/// The stick's tip, a trigger. Each thing that it touches snaps onto a free collect point, chosen at random; the stage
/// ends when none is left.
class CP_StickInteractionController : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _collectPoints;  ///< On the stick.
  bool _lateFinish = false;                                 ///< Waits 1 s more before the stage ends.

  void InitializeInteraction(MiniGame::CleanPhone::CP_Gameplay& gamePlay);
  void CollectObject(engine::Object& collected);
  int FreePointCount() const { return static_cast<int>(_availableChecker.size()); }

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void FinishGame();

  std::vector<int> _availableChecker;
  int _currentIndex = -1;
  engine::Ref<MiniGame::CleanPhone::CP_Gameplay> _gamePlay;
  bool _interactionEnabled = false;
};

}  // namespace Minigame::CleanPhone
