#pragma once

#include "tools/playtest/driver.h"
#include "tools/playtest/game_under_test.h"

namespace playtest {

/// Lets the running mini-game's player play until the game calls its finish, starting over if the level restarts.
/// False if that takes longer than any level should. `afterFrame` is optional.
bool PlayToFinish(Driver& driver, const std::function<void(const Attempt&)>& afterFrame = {});

}  // namespace playtest
