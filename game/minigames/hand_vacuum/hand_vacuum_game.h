// Loose snacks lie on a seat, and a hand vacuum sucks them up while the finger is down.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/shared/scene_flagged_mini_game.h"
#include "game/minigames/shared/suction_collector.h"
#include "game/minigames/shared/switched_collector_tool.h"

namespace MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts {

/// The nozzle: reports each piece that arrives to the running game.
class HandheldVacuumCleaner : public SuctionCollector {
 private:
  void OnArrived() override;
};

/// Follows the finger by steps, and turns the body a little as it goes right of the middle.
class HandheldCleanerController : public SwitchedCollectorTool {
 public:
  HandheldCleanerController() : SwitchedCollectorTool(0) {}

  // Set by the scene.
  engine::Ref<HandheldVacuumCleaner> _handheldCleaner;

 private:
  SuctionCollector& Nozzle() const override { return *_handheldCleaner; }
};

/// One level: what lies there to be collected, and the three looks of the vacuum in tool-box order.
class HandheldLevelBehaviour : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> Collectables;
  std::vector<engine::Ref<engine::Object>> Tools;
  engine::Ref<engine::Camera> _camera;
};

class HandheldCleanerMinigameManager : public SceneFlaggedMiniGame {
 public:
  static constexpr int kScore = 150;

  /// The running game; empty once it is destroyed.
  static inline engine::Ref<HandheldCleanerMinigameManager> Instance;

  // Set by the scene.
  std::vector<engine::Template<HandheldLevelBehaviour>> HandheldLevelBehaviours;
  engine::Ref<engine::Object> CleanParticle;  ///< Switched on at the finish.
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> ToolSetHandler;

  /// A piece has arrived in the nozzle.
  void IncreaseCollected();
  /// Scores, shines and ends a second later; only the first call counts.
  void FinishGame();
  /// A small score after half a second, for levels that want one: 10 on the first level, 40 on the others.
  void Score();

  int TotalCollectable() const { return _totalCollectable; }
  int Collected() const { return _collected; }
  /// Null before activation.
  HandheldLevelBehaviour* CurrentLevel() const { return _level.Get(); }

 private:
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void HandleRewardedObject() override;

  engine::Ref<HandheldLevelBehaviour> _level;
  int _levelIndex = 0;
  int _totalCollectable = 0;
  int _collected = 0;
  bool _isFinishing = false;
};

/// Levels Ca and Cb.
GameMechBehaviours::MiniGames::MiniGameManager& BuildHandVacuumGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr HandVacuumToolIcon(int tool);

}  // namespace MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts
