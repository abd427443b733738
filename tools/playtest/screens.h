#pragma once

#include <span>
#include <string_view>

#include "tools/playtest/driver.h"

namespace playtest {

/// A screen that `playtest show` can open. The tests open and draw every one.
struct NamedScreen {
  std::string_view name;
  /// Starts just after launch, before any frame, and returns when the screen looks its best. Unlike a player, it may
  /// call into the game.
  void (*open)(Driver& driver);
};

std::span<const NamedScreen> AllScreens();

}  // namespace playtest
