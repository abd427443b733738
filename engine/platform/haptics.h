#pragma once

#include <vector>

#include "engine/core/event.h"

namespace engine {

enum class HapticType {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None
};

/// What was asked of the motor.
struct HapticRequest {
  enum class Kind { Transient, Typed, Vibrate, Pattern, UpdateContinuous, StopContinuous, StopAll };

  Kind kind;
  HapticType type = HapticType::None;
  float intensity = 0;
  float sharpness = 0;
};

/// Vibration, where the device has a motor. Intensity and sharpness run from 0 to 1. Main thread only.
class Haptics {
 public:
  static bool IsSupported();

  static void Transient(float intensity, float sharpness);
  static void Play(HapticType type);
  /// The device's plain buzz.
  static void Vibrate();
  /// Each step lasts its milliseconds at its amplitude, 0 to 255.
  static void Pattern(std::vector<int> milliseconds, std::vector<int> amplitudes);
  static void UpdateContinuous(float intensity, float sharpness);
  static void StopContinuous();
  static void StopAll();

  /// Raised for every request, motor or not.
  static Event<const HapticRequest&> Requested;
};

}  // namespace engine
