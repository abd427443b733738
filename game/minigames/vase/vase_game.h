// A dirty vase is scrubbed by a brush that rides a path over it, and the lumps stuck to it are knocked off.
#pragma once

#include <vector>

#include "engine/motion/spline.h"
#include "engine/paint/counters.h"
#include "game/core/mini_game_manager.h"
#include "game/minigames/shared/dpad_tool.h"

/// A lump stuck to something, which a collider on its layer knocks off: it falls away with a random push and spin.
class CollideForceScript : public engine::Component {
 public:
  // Set by the scene.
  int CollisionLayerIndex = 0;
  float ForceOffsetX = 0;  ///< The push, in the physics' force units, is up to this either way along x.
  float ForceOffsetY = 0;  ///< Up to this upward.
  float ForceOffsetZ = 0;
  float TorqueOffset = 0;                 ///< Up to this either way about each axis.
  engine::Ref<engine::Object> Newparent;  ///< Optional: where the piece goes when it falls, keeping its place.

  /// Once, when it is knocked off by a touch.
  engine::Event<> OnCollected;

  /// Knocks it off without counting it.
  void ThrowAway();

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void KnockOff();

  bool _collected = false;
};

namespace VaseClean {

class InputController : public DpadInput {
 public:
  InputController() : DpadInput({.radiusInScreenWidths = 1.f / 3, .isMultiTouch = true}) {}

  /// The horizontal movement of the last drag, in screen units.
  float deltaX = 0;

 protected:
  void OnObjectDragged(const engine::Pointer& pointer) override;
  /// The ratio reads zero once the finger is gone; the next press still goes on from the last one.
  void OnObjectReleased(const engine::Pointer& pointer) override;
};

/// Steps the brush along its path: a drag down moves it on, a drag up back. Each drag starts a short glide from where
/// the brush is, so quick drags add up.
class BrushController : public DpadTool {
 public:
  static constexpr float kStepsPerPath = 15;  ///< At a full ratio.
  static constexpr float kStepSeconds = .1f;

  // Set by the scene.
  engine::Ref<InputController> _inputController;
  engine::Ref<engine::SplineFollower> _splineFollower;

  void Init() { Attach(*_inputController); }

 private:
  void OnObjectSelected() override;
  void OnObjectDragged(engine::Vec2 ratio) override;
  void OnObjectReleased() override;
  void OnFrame() override;

  // The glide of the last drag. It is stepped here rather than by a tween, which would first move in the next frame,
  // after that frame's drag had already replaced it.
  float _stepFrom = 0;
  float _stepTo = 0;
  float _stepSeconds = kStepSeconds;
};

class VaseCleaningMinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kScore = 200;
  static constexpr int kCleanTexels = 500000;        ///< Bare texels that finish, with every piece off.
  static constexpr int kNearlyCleanTexels = 450000;  ///< That start the grace wait, with four pieces in five off.
  static constexpr int kTexelsPerBuzz = 5000;

  // Set by the scene.
  engine::Ref<BrushController> _brushController;
  engine::Ref<engine::ColorCounter> Color;  ///< Counts the vase's bare texels.
  engine::Ref<engine::Object> _confetti;
  engine::Ref<engine::Object> _vase_outside;
  engine::Ref<engine::Object> _dirtsParent;

  bool HideRestartButton() const override { return true; }

 private:
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
  void OnPhysicsStep() override;

  void OnDirtCollected();
  void CheckFinish();

  std::vector<engine::Ref<CollideForceScript>> _dirts;
  int _colllectedDirtCount = 0;
  float _lastColorSolid = 0;
  bool _gameFinished = false;
  engine::Tween _waitGameCompleteTween;
};

/// Level Ha.
GameMechBehaviours::MiniGames::MiniGameManager& BuildVaseGame(engine::Object& root);

}  // namespace VaseClean
