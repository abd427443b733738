#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

/// The window with its OpenGL ES 3.0 context, current on the main thread. Internal to the platform layer.
class Window {
 public:
  /// Throws `std::runtime_error` with a line that a player can act on.
  Window(const std::string& title, IVec2 size, bool isOffscreen);

  /// Greater than its size on a high-density display.
  IVec2 PixelSize() const;
  /// From a share of the window, counted from its top left as SDL does, to screen units.
  static Vec2 ShareToScreen(Vec2 share);
  /// The same from the window's own coordinates.
  Vec2 PointToScreen(int x, int y) const;
  void Present();

 private:
  struct Video {
    explicit Video(bool isOffscreen);
    ~Video();
  };

  Video _video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

/// Gives a mouse, touch, key or text event to `Input`, and ignores any other.
void FeedInputEvent(const SDL_Event& event, const Window& window);

}  // namespace engine
