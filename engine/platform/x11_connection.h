#pragma once

#include <string_view>

namespace engine {

/// Hands the loss of the X server to `leave`, given the display's name, in place of Xlib's own handler. That one prints
/// and exits, and the exit runs static destructors that ask SDL, on the dead connection, to close the window: it
/// then waits for ever for the server's answer. `leave` must not return, nor call SDL or OpenGL; if it returns, the
/// process ends at once. Main thread.
void OnX11ConnectionLost(void (*leave)(std::string_view display));

}  // namespace engine
