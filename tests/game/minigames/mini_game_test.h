#pragma once

#include <vector>

#include "game/core/mini_game_scene.h"
#include "tests/game/minigames/haptics_owner.h"
#include "tests/support/engine_test.h"

namespace testing_support {

/// A mini-game built by hand under an inactive root, with what it scores and how often it finishes. The haptics are on,
/// as a player's are.
template <class Game>
class MiniGameTest : public EngineTest {
 protected:
  void SetUp() override {
    Launch();
    AddHapticsOwner();
    _root = engine::Scene::Root().AddInactiveChild("Game");
    _game = _root->template Add<Game>();
    _game->Scored.Add(_game.Get(), [this](int score, auto) { _scores.push_back(score); });
    _game->Finished.Add(_game.Get(), [this](bool, const auto&) { ++_finishes; });
  }

  template <class Input>
  Input& AddInput() {
    return GameMechBehaviours::MiniGames::AddTouchSurface(*_game).template Add<Input>();
  }

  engine::Ref<engine::Object> _root;
  engine::Ref<Game> _game;
  std::vector<int> _scores;
  int _finishes = 0;
};

}  // namespace testing_support
