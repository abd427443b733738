#pragma once

#include <vector>

#include "game/core/micro_games/micro_game_manager.h"
#include "game/core/mini_game_host.h"

namespace Managers {

/// Hosts micro-games. The main scene has none yet.
class MicroGameSystemManager : public MiniGameHost {
 public:
  using MicroGameTypes = ::MicroGameTypes;
  using MicroGameManager = GameMechBehaviours::MiniGames::MicroGameManager;

  // Set by the scene.
  std::vector<engine::Ref<MicroGameManager>> _microGames;

  static inline engine::Event<> MicroGameStarted;
  static inline engine::Event<> MicroGameFinished;

  /// Null until initialised.
  static MicroGameSystemManager* Instance() { return _instance.Get(); }
  MicroGameManager* CurrentMicroGameManager() const { return _current.Get(); }

  void Initialize();
  /// Throws `std::out_of_range` when none is of that type.
  void StartMicroGame(MicroGameTypes type);
  void DeactivateMicroGame() { _current->DeActivateMicroGame(); }

 private:
  void RelayOnce(engine::Event<>& from, const engine::Event<>& to);

  static inline engine::Ref<MicroGameSystemManager> _instance;

  engine::Ref<MicroGameManager> _current;
};

}  // namespace Managers
