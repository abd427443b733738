#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/button.h"

namespace com::zembrix::levelselection {

// The states of the animators of the page, of each thumbnail and of the open button.
inline constexpr char kPageEnter[] = "LevelSelectionContainer_Enter";
inline constexpr char kPageExit[] = "LevelSelectionPage_Exit";
inline constexpr char kThumbnailEnter[] = "Level_Parent_Enter";
inline constexpr char kThumbnailExit[] = "Level_Parent_Exit";
inline constexpr char kNewLevel[] = "Button_IndicationNewLevel";

/// Opens and closes the page.
class LevelSelectionPageHandler : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _levelSelectionPage;
  engine::Ref<engine::ui::Button> _openButton;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::Animator> _levelSelectionPageAnimator;

  engine::Event<> LevelSelectionPageOpened;
  engine::Event<> LevelSelectionPageClosed;
  engine::Event<> LevelSelectionBackClicked;

  void OpenLevelSelectionPage();
  void BackButtonClicked();
  /// Leaves the open button hidden.
  void CloseLevelSelectionPage();

 private:
  void OnCreate() override;
};

/// Switches the page's backdrop on and off from its animations.
class LevelSelectionAnimHandler : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Graphic> _dBg;
  engine::Ref<engine::ui::Graphic> _fadeTop;
  engine::Ref<engine::ui::Graphic> _fadeBot;
  engine::Ref<engine::ui::Graphic> _scrollView;
  engine::Ref<engine::ui::Graphic> _viewPort;

  void OnEnter() { Show(true); }
  void OnExit() { Show(false); }

 private:
  void Show(bool isShown);
};

}  // namespace com::zembrix::levelselection
