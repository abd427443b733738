/*
 * Finds the micro-game of a type, lights the scene for it and switches it on, relaying its events
 * to the static ones.
 */
#include "game/core/micro_games/micro_game_system_manager.h"

namespace Managers {

void MicroGameSystemManager::Initialize() {
  _instance = this;
  InitializeHost();
}

void MicroGameSystemManager::StartMicroGame(MicroGameTypes type) {
  const auto found = std::ranges::find(_microGames, type, &MicroGameManager::MicroGameType);
  if (found == _microGames.end()) throw std::out_of_range("No micro-game is of that type");
  _current = *found;
  ApplyLightAndShadowSettings(*_current);
  // Must precede activation, which raises Started itself.
  RelayOnce(_current->Started, MicroGameStarted);
  RelayOnce(_current->Finished, MicroGameFinished);
  _current->ActivateMicroGame();
}

void MicroGameSystemManager::RelayOnce(engine::Event<>& from, const engine::Event<>& to) {
  // Drops a relay left from an unfinished run, which would otherwise fire twice.
  from.RemoveAll(this);
  from.Add(this, [this, &from, &to] {
    from.RemoveAll(this);
    to();
  });
}

}  // namespace Managers
