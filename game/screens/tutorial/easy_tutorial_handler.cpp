/*
 * Turns a scene's list of hand movements into delayed calls to the tutorial manager. One pending
 * show is held at a time, and each request drops it first, even when the new index turns out to
 * have no phase.
 */
#include "game/screens/tutorial/easy_tutorial_handler.h"

namespace GameMechBehaviours::Tutorial {

using Managers::TutorialManager;

TutorialManager::HandMovementData EasyTutorialHandler::HandMovementDataWithTransforms::ToHandMovementData() const {
  return {RenderingCamera, HandActionType, FromObject->Position(), ToObject->Position(), LoopType, Time};
}

void EasyTutorialHandler::ShowTutorial(int index, float delay) {
  _tweenWrapper.Cancel(false);
  if (!HasPhase(index)) return;
  // The phase is copied, but its objects are looked up when the delay ends: they may have moved,
  // or gone, by then.
  _tweenWrapper = After(delay, [phase = _tutorialPhases[index]] {
    if (phase.FromObject && phase.ToObject) TutorialManager::ShowHand(phase.ToHandMovementData());
  });
}

void EasyTutorialHandler::ShowWithCustomCamera(int index, engine::Camera& camera, float delay) {
  _tweenWrapper.Cancel(false);
  // Checked before the delay here, since the positions are read at once.
  if (!HasPhase(index) || !_tutorialPhases[index].FromObject || !_tutorialPhases[index].ToObject) return;
  TutorialManager::HandMovementData data = _tutorialPhases[index].ToHandMovementData();
  data.RenderingCam = camera;
  _tweenWrapper = After(delay, [data] { TutorialManager::ShowHand(data); });
}

void EasyTutorialHandler::Finish() {
  _tweenWrapper.Cancel(false);
  TutorialManager::HideHand();
}

bool EasyTutorialHandler::HasPhase(int index) const { return index >= 0 && index < std::ssize(_tutorialPhases); }

}  // namespace GameMechBehaviours::Tutorial
