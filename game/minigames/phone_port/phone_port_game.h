// A phone's openings are cleaned in two stages, each with a stick steered into them.
#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "game/core/mini_game_manager.h"
#include "game/minigames/phone_port/phone_port_stick.h"

namespace MiniGame::CleanPhone {

class CP_Gameplay;

/// One stage: a view of the phone, its stick and the stick's tip.
class CP_StageBehaviour : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Animator> _phoneAnimator;  ///< Triggers "Enter" and "Exit".
  engine::Ref<Minigame::CleanPhone::CP_StickController> _stick;
  engine::Ref<Minigame::CleanPhone::CP_StickInteractionController> _interaction;

  void InitializeStage(CP_Gameplay& gamePlay);
  void FinishStage(int index);
};

/// One level: two stages, one after the other.
class CP_Gameplay : public engine::Component {
 public:
  static constexpr int kStageCount = 2;

  // Set by the scene.
  std::vector<engine::Ref<CP_StageBehaviour>> _stages;
  engine::Ref<engine::Animator> _gamePlayAnimator;  ///< Optional; "Exit" at the end.
  engine::Ref<engine::Camera> _levelCamera;

  void InitializeGamePlay();
  /// Ends the current stage, if any, and leads to the next or to the finish.
  void SetNewStage(bool isLateFinish);
  void StartStage(int index);
  void FinishStage(int index);
  /// How many times `SetNewStage` has run.
  int CurrentStageIndex() const { return _currentStageIndex; }

 private:
  int _currentStageIndex = 0;
};

}  // namespace MiniGame::CleanPhone

namespace Minigame::CleanPhone {

class CP_MinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static inline engine::Ref<CP_MinigameManager> Instance;

  // Set by the scene.
  std::vector<engine::Template<MiniGame::CleanPhone::CP_Gameplay>> _gamePlays;
  engine::Ref<CP_InputManager> InputManager;

  bool IsMultitouchOn() const override { return true; }
  bool HideRestartButton() const override { return true; }

  /// Finishes the mini-game after that many seconds.
  void Finish(float delay);

 private:
  // Here and not at set-up, which also runs on instances that are only photographed.
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;

  engine::Ref<MiniGame::CleanPhone::CP_Gameplay> _currentGameplay;
};

/// Levels Va and Vb.
GameMechBehaviours::MiniGames::MiniGameManager& BuildPhonePortGame(engine::Object& root);

}  // namespace Minigame::CleanPhone
