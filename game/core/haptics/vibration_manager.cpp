#include "game/core/haptics/vibration_manager.h"

#include "engine/core/random.h"
#include "game/core/game_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/core/utilities/tween_wrapper.h"

using namespace engine;
using Utilities::TweenWrapper;

namespace Managers {
namespace {

enum class Gate { Idle = -1, Plain = 1, Typed = 2, Transient = 3, Triggered = 6 };

constexpr float kHoldSeconds = .2f;

Gate gate = Gate::Idle;
TweenWrapper gateReset;
TweenWrapper pulses;
TweenWrapper pulsesEnd;

const Tracked& TweenOwner() { return GameManager::AssetsManager().GetObject(); }

bool TakeGate(Gate level, float seconds = kHoldSeconds) {
  if (!VibrationManager::IsVibrateEnabled() || gate >= level) return false;
  gate = level;
  gateReset.Cancel(false);
  gateReset = tween::Delay(TweenOwner(), seconds, [] { gate = Gate::Idle; }).Unscaled();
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
  pulses.Cancel(false);
  pulsesEnd.Cancel(false);

  Action pulse = [types = std::move(hapticTypes), isRandom, played = size_t{0}]() mutable {
    Haptics::Play(isRandom ? Random().Pick(types) : types[played++ % types.size()]);
  };
  pulse();
  pulses = tween::Delay(TweenOwner(), 1 / vibrateAmountForSecond, std::move(pulse)).Loop().Unscaled(ignoreTimeScale);
  const auto end = [] {
    gate = Gate::Idle;
    pulses.Cancel(true);
  };
  pulsesEnd = tween::Delay(TweenOwner(), seconds, end).Unscaled(ignoreTimeScale);
}

void VibrationManager::StopAllHaptics() {
  if (IsVibrateEnabled()) Haptics::StopAll();
}

void VibrationManager::ReleaseVibration() {
  gateReset.Cancel(false);
  gate = Gate::Idle;
  pulsesEnd.Cancel(true);
  pulses.Cancel(true);
  Haptics::StopAll();
}

void VibrationManager::UpdateContinuousHaptic(float intensity, float sharpness, float, bool) {
  Haptics::UpdateContinuous(intensity, sharpness);
}

void VibrationManager::ManifestAdder() { Haptics::Vibrate(); }

}  // namespace Managers
