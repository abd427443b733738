#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/render/particles.h"
#include "engine/scene/tween.h"
#include "game/minigames/shared/dpad_tool.h"

namespace GlassCleaning {

class GlassCleaningInputManager : public DpadInput {
 public:
  GlassCleaningInputManager() : DpadInput({.radiusInScreenWidths = .2f, .isMultiTouch = true, .resumes = false}) {}
};

}  // namespace GlassCleaning

/// The tool of one stage of the window.
class GlassCleaningInstrumentBase : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _content;
  engine::Ref<engine::Object> _painter;
  engine::Ref<engine::Animator> _activationAnim;  ///< Optional for the bottle.

  virtual void Activate() { _content->SetActive(true); }
  virtual void Deactivate() { _content->SetActive(false); }
  virtual void StartWorking() {}
  virtual void StopWorking() {}
  /// `direction`: world units from the tool to where it is heading.
  virtual void Rotate(engine::Vec3 /*direction*/) {}
  /// `ratio`: the stick's x, in [-1, 1].
  virtual void TakeRatio(float /*ratio*/) {}
};

/// The spray bottle: while held, a short burst every 0.4 s, after a first wait of 0.25 s.
class GlassCleaning_FisfisController : public GlassCleaningInstrumentBase {
 public:
  // Set by the scene.
  engine::Ref<engine::Particles> _fisfisParticles;
  float _rotationClampL = -30;  ///< Degrees of yaw at ratio -1 and 1.
  float _rotationClampR = 30;
  engine::Ref<engine::Object> _rotationObject;

  void Activate() override;
  void Deactivate() override;
  void StartWorking() override;
  void StopWorking() override;
  void TakeRatio(float ratio) override;

 private:
  void SprayCycle();
  void SetTrigger(const char* trigger);

  engine::Tween _workingTween;
  bool _working = false;
};

/// The squeegee: wipes wherever it is, and turns its blade across its way.
class GlassCleaning_CekcekController : public GlassCleaningInstrumentBase {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _rotateElement;

  void Activate() override;
  void Deactivate() override;
  void StopWorking() override;
  void Rotate(engine::Vec3 direction) override;

 private:
  void OnFrame() override;

  engine::Quat _lookRotation{1, 0, 0, 0};
  bool _hasLook = false;
};

namespace TierCleaning {

/// The box that a stage's tool moves in, in the controller's parent's space.
struct ClampDatas {
  float _minClampX = -1;
  float _maxClampX = 1;
  float _maxClampY = 1;
  float _minClampY = -1;
};

/// Carries the tool of the current stage over the window. Unlike the tyre's hose, it stays where it is at the finish.
class GlassCleaningInstrumentController : public LeaningDpadTool {
 public:
  // Set by the scene.
  engine::Ref<GlassCleaning::GlassCleaningInputManager> _inputManager;
  std::vector<engine::Ref<GlassCleaningInstrumentBase>> _instruments;  ///< One for each stage.
  std::vector<ClampDatas> _clampDatas;                                 ///< Likewise.

  GlassCleaningInstrumentController() { _smoothDampTime = .1f; }

  void InitializeInstrument();
  void SetInstrumentType(int stageIndex);
  void FinishInstrumentActivity();

 private:
  void OnObjectSelected() override;
  void OnObjectDragged(engine::Vec2 ratio) override;
  void OnObjectReleased() override;
  void OnFrame() override;

  engine::Ref<GlassCleaningInstrumentBase> _currentInstrument;
  engine::Vec2 _ratio{0};
  bool _isGameStarted = false;
  bool _isInstrumentWorking = false;
};

}  // namespace TierCleaning
