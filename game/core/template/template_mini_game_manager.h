#pragma once

#include "game/core/mini_game_manager.h"

namespace GameMechBehaviours::MiniGames::Template {

/// The smallest mini-game: a camera, and nothing to do.
class TemplateMiniGameManager : public MiniGameManager {
 public:
  engine::ui::Canvas* MiniGameCanvas() const override { return nullptr; }
};

/// Runs one mini-game that was placed in a scene, without the host: for trying a game out on its own.
class Manipulator : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<MiniGameManager> _manager;
  int _miniGameLevelIndex = 0;

 private:
  void OnCreate() override;
};

}  // namespace GameMechBehaviours::MiniGames::Template
