#pragma once

#include "game/core/level_selection/level_selection_manager.h"

/// The game's side of the level selection page: reports its use, and leaves the running level for the chosen one.
class LevelSelectionHandler : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<com::zembrix::levelselection::LevelSelectionPageHandler> _levelSelectionPageHandler;

  /// Only a level that exists, and only in place of one that is being played.
  static bool CanSelect(int levelID);

 private:
  void OnCreate() override;
  void OnLevelSelected(int levelID);
  void PageOpened();
  void BackClicked();
};
