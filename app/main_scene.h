#pragma once

#include "game/core/mini_game_system_manager.h"

namespace app {

/// The game's one scene: its managers, its screens and the host of the catalogue's mini-games. `root` is inactive.
void BuildMainScene(engine::Object& root, const Managers::Catalogue& catalogue);

}  // namespace app
