#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/text.h"
#include "game/screens/base_ui.h"

namespace UI::Overlays {
class Floating3DItemOverlayUIsHandler;
}

namespace Managers {

/// Shows and hides the screens below its object: one panel, one popup, any number of overlays, and transitions.
/// A key without a screen logs an error and changes nothing. Every `onComplete` is optional and runs before the call
/// returns.
class UIManager : public engine::Component {
 public:
  using PanelTypes = UI::Panels::Enums::PanelTypes;
  using PopupTypes = UI::Popups::Enums::PopupTypes;
  using OverlayTypes = UI::Overlays::Enums::OverlayTypes;
  using TransitionParticleTypes = UI::Transition::Enums::TransitionParticleTypes;
  template <class Key, class Screen>
  using Registry = std::map<Key, engine::Ref<Screen>>;

  // Set by the scene.
  engine::Ref<engine::ui::Canvas> _canvas;
  engine::Ref<engine::ui::Text> _feedbackText;
  engine::Ref<engine::Animator> _feedbackAnimator;
  engine::Ref<UI::Overlays::Floating3DItemOverlayUIsHandler> _floating3DItemOverlayUIsHandler;
  PanelTypes _startPanel = PanelTypes::GamePanel;
  std::vector<TransitionParticleTypes> _defaultTransitions;

  /// Files and initialises the screens, and opens the start panel. Throws when two of a kind share a key.
  void Initialize();

  void ChangePanel(PanelTypes panelType, const engine::Action& onComplete = {});
  /// These two leave `ActivePanelType` alone.
  void OpenPanel(PanelTypes panelType, const engine::Action& onComplete = {});
  void ClosePanel(PanelTypes panelType, const engine::Action& onComplete = {});

  /// Closes the current popup first, even if it is the same one.
  void ChangeToPopup(PopupTypes popupType, const std::any& parameters = {}, const engine::Action& onComplete = {});
  void CloseCurrentPopup(const engine::Action& onComplete = {});

  void OpenOverlay(OverlayTypes overlayType, const engine::Action& onComplete = {});
  void CloseOverlay(OverlayTypes overlayType, const engine::Action& onComplete = {});
  /// Counts only overlays opened through this manager.
  bool IsOverlayOpen(OverlayTypes overlayType) const;

  void ShowTransition(TransitionParticleTypes transitionType);
  /// A toast that goes away by itself.
  void ShowFeedBackText(std::string message);

  /// Null when the screen is of another class.
  template <class T>
  T* GetPanelUI(PanelTypes panelType) const {
    return dynamic_cast<T*>(FindPanel(panelType));
  }
  template <class T>
  T* GetOverlayUI(OverlayTypes overlayType) const {
    return dynamic_cast<T*>(FindOverlay(overlayType));
  }

  static std::optional<PanelTypes> ActivePanelType() { return _activePanelType; }
  static std::optional<PopupTypes> ActivePopupType() { return _activePopupType; }
  /// In the order opened.
  static std::vector<OverlayTypes> ActiveOverlayTypes() { return _activeOverlayTypes; }
  engine::ui::Canvas& Canvas() const { return *_canvas; }
  const Registry<TransitionParticleTypes, UI::Transition::TransitionUI>& Transitions() const { return _transitions; }

 private:
  UI::Panels::PanelUI* FindPanel(PanelTypes panelType) const;
  UI::Overlays::OverlayUI* FindOverlay(OverlayTypes overlayType) const;

  Registry<PanelTypes, UI::Panels::PanelUI> _panels;
  Registry<PopupTypes, UI::Popups::PopupUI> _popups;
  Registry<OverlayTypes, UI::Overlays::OverlayUI> _overlays;
  Registry<TransitionParticleTypes, UI::Transition::TransitionUI> _transitions;

  static inline std::optional<PanelTypes> _activePanelType;
  static inline std::optional<PopupTypes> _activePopupType;
  static inline std::vector<OverlayTypes> _activeOverlayTypes;
};

}  // namespace Managers
