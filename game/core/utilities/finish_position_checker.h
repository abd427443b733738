#pragma once

#include "engine/scene/component.h"

namespace GameMechBehaviours::GameItems {

/// Looks now and then whether an object has passed a world z, and reports that once.
class FinishPositionChecker : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> FollowTranform;  ///< Without one it never finishes.
  float FinishValue = 0;
  float CheckPeriod = .1f;  ///< Seconds.
  float CheckStartTime = 0;

  engine::Event<> FinishEvent;

  void Init() { StartCheck(); }
  void StartCheck();
  /// Stops for good, without the event.
  void FinishCheck();

 private:
  void OnDisable() override { _timer.Cancel(); }
  void CheckAfter(float seconds);
  void CheckRoutineTransform();
  /// The check without an object to follow: there is nothing to test, so the checker never finishes.
  void CheckRoutineFollower() {}

  engine::Tween _timer;
  bool _alreadyFinished = false;
};

}  // namespace GameMechBehaviours::GameItems
