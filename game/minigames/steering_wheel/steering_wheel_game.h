// A grimy steering wheel is wiped clean with a cloth that follows the finger.
#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/steering_wheel/cloth_controller.h"

namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts {

class SteeringWheelMinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static inline engine::Ref<SteeringWheelMinigameManager> Instance;

  // Set by the scene.
  engine::Ref<engine::ui::Canvas> Canvas;
  engine::Ref<engine::Camera> Camera;
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> ToolSetHandler;
  engine::Ref<engine::Object> _finishParticle;
  engine::Ref<engine::Animator> _finishAnimator;    ///< Switched off until the finish.
  std::vector<engine::Ref<engine::Object>> _tools;  ///< The cloth's looks, by the tool box's index.
  bool _hideRestartButton = true;
  bool _hasOwnKeyCollectionImplementation = false;
  bool _hasOwnRestartSystem = false;

  engine::Camera* MiniGameCamera() const override { return Camera.Get(); }
  engine::ui::Canvas* MiniGameCanvas() const override { return Canvas.Get(); }
  bool HideRestartButton() const override { return _hideRestartButton; }
  bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
  bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }

  /// For the scene, when the wheel is clean: the score and the finish's show after 2 s, the end after 3 s. Only the
  /// first call counts.
  void FinishGame();
  void Score();

 private:
  void OnCreate() override { Instance = this; }
  void HandleRewardedObject() override;

  bool _isFinishing = false;
};

/// Level Ga; one set-up for every level.
GameMechBehaviours::MiniGames::MiniGameManager& BuildSteeringWheelGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr SteeringWheelToolIcon(int tool);

}  // namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts
