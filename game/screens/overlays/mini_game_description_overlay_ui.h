#pragma once

#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/scene/routine.h"
#include "engine/ui/text.h"
#include "game/screens/base_ui.h"

namespace UI::Overlays {

/// Says for a few seconds what to do in the level that has just started, once nothing covers the level.
class MiniGameDescriptionOverlayUI : public OverlayUI {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Text> _descriptionText;
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::ui::Graphic>> _maskableGraphics;

  void ShowDescription(const std::string& text);
  /// Shows the level's description anew, unless it had already faded away.
  static void RestartDescription();
  void OnDescriptionFadedAway() { _isAlreadyFinished = true; }
  /// Whether the loading screen, the consent dialog, an ad or the rating prompt hides the level.
  static bool IsLevelCovered();

 private:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnBeforeClose() override;
  void ShowSessionDescription();
  void ListenToAds();
  engine::Routine ShowWhenUncovered();

  engine::RoutineHandle _showing;
  static inline engine::Ref<MiniGameDescriptionOverlayUI> _instance;
  static inline bool _isAlreadyFinished = false;
  static inline bool _isAdShowing = false;
};

}  // namespace UI::Overlays
