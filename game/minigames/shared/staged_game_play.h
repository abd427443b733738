#pragma once

#include <vector>

#include "engine/paint/counters.h"
#include "game/core/mini_game_manager.h"

class StagedGamePlay;

/// The scene object of one stage: shown while its stage runs.
class StageBehaviour : public engine::Component {
 public:
  void InitializeStage(StagedGamePlay& gamePlay) { _gamePlay = gamePlay; }
  /// Moves on to the next stage; for scene events.
  void FinishCurrentStage();

 private:
  engine::Ref<StagedGamePlay> _gamePlay;
};

/// A level played in two stages with one tool carrier: the first stage lays something on, the second takes it off.
/// Counter [1] must once read more than 1000 before the second stage's test runs, and the second stage ends when it
/// falls below `WateringCompleteValue`; then, after a pause of 2 s each, come the score and the finish. Each game says
/// when its first stage is done, how the tool changes and what the finish shows.
class StagedGamePlay : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<StageBehaviour>> _stages;           ///< Two, in order.
  std::vector<engine::Ref<engine::ChangeCounter>> _counters;  ///< One for each stage.
  int FoamingCompleteValue = 0;                               ///< Texels, for the first stage.
  int WateringCompleteValue = 0;                              ///< Texels left, for the second.

  /// The next stage, or the finish after the last. The finish comes once however often this is called.
  void SetNewStage();
  /// Hides every stage object and shows `stage`.
  void SetCurrentStage(StageBehaviour& stage);

 protected:
  /// Back to before the first stage, and into it.
  void BeginStages();
  /// Called every frame of the first stage until it is done.
  virtual bool IsFirstStageDone() = 0;
  virtual void SetToolType(int stageIndex) = 0;
  virtual void FinishGamePlay() = 0;
  /// The game that this level is part of.
  GameMechBehaviours::MiniGames::MiniGameManager& Host() const;

  int _currentStageIndex = -1;

 private:
  void OnFrame() override;

  bool _stageInitialized = false;
  bool _secondStageStarts = false;  ///< Counter [1] has read more than 1000.
  bool _isFinished = false;
};
