#pragma once

#include <string_view>

namespace engine {

/// Hands the loss of the X server to `leave`, given the display's name, in place of Xlib's own handler. That one prints
/// and exits, and the exit runs static destructors that ask SDL, on the dead connection, to close the window: it
/// then waits for ever for the server's answer. `leave` saves what it can without calling SDL or OpenGL, and the
/// process ends as soon as it returns, running no destructor. Main thread.
void OnX11ConnectionLost(void (*leave)(std::string_view display));

}  // namespace engine
