/*
 * Drags set the speed of the plunger's looping stroke, and the animation reports back through
 * events. A stroke's "End" event becomes `ReachedEnd`, which the manager counts until the drain is
 * clear. It then scores, sends the plunger out and plays the finish animation, whose own event
 * ends the game.
 */
#include "game/minigames/sink/sink_game.h"

#include "game/core/haptics/vibration_manager.h"

namespace PumpTheSink {

using namespace engine;
using Managers::VibrationManager;

void Plunger::Initialize() {
  _animator = GetObject().Get<Animator>();
  _animatorEventHandler = GetObject().Get<Utilities::AnimEventTriggerDetector>();
  // `std::exchange` returns the old value, so the first call goes on to attach and later ones
  // leave here. A tool chosen twice would otherwise raise `ReachedEnd` twice a stroke.
  if (std::exchange(_isAttached, true)) return;
  _animatorEventHandler->AnimEventOccuredNonParam.Add(this, &Plunger::OnAnimEventNonParamOccured);
  _animatorEventHandler->AnimEventOccured.Add(this, &Plunger::OnAnimEventOccured);
}

void Plunger::PlayAnimInit() {
  GetObject().SetActive(true);
  _animator->Play("Plunger_In");
}

void Plunger::OnDragged(const Pointer& /*eventData*/) {
  if (!_started) return;
  _tween.Cancel(true);
  SetSpeed(1);
  // Each drag renews this short run, so a finger held still lets the stroke stop after .1 s.
  _tween = tween::Value(*this, kSlowest, 1, kCoastSeconds, [this](float speed) { SetSpeed(speed); }).OnComplete([this] {
    SetSpeed(0);
  });
}

void Plunger::OnReleased(const Pointer& /*eventData*/) {
  if (_started && _tween.HasActiveTween()) _tween.Cancel(true);
}

void Plunger::SetSpeed(float speed) {
  if (speed == _speed) return;
  _speed = speed;
  _animator->SetFloat("Speed", speed);
}

void Plunger::Finish() {
  _tween.Cancel(true);
  _started = false;
  _animator->Play("Plunger_Out");
}

void Plunger::OnAnimEventOccured(std::string_view eventKey) {
  if (eventKey == "End") ReachedEnd();
}

void PumpTheSinkInput::OnObjectDragged(const Pointer& pointer) {
  if (_plunger) _plunger->OnDragged(pointer);
}

void PumpTheSinkInput::OnObjectReleased(const Pointer& pointer) {
  if (_plunger) _plunger->OnReleased(pointer);
}

void PumpTheSinkMinigameManager::OnJustAfterMiniGameActivated() {
  _toolSetHandler->OnObjectChanged.Add(this, &PumpTheSinkMinigameManager::HandlePlunger);
  // The event reports later changes of tool; the plunger chosen beforehand is brought in by this
  // direct call.
  HandlePlunger();
  _animatorEventHandler = GetObject().Get<Utilities::AnimEventTriggerDetector>();
  _animatorEventHandler->AnimEventOccuredNonParam.Add(this, &PumpTheSinkMinigameManager::OnAnimEventNonParamOccured);
}

void PumpTheSinkMinigameManager::HandlePlunger() {
  // Detaching first keeps a plunger that stays in use from being counted twice, and one that is
  // replaced from being counted at all.
  if (_plunger) _plunger->ReachedEnd.Remove(this, &PumpTheSinkMinigameManager::OnPlungerOneEnd);
  const int count = static_cast<int>(_tools.size());
  // An index the list doesn't hold keeps the plunger in use, rather than reading past the list.
  const int number = Managers::RewardedObjectManager::GetSelectedItem(MiniGameTypes::PumpTheSink);
  if (number >= 0 && number < count) _plunger = _tools[number]->Get<Plunger>();
  _plunger->ReachedEnd.Add(this, &PumpTheSinkMinigameManager::OnPlungerOneEnd);
  // Must come before `PlayAnimInit`, which uses the animator fetched here.
  _plunger->Initialize();
  _plunger->PlayAnimInit();
  _input->_plunger = _plunger;
}

void PumpTheSinkMinigameManager::OnPlungerOneEnd() {
  ++_plungedCount;
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  // Strokes one and two stop here after their vibration; the third goes on to score.
  // `_gameFinished` keeps a later stroke from scoring again.
  if (_plungedCount < kStrokesToClear || _gameFinished) return;
  GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  _gameFinished = true;
  _plunger->Finish();
  // The haptics' gate lets only the first of these through.
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  GetObject().Get<Animator>()->Play("Finish_Animation");
}

}  // namespace PumpTheSink
