#pragma once

#include "game/core/mini_game_manager.h"
#include "tests/game/minigames/haptics_owner.h"
#include "tests/support/engine_test.h"

namespace testing_support {

/// A mini-game as the game ships it: built by its own builder under an inactive root and activated with one variant,
/// so that its wiring and tuning are the shipped ones. The haptics are on, as a player's are.
template <class Game = GameMechBehaviours::MiniGames::MiniGameManager>
class ShippedGameTest : public EngineTest {
 protected:
  /// Builds the game and plays its first frames.
  void Start(const engine::Template<GameMechBehaviours::MiniGames::MiniGameManager>& build, int variant) {
    AddHapticsOwner();
    _root = engine::Scene::Root().AddInactiveChild("Game");
    _game = static_cast<Game&>(build(*_root));
    _game->_rewardedPopups.clear();  // the offers in front need the whole game's screens
    _game->ActivateMiniGame(variant);
    RunFrames(2);
  }

  engine::Ref<engine::Object> _root;
  engine::Ref<Game> _game;
};

}  // namespace testing_support
