#pragma once

#include <optional>

#include "engine/render/camera.h"

namespace UI::Overlays {
class TutorialHandOverlayUI;
}

namespace Managers {

/// Shows a hand that acts out what to do, in those mini-games for which the configuration asks for one.
class TutorialManager : public engine::Component {
 public:
  /// Each name is a trigger of the hand's animator. `Hold` presses and stays down a while, for a game played by
  /// holding.
  enum class HandActionTypes { Free, Drag, Click, Hold };
  enum class LoopTypes { None, Normal, PingPong };

  struct HandMovementData {
    engine::Ref<engine::Camera> RenderingCam;  ///< Sees the two points. The hand goes when it does.
    HandActionTypes HandActionType = HandActionTypes::Free;
    engine::Vec3 StartWorldPos{0};
    engine::Vec3 EndWorldPos{0};
    LoopTypes LoopType = LoopTypes::None;
    float Time = 1;  ///< Game seconds of one move.
  };

  void Initialize();

  static void ShowHand(HandMovementData data);
  /// A hand hidden this way does not come back after a meta-game.
  static void HideHand();
  static void RestartTutorialHand();

 private:
  void OnLevelSessionStarted();

  engine::Ref<UI::Overlays::TutorialHandOverlayUI> _tutorialHandOverlayUi;

  static inline engine::Ref<TutorialManager> _instance;  // empty until initialised
  static inline bool _isAlreadyFinished = false;
  static std::optional<HandMovementData> _lastHand;
};

}  // namespace Managers
