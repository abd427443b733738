#include "engine/platform/x11_connection.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace engine {
namespace {

void (*leaveWithoutServer)(std::string_view display) = nullptr;

int OnIoError(Display* display) {
  leaveWithoutServer(DisplayString(display));
  std::_Exit(EXIT_FAILURE);  // Xlib would exit, and run the destructors
}

}  // namespace

void OnX11ConnectionLost(void (*leave)(std::string_view display)) {
  leaveWithoutServer = leave;
  XSetIOErrorHandler(OnIoError);
}

}  // namespace engine
