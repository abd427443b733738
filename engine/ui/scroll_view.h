#pragma once

#include "engine/ui/button.h"

namespace engine::ui {

/// Clips its children and scrolls `_content` up and down by finger, with momentum on unscaled time, or by wheel. It
/// takes over a finger that presses a control inside it and then drags.
class ScrollView : public Control {
 public:
  // Set by the scene.
  Ref<Rect> _content;  ///< A child anchored along the top, with its pivot at the top.

  /// How far the content has moved up: 0 at the top, `MaxOffset` at the bottom.
  float Offset() const;
  float MaxOffset() const;
  /// Clamped; stops any glide.
  void SetOffset(float offset);

  /// Takes a finger from a control inside it, once that has been dragged up or down far enough.
  void Claim(const Pointer& pointer);

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnAfterFrame() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnWheel(Vec2 point, float notches);
  void MoveContent(float offset);
  float LocalHeightOf(Vec2 screenPoint) const;

  std::optional<int> _finger;
  float _grip = 0;  // the offset less the finger's height, while it is held
  float _lastOffset = 0;
  float _velocity = 0;
};

/// A scroll view with an empty content rectangle.
ScrollView& AddScrollView(Object& parent, std::string name, const Place& place = kFill);

}  // namespace engine::ui
