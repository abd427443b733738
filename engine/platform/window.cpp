#include "engine/platform/window.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/screen.h"

namespace engine {
namespace {

constexpr IVec2 kSmallestWindow{180, 320};
constexpr int kTitleBarAllowance = 40;

/// SDL falls back on these when it finds no display; the game would run unseen.
bool IsBlindDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

/// Shrinks a window that would be taller than the desktop, keeping its shape.
IVec2 FitToDesktop(IVec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const int room = std::max(desktop.h - kTitleBarAllowance, kSmallestWindow.y);
  return size.y <= desktop.h ? size : IVec2(size.x * room / size.y, room);
}

}  // namespace

Window::Video::Video(bool isOffscreen) {
  if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");  // in a window, SIGTERM and SIGINT close it
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("No display was found ({})", SDL_GetError()));
  }
  if (!isOffscreen && IsBlindDriver(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("No display was found: an X11 or Wayland desktop is needed");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, IVec2 size, bool isOffscreen) : _video(isOffscreen) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  if (!isOffscreen) size = FitToDesktop(size);
  _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));

  SDL_StopTextInput();
  if (isOffscreen) return;
  SDL_SetWindowMinimumSize(_window.get(), kSmallestWindow.x, kSmallestWindow.y);
  // Where the driver can, a late frame tears rather than waiting out a whole refresh.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

IVec2 Window::PixelSize() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

Vec2 Window::ShareToScreen(Vec2 share) {
  const Vec2 pixel = Vec2(share.x, 1 - share.y) * Vec2(Screen::WindowPixelSize());
  return (pixel - Vec2(Screen::PixelOrigin())) / Screen::PixelsPerUnit();
}

Vec2 Window::PointToScreen(int x, int y) const {
  IVec2 size;
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return ShareToScreen((Vec2(x, y) + .5f) / Vec2(glm::max(size, 1)));
}

void Window::Present() { SDL_GL_SwapWindow(_window.get()); }

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// The graphics driver and D-Bus keep memory for the life of the process. Left loaded, they still hold it when the leak
// check runs, and only our own leaks are reported.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
#endif
