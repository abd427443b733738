// A stained shirt is dipped in a bucket of stain remover until it comes out clean.
#pragma once

#include "engine/motion/animator.h"
#include "game/core/mini_game_manager.h"
#include "game/minigames/shared/dpad_tool.h"
#include "game/minigames/shirt_soak/shirt_soak_water.h"

namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts {

class TirvoSpotlumeInputManager : public DpadInput {
 public:
  TirvoSpotlumeInputManager() : DpadInput({.radiusInScreenWidths = 1.f / 3}) {}
};

/// Lifts the shirt and lowers it with the dpad's vertical ratio: the middle of its span at 0, the top at 1 and the
/// bottom at -1. Once soaked, a lift out of the water finishes the game.
class TirvoTshirtController : public DpadTool {
 public:
  /// The shirt's world height above which it is out of the water.
  static constexpr float kOutOfWaterY = -.2f;

  // Set by the scene.
  engine::Ref<TirvoSpotlume_Scripts::TimerBehaviour> TimerBehaviour;
  engine::Ref<TirvoSpotlumeInputManager> _inputManager;
  engine::Ref<engine::Object> _tshirt;
  float MaxY = 1;  ///< World heights of the shirt.
  float MinY = -1;
  float MaxX = 0;  ///< Not used: the shirt only goes up and down.
  float MinX = 0;

  /// Lets go of the dpad and lifts the shirt out by itself: for the scene's soak events.
  void MoveFinishPosition();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnObjectSelected() override;
  void OnObjectDragged(engine::Vec2 ratio) override;
  void OnObjectReleased() override;

  float _referencePointZ = 0;
};

class TirvoSpotlumeMinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kScore = 120;

  static inline engine::Ref<TirvoSpotlumeMinigameManager> Instance;

  // Set by the scene.
  engine::Ref<engine::Animator> _finishAnimation;  ///< Disabled until the finish.
  engine::Ref<engine::Object> _cleanParticle;      ///< Off until the finish.
  engine::Ref<TimerBehaviour> _timerBehaviour;

  /// The points, half a second on.
  void Score();
  /// Once a run: drops a pending late end, celebrates, scores and finishes.
  void FinishGame();

 private:
  // Here and not at set-up, which also runs on instances that are only photographed.
  void OnCreate() override { Instance = this; }

  bool _isFinishing = false;
};

/// Level Xa.
GameMechBehaviours::MiniGames::MiniGameManager& BuildShirtSoakGame(engine::Object& root);

}  // namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts
