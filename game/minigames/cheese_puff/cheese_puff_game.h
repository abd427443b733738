// Cheese puffs lie spilt on a table. A collector sucks them up while the finger is down; then a vacuum comes out and
// lifts the orange dust they left.
#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "game/minigames/shared/humming_lagged_tool.h"
#include "game/minigames/shared/scene_flagged_mini_game.h"
#include "game/minigames/shared/suction_collector.h"
#include "game/minigames/shared/switched_collector_tool.h"

namespace MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts {

/// The collector's input: one finger.
class CheesePuffCollectorInputManager : public ToolDragInput {
 public:
  CheesePuffCollectorInputManager() : ToolDragInput(false) {}
};

/// The vacuum's input: any finger may take over.
class CheeseVacuumInputManager : public ToolDragInput {
 public:
  CheeseVacuumInputManager() : ToolDragInput(true) {}
};

/// The collector's nozzle: says when the last puff is in.
class CheesePuffCollector : public SuctionCollector {
 public:
  /// Raised when the count reaches the running game's puff total.
  engine::Event<> CleaningFinished;

  /// Sets the count, and checks it against the total.
  void SetCollectedItem(int value);

 private:
  /// The count has already gone up: check it.
  void OnArrived() override { SetCollectedItem(_collectedItem); }
};

/// The first tool: follows the finger by steps and turns its body as it goes right.
class CheesePuffCollectorController : public SwitchedCollectorTool {
 public:
  /// The body turns only right of this world x.
  static constexpr float kYawFromX = -.7f;

  CheesePuffCollectorController() : SwitchedCollectorTool(kYawFromX) {}

  // Set by the scene.
  engine::Ref<CheesePuffCollector> _cheesePuffCollector;

  /// Sets the animator's "Open" or "Close".
  void Animate(bool isOpening);

 private:
  void OnCreate() override { _animator = GetObject().Get<engine::Animator>(); }
  void OnStart() override;
  SuctionCollector& Nozzle() const override { return *_cheesePuffCollector; }

  engine::Ref<engine::Animator> _animator;
};

/// The second tool: its painter lifts the dust from the first press on, and it hums while held.
class CheeseVacuumController : public HummingLaggedTool {
 public:
  static constexpr float kHumIntensity = .35f;

  CheeseVacuumController() : HummingLaggedTool(kHumIntensity) {}

  // Set by the scene.
  engine::Ref<engine::Object> _paintObject;  ///< Inactive until the first press.

  void Animate(bool isOpening);
  bool IsHeld() const { return _continuousPlaying; }

 private:
  void OnCreate() override { _animator = GetObject().Get<engine::Animator>(); }
  void OnStart() override;
  void OnObjectSelected() override;
  void OnObjectRelease() override;

  engine::Ref<engine::Animator> _animator;
};

class CheesePuffMinigameManager : public SceneFlaggedMiniGame {
 public:
  static constexpr int kScore = 180;
  static constexpr float kSecondsToFinish = .75f;

  struct CollectorCleanerObjects {
    engine::Ref<CheesePuffCollectorInputManager> InputManager;
    engine::Ref<CheesePuffCollectorController> Controller;
    engine::Ref<CheesePuffCollector> Collector;
  };
  struct VacuumCleanerObjects {
    engine::Ref<CheeseVacuumInputManager> InputManager;
    engine::Ref<CheeseVacuumController> Controller;
  };

  /// The running game, from its creation; empty once it is destroyed. Parts find their game with `GameOf`.
  static inline engine::Ref<CheesePuffMinigameManager> Instance;

  // Set by the scene.
  CollectorCleanerObjects _collectorCleanerObjects;
  VacuumCleanerObjects _vacuumCleanerObjects;  ///< Its input and tool inactive at the start.
  std::vector<engine::Ref<engine::Object>> _cheesePuffs;
  engine::Ref<engine::Animator> _particleAnimator;

  int TotalCheesePuffs() const { return static_cast<int>(_cheesePuffs.size()); }
  /// Puts the collector away and brings out the vacuum.
  void FirstCleaningFinished();
  /// Scores, and ends 0.75 s later; only the first call counts.
  void FinishGame();
  void Score() { GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback); }

  bool IsVacuuming() const { return _isVacuuming; }

 private:
  void OnCreate() override { Instance = this; }
  bool IsMultitouchOn() const override { return false; }
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;

  bool _isVacuuming = false;
  bool _isFinishing = false;
};

/// Level ADa.
GameMechBehaviours::MiniGames::MiniGameManager& BuildCheesePuffGame(engine::Object& root);

}  // namespace MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts
