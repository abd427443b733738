#pragma once

#include <functional>

#include "engine/render/bitmap.h"

namespace engine {

class Object;
class QuadBatch;

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// The renderer as a whole. Main thread only.
class Graphics {
 public:
  /// False in runs without a GPU, where everything but drawing works as usual.
  static bool IsAvailable();

  /// The size of the 3D picture in pixels, which is stretched over the screen. The window, the UI and touches are not
  /// affected. It is the screen's own pixel size until set, and keeps its share of that when the window is resized.
  static IVec2 Resolution();
  /// Clamped to at least one pixel and at most what the driver can allocate.
  static void SetResolution(IVec2 pixels);

  /// Draws the scene and the UI as they are now, with the best anti-aliasing, and reads the picture back.
  static Bitmap Screenshot();
  /// Of the last frame drawn, shadows and UI included.
  static FrameStats LastFrame();
  /// Waits until the GPU has done all that it was given: for measurements.
  static void Finish();

  /// What the UI draws over the cameras, which lies above drawing and so is handed in by the application: its quads,
  /// and the particles that it draws itself (those under its canvases), which the cameras leave out.
  struct Overlay {
    std::function<void(QuadBatch&)> draw = [](QuadBatch&) {};
    std::function<bool(const Object&)> ownsParticles = [](const Object&) { return false; };
  };
  static void SetOverlay(Overlay overlay);
  static const Overlay& GetOverlay();

  // For the application, with the window's GL context current.

  static void Start();
  /// Cameras, then the UI, into the window. A GL error is logged as an error.
  static void DrawFrame();
  static void Stop();
};

}  // namespace engine
