/*
 * Turns a finger's place along the track into a value, and the value into anchors for the fill and
 * handle. SetValue stores and shows the value before it notifies.
 */
#include "engine/ui/slider.h"

#include <utility>

#include "engine/ui/placement.h"

namespace engine::ui {

void Slider::SetValue(float value, bool notify) {
  // std::clamp needs its bounds in order, so they are sorted for a _min above _max.
  value = std::clamp(_isWhole ? std::round(value) : value, std::min(_min, _max), std::max(_min, _max));
  const bool hasChanged = std::exchange(_value, value) != value;
  ShowValue();
  if (hasChanged && notify) Changed(value);
}

void Slider::OnDrag(const Pointer& pointer) {
  if (!IsInteractable()) return;
  const Placement track = Placement::Of(_track ? _track->GetObject() : GetObject());
  SetValue(Lerp(_min, _max, InverseLerp(track.area.min.x, track.area.max.x, track.ToLocal(pointer.position).x)));
}

void Slider::ShowValue() {
  const float share = InverseLerp(_min, _max, _value);
  if (_fill) _fill->_anchor.max.x = share;
  if (_handle) _handle->_anchor.min.x = _handle->_anchor.max.x = share;
}

}  // namespace engine::ui
