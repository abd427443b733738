/*
 * Filters requests for haptics and runs timed series of pulses. One-shots and series share one
 * gate, which refuses any kind no stronger than its last taker until that taker's hold runs out. A
 * series adds two tweens: one repeats the pulse, the other ends it and reopens the gate.
 */
#include "game/core/haptics/vibration_manager.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/game_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/core/utilities/tween_wrapper.h"

using namespace engine;
using Utilities::TweenWrapper;

namespace Managers {
namespace {

// IsShutAgainst compares these by number, so their order is the order of strength; Idle lies below
// the rest, so an idle gate refuses nothing.
enum class Gate { Idle = -1, Plain = 1, Typed = 2, Transient = 3, Triggered = 6 };

constexpr float kHoldSeconds = .2f;

/// Kept as the time it was shut, not as a timer to open it: a timer dies with its owner, and a gate that one level
/// left shut would silence every level after it.
struct {
  Gate level = Gate::Idle;
  double shutAt = 0;  ///< Unscaled seconds.
  float seconds = 0;
} gate;
TweenWrapper pulses;
TweenWrapper pulsesEnd;

const Tracked& TweenOwner() { return GameManager::AssetsManager().GetObject(); }

/// A clock that has started again, as a new run's does, finds it open.
bool IsShutAgainst(Gate level) {
  const double held = Time::UnscaledNow() - gate.shutAt;
  return gate.level >= level && held >= 0 && held < gate.seconds;
}

bool TakeGate(Gate level, float seconds = kHoldSeconds) {
  // A refusal leaves the gate untouched, so asking every frame does not prolong the hold: after a
  // typed haptic at 10.0 s, another typed one passes from 10.2 s, a transient one at once.
  if (!VibrationManager::IsVibrateEnabled() || IsShutAgainst(level)) return false;
  gate = {level, Time::UnscaledNow(), seconds};
  return true;
}

}  // namespace

bool VibrationManager::IsVibrateEnabled() { return GameDataManager::IsVibrateEnabled(); }

void VibrationManager::Vibrate() {
  if (TakeGate(Gate::Plain)) Haptics::Vibrate();
}

void VibrationManager::Vibrate(HapticType hapticType) {
  if (TakeGate(Gate::Typed)) Haptics::Play(hapticType);
}

void VibrationManager::TransientVibration(float intensity, float sharpness) {
  if (TakeGate(Gate::Transient)) Haptics::Transient(intensity, sharpness);
}

void VibrationManager::TriggerVibration(HapticType hapticType, float seconds, float vibrateAmountForSecond,
                                        bool ignoreTimeScale) {
  TriggerVibration({hapticType}, seconds, false, vibrateAmountForSecond, ignoreTimeScale);
}

void VibrationManager::TriggerVibration(std::vector<HapticType> hapticTypes, float seconds, bool isRandom,
                                        float vibrateAmountForSecond, bool ignoreTimeScale) {
  if (hapticTypes.empty() || !TakeGate(Gate::Triggered, seconds)) return;
  // The gate counts unscaled seconds while these tweens may follow scaled time, so in slow motion
  // an old end could still be pending and would cut the new series short.
  pulses.Cancel(false);
  pulsesEnd.Cancel(false);

  Action pulse = [types = std::move(hapticTypes), isRandom, played = size_t{0}]() mutable {
    Haptics::Play(isRandom ? Random().Pick(types) : types[played++ % types.size()]);
  };
  // Called before the move, so the loop inherits the advanced count: going in order, the first
  // type plays now and the second after one interval, 0.2 s at 5 a second.
  pulse();
  pulses = tween::Delay(TweenOwner(), 1 / vibrateAmountForSecond, std::move(pulse)).Loop().Unscaled(ignoreTimeScale);
  const auto end = [] {
    gate = {};
    pulses.Cancel(true);
  };
  pulsesEnd = tween::Delay(TweenOwner(), seconds, end).Unscaled(ignoreTimeScale);
}

void VibrationManager::StopAllHaptics() {
  if (IsVibrateEnabled()) Haptics::StopAll();
}

void VibrationManager::ReleaseVibration() {
  gate = {};
  pulsesEnd.Cancel(true);
  pulses.Cancel(true);
  Haptics::StopAll();
}

void VibrationManager::UpdateContinuousHaptic(float intensity, float sharpness, float, bool) {
  Haptics::UpdateContinuous(intensity, sharpness);
}

void VibrationManager::ManifestAdder() { Haptics::Vibrate(); }

}  // namespace Managers
