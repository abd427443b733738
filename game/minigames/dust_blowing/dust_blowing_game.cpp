#include "game/minigames/dust_blowing/dust_blowing_game.h"

#include "game/core/haptics/vibration_manager.h"

namespace BlowClean {

using namespace engine;
using Managers::VibrationManager;

void Dust::Disappear() {
  if (_disappearing) return;
  _disappearing = true;
  if (_waitTween.IsActive()) _waitTween.Cancel();
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  _waitTween = tween::Scale(GetObject(), Vec3(0), kShrinkSeconds);
  OnDisappeared(*this);
}

void Walls::OnTriggerEnter(Collider& other) {
  if (Dust* dust = other.GetObject().Get<Dust>()) dust->DisappearOverTime();
}

namespace {

/// Whether the object and each of its parents up to `top` is switched on by its own flag.
bool IsOwnFlagOn(const Object& object, const Object& top) {
  for (const Object* at = &object; at && at != &top; at = at->Parent()) {
    if (!at->IsActive()) return false;
  }
  return true;
}

}  // namespace

void BlowCleanMiniGameManager::OnJustBeforeMiniGameActivated(int /*levelIndex*/) {
  _mover->Initialize(*_dustBlowerInputManager, *_magnet);
  _magnet->Initialize(*_mover);
  _dusts.clear();
  // Set-up runs while the game's root is still off: each piece's own flag says whether it plays.
  for (Dust* dust : _dustsParent->GetAllInChildren<Dust>()) {
    if (!IsOwnFlagOn(dust->GetObject(), *_dustsParent)) continue;
    dust->Initialize();
    dust->OnDisappeared.Add(this, &BlowCleanMiniGameManager::OnDustDisappeared);
    _dusts.emplace_back(dust);
  }
}

void BlowCleanMiniGameManager::OnDustDisappeared(Dust& dust) {
  dust.OnDisappeared.RemoveAll(this);
  ++_disappearedDustCount;
  if (_disappearedDustCount < std::ssize(_dusts) - kLeftOver || _gameFinished) return;
  _gameFinished = true;
  if (_finishAnimator) _finishAnimator->SetTrigger(kFinishTrigger);
  if (_waitTween.IsActive()) _waitTween.Cancel();
  _mover->Dispose();
  _waitTween = After(kFinishDelay, [this] { FinishMiniGame(true); });
  GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
}

}  // namespace BlowClean
