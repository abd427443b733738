#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/mini_game_types.h"

/// A level: 100 x its mini-game type + its variant. Its name is the type's capitals (A to Z, then AA to AF) and the
/// variant's small letter (a to z), so 501 is "Fb", the second variant of `TyreCleaning`.
enum class LevelIDs : int {};

inline constexpr int kLevelGroupStride = 100;
inline constexpr int kMaxVariants = 26;
static_assert(kMiniGameTypeCount <= 2 * 26, "A type past AZ would have no level names");

constexpr LevelIDs MakeLevelID(MiniGameTypes type, int variant) {
  return static_cast<LevelIDs>(static_cast<int>(type) * kLevelGroupStride + variant);
}
constexpr MiniGameTypes TypeOf(LevelIDs id) {
  return static_cast<MiniGameTypes>(static_cast<int>(id) / kLevelGroupStride);
}
constexpr int VariantOf(LevelIDs id) { return static_cast<int>(id) % kLevelGroupStride; }

/// "F", "AA": the key of the configuration's game lists.
std::string GroupName(MiniGameTypes type);
/// "Fb"; the plain number for a value that has no name.
std::string LevelName(LevelIDs id);
/// Case matters.
std::optional<LevelIDs> ParseLevelID(std::string_view name);
