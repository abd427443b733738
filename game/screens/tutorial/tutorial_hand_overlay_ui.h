#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "game/screens/base_ui.h"
#include "game/screens/tutorial/tutorial_manager.h"

namespace UI::Overlays {

/// The hand itself. It moves on game time.
class TutorialHandOverlayUI : public OverlayUI {
 public:
  using HandMovementData = Managers::TutorialManager::HandMovementData;

  // Set by the scene.
  engine::Ref<engine::ui::Rect> _handTransform;  ///< Anchored at the overlay's bottom left.
  engine::Ref<engine::Animator> _handAnimator;
  std::vector<engine::Ref<engine::ui::Graphic>> _handGraphics;

  /// Throws `std::out_of_range` for an unknown loop type.
  void DoHandMovement(const HandMovementData& data);
  void HideHand();

 private:
  void OnInitialize() override;
  void OnBeforeClose() override { HideHand(); }
  void OnFrame() override;

  engine::Routine Repeat(HandMovementData data, engine::Vec2 from, engine::Vec2 to);
  engine::Routine Move(engine::Vec2 from, engine::Vec2 to, float seconds);
  void PlaceHand(engine::Vec2 point);

  engine::Ref<engine::Camera> _camera;
  engine::RoutineHandle _movement;
};

}  // namespace UI::Overlays
