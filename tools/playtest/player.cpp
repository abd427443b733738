#include "tools/playtest/player.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace playtest {

namespace {

// Made on first use, since the players register from static initialisers in other files.
std::unordered_map<MiniGameTypes, Player>& Players() {
  static std::unordered_map<MiniGameTypes, Player> players;
  return players;
}

}  // namespace

Player PlayerFor(MiniGameTypes type) {
  const auto found = Players().find(type);
  return found == Players().end() ? nullptr : found->second;
}

bool RegisterPlayer(MiniGameTypes type, Player player) {
  if (!Players().emplace(type, player).second) {
    std::fprintf(stderr, "Two players for mini-game type %d\n", static_cast<int>(type));
    std::abort();
  }
  return true;
}

}  // namespace playtest
