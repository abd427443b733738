/*
 * Runs a wheel from its appearance to the end of a spin. RotateWheel picks a step, Spin turns the
 * wheel to it and hands over to the selected slice, and the slice calls back once its face has
 * returned. `rotateStarted` stays set for that whole time and blocks a second spin. RewardedWheel
 * replaces the random step with a steered one for certain spin counts.
 */
#include "game/meta/wheel/wheel.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "game/core/progress/game_data_manager.h"
#include "game/meta/meta_game_events.h"
#include "game/screens/screen_analytics.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

using namespace engine;

namespace {

constexpr float kPointerOffset = -30;
constexpr float kStepDegrees = 60;
// Less than half a slice, 30 degrees, so a stop aimed at the middle of a slice stays inside it
// with 7.5 degrees to spare.
constexpr float kJitterDegrees = 22.5f;
constexpr int kFewestTurns = 2, kMostTurns = 4;

}  // namespace

void Wheel::Activate(Action action) {
  // The faces are chosen before the wheel becomes visible.
  InitializeSlices();
  GetObject().SetActive(true);
  tween::Scale(GetObject(), Vec3(1), kGrowSeconds).Ease(Ease::OutBack).OnComplete(std::move(action));
}

void Wheel::Deactivate(Action action) {
  tween::Scale(GetObject(), Vec3(0), kGrowSeconds).Ease(Ease::InBack).OnComplete([this, action = std::move(action)] {
    GetObject().SetActive(false);
    if (action) action();
  });
}

void Wheel::InitializeSlices() {
  for (const Ref<Slice>& slice : Slices) slice->SetSlice(_miniGameType);
}

void Wheel::RotateWheel() {
  if (rotateStarted) return;
  Spin(Random().Int(0, kSliceCount));
}

void Wheel::Spin(int step) {
  const int turns = Random().Int(kFewestTurns, kMostTurns + 1);
  rotateStarted = true;
  // Steps run against the order of the slices: step 1 selects slice 5 and step 2 slice 4. The
  // remainder brings step 0 to slice 0 instead of past the end.
  _selectedSlice = Slices[(kSliceCount - step) % kSliceCount];
  const float jitter = Random().Range(-kJitterDegrees, kJitterDegrees);
  // With step 2, 3 turns and a jitter of 10, the end is -30 - (10 + 1080 + 120) = -1240. It is an
  // absolute angle, so the landing does not depend on where the last spin stopped.
  const float end =
      kPointerOffset - (jitter + 360.f * static_cast<float>(turns) + kStepDegrees * static_cast<float>(step));
  Object& turning = *WheelObject;
  const Vec3 start = turning.LocalEulerAngles();
  // Tweened as a plain number, because a rotation would lose the full turns.
  tween::Value(*this, start.z, end, kSpinSeconds,
               [&turning, start](float z) {
                 turning.SetLocalEulerAngles({start.x, start.y, z});
               })
      .Ease(Ease::OutExpo)
      .OnComplete([this] {
        if (Particles) Particles->SetActive(true);
        // OnTurnComplete may destroy the wheel, so the reference is tested again before
        // OnSpinEnded.
        _selectedSlice->OnSelected([self = Ref(this)] {
          self->rotateStarted = false;
          self->OnTurnComplete();
          if (self) self->OnSpinEnded();
        });
      });
}

void SoftWheel::SetRemainingText(int left, int total) {
  _meshRenderer->_material = left <= 0 ? _whiteMat : _greenMat;
  _remainingText->_text = fmt::format("{}/{}", left, total);
}

// Steers the first three rewarded spins; any other count leaves the landing to chance.
std::optional<TargetSlice> RewardedWheel::SteeredTarget(int rewardedSpinCount) {
  switch (rewardedSpinCount) {
    case 1:
      return TargetSlice::Item2;
    case 2:
      return TargetSlice::BiggestMoney;
    case 3:
      return TargetSlice::Item1;
    default:
      return std::nullopt;
  }
}

// The inverse of the mapping in Spin: a slice at index 2 gives step 4, and Spin turns step 4 back
// into index 2. When several slices share the type, the first is taken.
std::optional<int> RewardedWheel::StepTo(TargetSlice target) const {
  const auto found = std::ranges::find(Slices, target, [](const Ref<Slice>& slice) { return slice->sliceType; });
  if (found == Slices.end()) return std::nullopt;
  return (kSliceCount - static_cast<int>(found - Slices.begin())) % kSliceCount;
}

void RewardedWheel::RotateWheel() {
  if (rotateStarted) return;
  std::optional<int> step;
  // A default wheel raises no event here and is not steered. For the others the event comes before
  // the count is read, so the count includes any change its listeners make at once.
  if (!isDefaultWheel) {
    GameMechBehaviours::MetaMiniGames::WheelEvents::OnRewardedWheelSpinned();
    _currentRewardedSpin = Managers::GameDataManager::RewardedSpinCount();
    if (const std::optional<TargetSlice> target = SteeredTarget(_currentRewardedSpin)) step = StepTo(*target);
  }
  // A wheel without a slice of the target type lands anywhere, as an unsteered one does.
  _targetSlice = step.value_or(Random().Int(0, kSliceCount));
  if (_animator) {
    _animator->SetFloat("Direction", 0);
    if (_animator->HasState(kShineState)) _animator->Play(kShineState);
  }
  // `_targetSlice` holds a step, not an index into `Slices`.
  Spin(_targetSlice);
}

// Reports the type of the slice landed on, even if it paid money because its tool was no longer
// locked. Both money types count as 0.
void RewardedWheel::OnSpinEnded() {
  const auto itemType = [](TargetSlice type) {
    switch (type) {
      case TargetSlice::Item1:
        return 2;
      case TargetSlice::Item2:
        return 1;
      default:
        return 0;
    }
  };
  UI::SendLevelEvent("UI_Button_Rewarded_SpinMega", {{"ItemType", itemType(_selectedSlice->sliceType)}});
}

// The object switches itself off after `secs`, so whoever shows it need not hide it.
void Particles::OnEnable() {
  _hiding.Cancel();  // a showing that comes again starts the wait again
  _hiding = After(secs, [this] { GetObject().SetActive(false); });
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
