#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

/// The screen as game code sees it: always 1080 units wide, origin bottom left, its height following the window's
/// shape from 3:4 to 9:21. Beyond those the picture is letterboxed.
class Screen {
 public:
  static constexpr float kWidth = 1080;
  /// Units to the inch, taking the screen for a phone's whatever the window's size.
  static constexpr float kDpi = 480;

  static float Width() { return kWidth; }
  static float Height();
  static Vec2 Size() { return {Width(), Height()}; }

  /// The part of the window that it covers, in the window's pixels from the bottom left.
  static IVec2 PixelOrigin();
  static IVec2 PixelSize();
  static IVec2 WindowPixelSize();
  static float PixelsPerUnit() { return static_cast<float>(PixelSize().x) / kWidth; }

  static Event<> Resized;

  /// For the window, or a test.
  static void FitToWindow(IVec2 windowPixels);
};

}  // namespace engine
