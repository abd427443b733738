#pragma once

#include "game/core/haptics/vibration_manager.h"

namespace Utilities {

/// For animation events to call.
class VibrationTriggerWithEvent : public engine::Component {
 public:
  void TriggerVibration(engine::HapticType hapticType) { Managers::VibrationManager::Vibrate(hapticType); }
  void TriggerTransientHaptic(float intensity, float sharpness) {
    Managers::VibrationManager::TransientVibration(intensity, sharpness);
  }
};

}  // namespace Utilities

/// Ticks as a view scrolls sideways.
class ViewportScrollHaptics : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _rectTransform;  ///< The scrolled content.
  int _hapticThreshold = 30;
  int _scrollLeftX = 0;
  int _scrollRightX = -1800;

  /// Call whenever the view has scrolled.
  void OnEachScrollHaptic() {
    _currentX = static_cast<int>(std::lrint(_rectTransform->LocalPosition().x));
    if (_currentX < _scrollRightX || _currentX > _scrollLeftX || !IsUniqueVibration()) return;
    _lastVibratedX = _currentX;
    Managers::VibrationManager::Vibrate(engine::HapticType::LightImpact);
  }
  bool IsUniqueVibration() const { return std::abs(_currentX - _lastVibratedX) >= _hapticThreshold; }

 private:
  int _currentX = 0;
  int _lastVibratedX = 0;
};
