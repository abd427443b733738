#pragma once

#include <vector>

#include "engine/platform/haptics.h"
#include "engine/scene/component.h"

namespace Managers {

/// The game's haptics, silent while the player's switch is off. A haptic holds a gate for 0.2 s against its own kind
/// and weaker ones (plain < typed < transient < triggered), so it is fine to ask for one every frame. Main thread only.
class VibrationManager {
 public:
  static bool IsVibrateEnabled();

  static void Vibrate();
  static void Vibrate(engine::HapticType hapticType);
  static void TransientVibration(float intensity, float sharpness);
  /// Impacts at that rate for `seconds`, during which nothing else plays.
  static void TriggerVibration(engine::HapticType hapticType, float seconds, float vibrateAmountForSecond,
                               bool ignoreTimeScale);
  /// The same, going round the types in order or picking among them.
  static void TriggerVibration(std::vector<engine::HapticType> hapticTypes, float seconds, bool isRandom,
                               float vibrateAmountForSecond, bool ignoreTimeScale);

  static void StopAllHaptics();
  /// Opens the gate and cuts everything, whatever the switch says.
  static void ReleaseVibration();

  /// Humming tools mark their press and release with this pair, which plays nothing.
  static void ContinuousHaptic(float /*intensity*/, float /*sharpness*/, float /*duration*/,
                               const engine::Component* /*owner*/ = nullptr, bool /*threaded*/ = false) {}
  static void StopContinuousHaptic() {}
  /// Ends a humming tool's hum, and whatever else plays.
  static void StopHumming() {
    StopContinuousHaptic();
    StopAllHaptics();
  }
  static void UpdateContinuousHaptic(float intensity, float sharpness, float duration = 0, bool threaded = false);

  /// The device's plain buzz, past the switch and the gate.
  static void ManifestAdder();
};

}  // namespace Managers
