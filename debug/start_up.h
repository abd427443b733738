// How the game takes in the console: its start-up hooks and the tools it puts in the scene.
#pragma once

#include <vector>

#include "engine/platform/application.h"

namespace debug {

/// To go in the game's list of start-up hooks.
std::vector<engine::StartupHook> ConsoleStartupHooks();

/// The cheat panels, hidden until a tester turns them on from the console, and the frame-rate and game-name
/// read-outs, shown only on a device that the console lets in.
void AddDebugTools(engine::Object& root);

}  // namespace debug
