#pragma once

#include "game/core/loading/loading_screen_controller.h"

/// Adds the loading screen, over everything else of the game, to an inactive tree.
LoadingScreenController& BuildLoadingScreen(engine::Object& sceneRoot);
