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
  void SetOffset(float offset);
};

/// A scroll view with an empty content rectangle.
ScrollView& AddScrollView(Object& parent, std::string name, const Place& place = kFill);

}  // namespace engine::ui
