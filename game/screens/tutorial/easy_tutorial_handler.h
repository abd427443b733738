#pragma once

#include <vector>

#include "game/core/utilities/tween_wrapper.h"
#include "game/screens/tutorial/tutorial_manager.h"

namespace GameMechBehaviours::Tutorial {

/// Lets a mini-game's scene list its hand movements, from one object to another, and its rules show them by index.
class EasyTutorialHandler : public engine::Component {
 public:
  struct HandMovementDataWithTransforms {
    engine::Ref<engine::Camera> RenderingCamera;
    Managers::TutorialManager::HandActionTypes HandActionType{};
    engine::Ref<engine::Object> FromObject;
    engine::Ref<engine::Object> ToObject;
    Managers::TutorialManager::LoopTypes LoopType{};
    float Time = 1;

    /// With the two objects where they are now.
    Managers::TutorialManager::HandMovementData ToHandMovementData() const;
  };

  // Set by the scene.
  std::vector<HandMovementDataWithTransforms> _tutorialPhases;

  /// After `delay` seconds of game time. Replaces a show that is still pending. An index without a phase, or a phase
  /// whose objects have gone, shows nothing.
  void ShowTutorial(int index, float delay);
  /// Takes the phase's positions now, not after the delay.
  void ShowWithCustomCamera(int index, engine::Camera& camera, float delay);
  void Finish();

 private:
  bool HasPhase(int index) const;

  Utilities::TweenWrapper _tweenWrapper;
};

}  // namespace GameMechBehaviours::Tutorial
