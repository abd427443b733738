#pragma once

#include "engine/ui/image.h"

/// Covers the scene until the tracking answer and then remote configuration have arrived, then fills its bar and
/// removes its object. All on real time. The game starts behind it, by itself.
class LoadingScreenController : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Image> _fillingBar;

  /// True until the screen has gone: the level behind it cannot be seen yet.
  static bool IsShowing() { return static_cast<bool>(_instance); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnATTResulted();
  void OnRCFetchingComplete();
  engine::Routine StartFillingSequence();
  void MainSceneLoaded();
  engine::Routine DestroyScreen();

  static inline engine::Ref<LoadingScreenController> _instance;
  bool _fetchComplete = false;
  bool _gameLoaded = false;
};
