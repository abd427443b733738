/*
 * Carries a round from intro to score. The intro's last event enables the scoop's controller,
 * which tilts the scoop by its place in the tray and pulses haptics while it is dragged. A clump
 * entering the bin's trigger passes from the loose layer to the counted one and raises the count;
 * when that equals the number of clumps, `CleaningFinished` leads to `FinishGame`. The trigger and
 * the manager share that layer as state: only loose clumps are counted or put back.
 */
#include "game/minigames/litter_box/litter_box_game.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/haptics.h"
#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::VibrationManager;
using UI::Panels::FeedbackType;

namespace {

constexpr float kSecondsToFinish = .75f;

/// The tilt about one axis for an offset from the box's centre; the last one while the offset is nil.
float TiltFor(float offset, float last) { return offset == 0 ? last : -PoopScoopController::kTiltPerUnit * offset; }

}  // namespace

void SandVibrator::VibrateAHAP() {
  // Unlike the tool hums, the sand pattern honours the player's switch too.
  if (!VibrationManager::IsVibrateEnabled()) return;
  Haptics::Pattern(_wobbleAndroidPattern, _wobbleAndroidAmplitude);
}

void PoopScoopController::OnStart() {
  Attach();
  _firstTouch = false;
}

void PoopScoopController::Dispose() {
  LaggedToolController::Dispose();
  VibrationManager::StopAllHaptics();
}

void PoopScoopController::Animate(bool isOpening) {
  if (_animator) _animator->SetTrigger(isOpening ? "Open" : "Close");
}

void PoopScoopController::Move(const Pointer& pointer) {
  // Judged afresh on each call, so a finger that moves by 1 or less pauses the sand pulses without
  // letting go.
  _onDragging = std::abs(pointer.delta.y) > 1 || std::abs(pointer.delta.x) > 1;
  LaggedToolController::Move(pointer);
}

void PoopScoopController::OnObjectSelected() {
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  _firstTouch = true;
}

void PoopScoopController::AfterFollow() {
  if (!_firstTouch) return;
  const Vec2 center{(_xMin + _xMax) / 2, (_yMin + _yMax) / 2};
  // The scene bounds x to ±.68, so the centre is 0 and an offset of .68 tilts by -35 * .68 = -23.8
  // degrees.
  _currentEulerAngles.x = TiltFor(_charModelPos.x - center.x, _currentEulerAngles.x);
  if (_currentEulerAngles.x > 365) return;  // far beyond any box: skip the frame
  _currentEulerAngles.z = TiltFor(_charModelPos.z - center.y, _currentEulerAngles.z);
  PoopScoop->SetLocalEulerAngles(_currentEulerAngles);
  // Time also runs while the scoop rests, so the first drag after a quarter second's pause pulses
  // at once.
  _elapsed += Time::Delta();
  if (_elapsed >= kPatternSeconds && _onDragging) {
    _elapsed = 0;
    Vibrator->VibrateAHAP();
  }
}

void LitterSandBox::SetCollectedItem(int value) {
  _collectedItem = value;
  const auto game = GameOf<LitterBoxMinigameManager>(*this);
  if (game && _collectedItem == game->TotalSands()) {
    CleaningFinished();
  }
}

void LitterSandBox::OnTriggerEnter(Collider& other) {
  Object& clump = other.AttachedBody() ? other.AttachedBody()->GetObject() : other.GetObject();
  if (clump.Layer() != kLooseClumpLayer) return;
  // The new layer fails the test above, so a clump that enters again is not counted twice.
  clump.SetLayerInChildren(kCountedClumpLayer);
  SetCollectedItem(_collectedItem + 1);
  Vibrator->VibrateAHAP();
}

void LitterBoxLevelManager::OnAnimationEnd() {
  // The intro clip drives the same scoop objects, so it stops before the controller takes them
  // over.
  _animator->SetEnabled(false);
  _controller->SetEnabled(true);
}

void LitterBoxMinigameManager::OnCreate() {
  Instance = this;
  // Homes pair with `_sands` by index; a clump listed later has none, and `OnFrame` passes over
  // it.
  for (const auto& clump : _sands) _homes.emplace_back(clump->Position(), clump->Rotation());
}

void LitterBoxMinigameManager::OnJustBeforeMiniGameActivated(int) {
  _sandBox->CleaningFinished.Add(this, &LitterBoxMinigameManager::FinishGame);
}

// A clump knocked out of the litter would leave the level unwinnable: it goes back to where it lay.
void LitterBoxMinigameManager::OnFrame() {
  for (size_t i = 0; i < _sands.size() && i < _homes.size(); ++i) {
    Object& clump = *_sands[i];
    if (clump.Layer() != LitterSandBox::kLooseClumpLayer || _playArea.Contains(clump.Position())) continue;
    clump.SetPosition(_homes[i].first).SetRotation(_homes[i].second);
    if (auto* body = clump.Get<Rigidbody>()) {
      // Otherwise the clump would keep the speed that carried it out.
      body->SetVelocity(Vec3(0));
      body->SetAngularVelocity(Vec3(0));
    }
  }
}

void LitterBoxMinigameManager::FinishGame() {
  if (std::exchange(_isFinishing, true)) return;
  // The scoop is let go first, so that it is out of play during the wait before `FinishMiniGame`.
  _controller->Dispose();
  if (_cleanParticle) _cleanParticle->SetActive(true);
  GainScore(kScore, FeedbackType::SmallFeedback);
  After(kSecondsToFinish, [this] { FinishMiniGame(true); });
}

void LitterBoxMinigameManager::Score() { GainScore(kScore, FeedbackType::SmallFeedback); }

}  // namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts
