/*
 * Starts one mini-game as soon as this component is created: it settles the scene's global
 * lighting, with the game's own fog on top, then activates the level.
 */
#include "game/core/template/template_mini_game_manager.h"

using namespace engine;

namespace GameMechBehaviours::MiniGames::Template {

void Manipulator::OnCreate() {
  MiniGameManager& game = *_manager;
  Lighting& lighting = Lighting::Current();
  lighting = Overridden(lighting, game);
  if (game.UseFog()) {
    lighting.fog = {true, game.FogMode(), game.FogColor(), game.FogStart(), game.FogEnd(), game.FogStrength()};
  }
  game.ActivateMiniGame(_miniGameLevelIndex);
}

}  // namespace GameMechBehaviours::MiniGames::Template
