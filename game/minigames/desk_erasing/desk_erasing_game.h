// Scribbles are rubbed off a school desk or a blackboard with an eraser.
#pragma once

#include <vector>

#include "engine/paint/paintable.h"
#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/desk_erasing/desk_erasing_eraser.h"

namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts {

/// One desk or board: the camera's close view of it, its eraser, its scribbles and the shine that sweeps them off.
class EraseDeskLevelManager : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> ReplaceableObjects;  ///< The three eraser skins, on the first level only.
  engine::Ref<engine::Object> _targetCameraTransform;
  engine::Ref<EraseDeskEraserBehaviour> _eraser;
  std::vector<engine::Ref<engine::Paintable>> _paintables;  ///< The scribbles.
  engine::Ref<engine::Object> _cleanParticle;               ///< Inactive until the surface is clean.
  float _endPositionForParticle = 0;  ///< World z on a desk, or y on a board, that the shine sweeps to.

  /// Raised when the shine has swept across.
  engine::Event<> OnFinish;

  void Initialize(engine::Camera& camera, EraseDeskInputManager& inputManager);
  /// Flies the camera in, and then brings the eraser to its place.
  void BeginCameraMove();
  void LevelFinished();

 private:
  engine::Ref<engine::Camera> _camera;
};

class EraseDeskMinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kScore = 150;

  // Set by the scene.
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> ToolSetHandler;
  std::vector<engine::Template<EraseDeskLevelManager>> _levelPrefabs;  ///< At least one.
  engine::Ref<EraseDeskInputManager> _inputManager;

  bool IsMultitouchOn() const override { return true; }
  bool HideRestartButton() const override { return true; }

  /// Empty until the level is set up.
  EraseDeskLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void HandleRewardedObject() override;
  bool OffersToolBox() const override { return HasSkins(); }

  /// Only the first level offers the eraser skins.
  bool HasSkins() const { return _levelIndex % std::ssize(_levelPrefabs) == 0; }
  void OnFinished();

  engine::Ref<EraseDeskLevelManager> _currentLevel;
  int _levelIndex = 0;
};

/// Levels Ua and Ub.
GameMechBehaviours::MiniGames::MiniGameManager& BuildDeskErasingGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr DeskErasingToolIcon(int tool);

}  // namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts
