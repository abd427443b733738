#pragma once

#include <future>

#include "game/core/level_selection/level_selection_manager.h"
#include "game/core/mini_game_system_manager.h"

/// Supplies the selection page with pictures of the real levels. A level is photographed when it is first played, and
/// the picture is kept in the player's folder. One that has gone missing is taken again while the page is open, one at
/// a time, of a copy of the level that never becomes active. Without a GPU there are no pictures.
class LevelThumbnails : public engine::Component {
 public:
  /// In screen units, and in pixels.
  static constexpr engine::IVec2 kSize{272, 340};
  static constexpr float kCornerRadius = 36;

  // Set by the scene.
  engine::Ref<com::zembrix::levelselection::LevelSelectionManager> _page;
  engine::Ref<engine::Camera> _camera;  ///< Disabled.
  engine::Ref<engine::Light> _sun;      ///< Stands in for the sun of an inactive level.

 private:
  using MiniGameManager = GameMechBehaviours::MiniGames::MiniGameManager;

  void OnCreate() override;
  void OnPageOpened();
  engine::Routine FillPage();
  engine::Routine PhotographRunningLevel(LevelIDs level);
  engine::Bitmap PhotographCopy(LevelIDs level);
  void AimLike(const engine::Camera& levelCamera);
  void Keep(LevelIDs level, engine::Bitmap picture);

  engine::RoutineHandle _filling;
  std::future<void> _saving;
};
