#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "game/screens/base_ui.h"

/// Asks for a store rating on every so many requests, until the player has rated or has been asked often enough.
class AndroidRateUs : public UI::Overlays::OverlayUI {
 public:
  static constexpr auto kType = UI::Overlays::Enums::OverlayTypes::AndroidRateUsOverlayUI;
  static constexpr char kOpening[] = "Rate_Us_Opening";
  static constexpr char kEnding[] = "Rate_Us_Ending";

  // Set by the scene.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::ui::Button> _rateButton;
  engine::Ref<engine::ui::Button> _noThanksButton;
  int _maxShowCount = 3;

  /// A request to show.
  void Enable();
  /// Closes it, after its closing animation.
  void Disable();
  void OnRateUsClicked();
  void OnNoThanksClicked() { Disable(); }

 private:
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override;
  void UnbindButtons();
  engine::Routine CloseAfterAnimation();

  engine::RoutineHandle _closing;
};
