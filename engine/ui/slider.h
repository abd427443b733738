#pragma once

#include "engine/ui/button.h"

namespace engine::ui {

/// Picks a number along the width of its track.
class Slider : public Control {
 public:
  // Set by the scene.
  Ref<Rect> _track;   ///< What the handle travels along. None means the slider's own rectangle.
  Ref<Rect> _fill;    ///< Optional. A child of the track, stretched from its left end to the value.
  Ref<Rect> _handle;  ///< Optional. A child of the track, anchored at the value.
  float _min = 0;
  float _max = 1;
  bool _isWhole = false;

  Event<float> Changed;

  float Value() const { return _value; }
  /// Clamped, and rounded if `_isWhole`. Notifies only of a real change.
  void SetValue(float value, bool notify = true);

 private:
  void OnEnable() override { ShowValue(); }
  void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;
  void ShowValue();

  float _value = 0;
};

}  // namespace engine::ui
