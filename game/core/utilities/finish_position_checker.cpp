/*
 * Polls a followed object's z on a timer that renews itself, until the first look beyond the limit
 * fires the event.
 */
#include "game/core/utilities/finish_position_checker.h"

namespace GameMechBehaviours::GameItems {

void FinishPositionChecker::StartCheck() {
  _timer.Cancel();
  CheckAfter(CheckStartTime);
}

void FinishPositionChecker::FinishCheck() {
  _alreadyFinished = true;
  _timer.Cancel();
}

void FinishPositionChecker::CheckAfter(float seconds) {
  _timer = After(seconds, [this] {
    // Renewed before the look, so that a FinishCheck inside it cancels the new timer too.
    CheckAfter(CheckPeriod);
    if (FollowTranform) {
      CheckRoutineTransform();
    } else {
      CheckRoutineFollower();
    }
  });
}

void FinishPositionChecker::CheckRoutineTransform() {
  if (_alreadyFinished || FollowTranform->Position().z <= FinishValue) return;
  FinishCheck();
  FinishEvent();
}

}  // namespace GameMechBehaviours::GameItems
