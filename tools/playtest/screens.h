#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "tools/playtest/driver.h"

namespace playtest {

/// A screen that `playtest show` can open. The tests open and draw every one.
struct NamedScreen {
  std::string_view name;
  /// Starts just after launch, before any frame, and returns when the screen looks its best. Unlike a player, it may
  /// call into the game.
  void (*open)(Driver& driver);
  /// Throws `UsageError` unless the text after the name is a setting that the screen takes. Null for a screen that
  /// takes none.
  void (*checkSetting)(std::string_view setting) = nullptr;
};

std::span<const NamedScreen> AllScreens();

/// What follows the screen's name on the command line, for a screen that takes a setting, such as the map's stage.
std::vector<std::string>& ScreenSettings();

/// Raised by a screen's opener once the game stands where the screen is opened from, just before it begins to open:
/// what the screen costs is measured from there.
engine::Event<>& ScreenOpening();

}  // namespace playtest
