#pragma once

#include <vector>

#include "game/minigames/shared/dpad_tool.h"
#include "game/minigames/shared/hose_behaviour_base.h"

namespace TierCleaning {

class TierCleaningInputManager : public DpadInput {
 public:
  TierCleaningInputManager() : DpadInput({.radiusInScreenWidths = .2f, .isMultiTouch = true, .resumes = false}) {}
};

class TierCleaningFoamerBehaviour : public HoseBehaviourBase {
 public:
  // Set by the scene.
  engine::Ref<engine::Particles> _balloonFoams;

  void Activate() override;
  void Deactivate() override;
  void StartWorking() override;
  void StopWorking() override;
};

class TierCleaningWatererBehaviour : public HoseBehaviourBase {
 public:
  void Activate() override;
  void StartWorking() override;
  void StopWorking() override;
};

/// Carries the hose of the current stage over the wheel.
class TierCleaningHoseController : public LeaningDpadTool {
 public:
  // Set by the scene.
  std::vector<engine::Ref<HoseBehaviourBase>> _hoses;  ///< One for each stage.

  void InitializeHose(TierCleaningInputManager& input);
  void SetHoseType(int stageIndex);
  void FinishHoseActivity();

 private:
  void OnObjectSelected() override;
  void OnObjectReleased() override;

  engine::Ref<HoseBehaviourBase> _currentHose;
  bool _isHoseWorking = false;
};

}  // namespace TierCleaning
