#pragma once

#include <string_view>

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/core/utilities/tween_wrapper.h"
#include "game/screens/base_ui.h"

namespace UI::Popups {

/// The screen between two levels. It moves on at a tap, or by itself. Open it with a `Managers::LevelResult`.
class LevelEndPopupUI : public PopupUI {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Button> _nextLevelButton;
  engine::Ref<engine::Animator> _levelEndAnimator;
  engine::Ref<engine::ui::Text> _levelText;
  engine::Ref<engine::ui::Text> _levelStatusText;
  engine::Ref<Utilities::AnimEventTriggerDetector> _eventTriggerDetector;

  /// Once per opening, as the closing animation starts.
  static inline engine::Event<> NextLevelClicked;
  static inline engine::Event<> OnLevelEndPopUpOpen;
  static inline engine::Event<> OnLevelEndPopUpClose;

  void OnNextLevelClicked();

 private:
  void OnCreate() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnAfterClose() override;
  void OnAnimEventOccured(std::string_view name);

  bool _clickEnabled = true;
  Utilities::TweenWrapper _advanceDelay;
};

/// Lifts a popup's particles out of its content, so that they are not scaled or faded with it.
class InnerPopupParticleHandler : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _root;  ///< The object becomes its sibling.

 private:
  void OnEnable() override;
};

}  // namespace UI::Popups
