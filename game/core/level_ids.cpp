/*
 * Converts between level ids and their letter names, with GroupName serving both directions.
 */
#include "game/core/level_ids.h"

std::string GroupName(MiniGameTypes type) {
  constexpr int kLetters = 26;
  const int group = static_cast<int>(type);
  // Group 31 gives 31 % 26 = 5, so 'F', and becomes "AF".
  const char last = static_cast<char>('A' + group % kLetters);
  return group < kLetters ? std::string{last} : std::string{'A', last};
}

std::string LevelName(LevelIDs id) {
  const int value = static_cast<int>(id);
  // 126 has variant 26, one past 'z', so it comes back as "126", which ParseLevelID does not
  // accept.
  if (value < 0 || value >= kMiniGameTypeCount * kLevelGroupStride || VariantOf(id) >= kMaxVariants) {
    return std::to_string(value);
  }
  return GroupName(TypeOf(id)) + static_cast<char>('a' + VariantOf(id));
}

std::optional<LevelIDs> ParseLevelID(std::string_view name) {
  if (name.empty() || name.back() < 'a' || name.back() > 'z') return std::nullopt;
  const int variant = name.back() - 'a';
  name.remove_suffix(1);
  for (int group = 0; group < kMiniGameTypeCount; ++group) {
    const auto type = static_cast<MiniGameTypes>(group);
    if (GroupName(type) == name) return MakeLevelID(type, variant);
  }
  return std::nullopt;
}
