#pragma once

#include "tools/playtest/driver.h"
#include "tools/playtest/player.h"

namespace playtest {

/// A player at work on one instance of a mini-game, for as long as this lives.
class Attempt : public engine::Tracked {
 public:
  /// Throws when that mini-game has no player.
  explicit Attempt(MiniGameTypes type);
  ~Attempt() override { _hand.Release(); }

  /// From when the player has marked the middle of its work.
  bool IsPastMidway() const { return _isPastMidway; }

 private:
  Hand _hand;
  bool _isPastMidway = false;
};

/// Lets the running mini-game's player play until the game calls its finish, starting over if the level restarts.
/// False if that takes longer than any level should. `afterFrame` is optional.
bool PlayToFinish(Driver& driver, const std::function<void(const Attempt&)>& afterFrame = {});

}  // namespace playtest
