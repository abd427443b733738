// The shop's buttons on the game screen: for each room an entry (a plain, an animated and a hint button that share one
// handler) and a back button. Every operation is gated by the room's configuration switch.
#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "game/core/utilities/tween_wrapper.h"

namespace UI::Panels {
class GamePanelUI;
}

namespace ShopMeta {

/// Relays an animated shop button's animation events.
class ShopButtonAnimatorEvents : public engine::Component {
 public:
  engine::Event<> DisableStarted;
  engine::Event<> DisableFinished;
  engine::Event<> EnableFinished;

  void ShopButtonAnimationsDisableStarted() { DisableStarted(); }
  void ShopButtonAnimationsEnableFinished() { EnableFinished(); }
  void ShopButtonAnimationsDisableFinished() { DisableFinished(); }
};

/// An entry's animator takes "FirstTimeHeaven" or "FirstTimeHell", "Open" and "Close"; a back or hint button's takes
/// "Enable" and "Disable".
class ShopMetaButtonsController : public engine::Component {
 public:
  static constexpr float kHintSeconds = 1.5f;

  // Set by the scene.
  engine::Ref<engine::ui::Button> _heavenShopUIButton;
  engine::Ref<engine::ui::Button> _hellShopUIButton;
  engine::Ref<engine::Object> _heavenShopButtonObject;
  engine::Ref<engine::ui::Button> _heavenShopButton;
  engine::Ref<engine::Object> _hellShopButtonObject;
  engine::Ref<engine::ui::Button> _hellShopButton;
  engine::Ref<engine::Object> _heavenShopBackButtonObject;
  engine::Ref<engine::ui::Button> _heavenShopBackButton;
  engine::Ref<engine::Object> _hellShopBackButtonObject;
  engine::Ref<engine::ui::Button> _hellShopBackButton;
  engine::Ref<engine::Object> _3secHeavenShopButtonObject;
  engine::Ref<engine::ui::Button> _3secHeavenShopButton;
  engine::Ref<engine::Object> _3secHellShopButtonObject;
  engine::Ref<engine::ui::Button> _3secHellShopButton;
  /// Refuses entry while the chest room is open. Optional.
  engine::Ref<UI::Panels::GamePanelUI> _gamePanel;

  /// The player enters a room: `IsEnteringHeaven` says which.
  engine::Event<> ShopOpening;
  /// The player leaves a room.
  engine::Event<> ShopClosing;

  void Initialize();
  void Close();

  void ShowShopButtons(bool forceOpen);
  void ShowHeavenButtons(bool forceOpen);
  void ShowHellButtons(bool forceOpen);
  void ShowFirstTimeHeavenButtons();
  void ShowFirstTimeHellButtons();
  void MakeHeavenButtonsClickable() { SetClickable(true, true); }
  void MakeHellButtonsClickable() { SetClickable(false, true); }
  void MakeHeavenButtonsUnclickable() { SetClickable(true, false); }
  void MakeHellButtonsUnclickable() { SetClickable(false, false); }
  void ButtonsUnclickable();
  void ButtonsClickable(bool heaven, bool hell);
  void HideShopButtons(bool forceHeaven, bool forceHell);
  void HideHeavenButtons(bool force) { HideButtons(true, force); }
  void HideHellButtons(bool force) { HideButtons(false, force); }
  void Show3secButtons(bool forceHeaven, bool forceHell);
  void Hide3secButtons(bool forceHeaven, bool forceHell);
  void OpenHeavenBackButton();
  void OpenHellBackButton();

  void OnHeavenShopClick();
  void OnHellShopClick();
  void OpenHeavenShopMeta();
  void OpenHellShopMeta();
  void ReturnFromHeavenShopMeta();
  void ReturnFromHellShopMeta();
  /// After a room has closed: one closed by other means than its back button leaves the button out of play, and the
  /// entries of the rooms revealed before in play.
  void OnShopClosed();

  bool IsEnteringHeaven() const { return _isEnteringHeaven; }
  bool IsHeavenClickable() const { return _heavenButtonClickable; }
  bool IsHellClickable() const { return _hellButtonClickable; }

 protected:
  /// The configuration switches; a test may turn them on.
  virtual bool CanShowHeaven() const;
  virtual bool CanShowHell() const;

 private:
  /// What the two rooms have each of.
  struct Entry {
    engine::ui::Button* plain;
    engine::Animator* animated;
    engine::ui::Button* animatedButton;
    engine::Animator* hint;
    engine::ui::Button* hintButton;
    engine::Animator* back;
    engine::ui::Button* backButton;
  };

  Entry EntryOf(bool heaven) const;
  bool CanShow(bool heaven) const { return heaven ? CanShowHeaven() : CanShowHell(); }
  static bool OpenedBefore(bool heaven);
  bool& Clickable(bool heaven) { return heaven ? _heavenButtonClickable : _hellButtonClickable; }
  bool IsClickable(bool heaven) const { return heaven ? _heavenButtonClickable : _hellButtonClickable; }
  bool& BackClickable(bool heaven) { return heaven ? _heavenBackButtonClickable : _hellBackButtonClickable; }
  void SetClickable(bool heaven, bool isClickable);
  void ShowButtons(bool heaven, bool forceOpen);
  void ShowFirstTime(bool heaven);
  void HideButtons(bool heaven, bool force);
  bool IsHintWanted(bool heaven, bool force, bool clickable) const;
  void OnShopClick(bool heaven);
  void OpenShop(bool heaven);
  void ReturnFrom(bool heaven);
  void Bind(bool heaven, bool isBound);
  static void Trigger(engine::Animator* animator, std::string_view trigger);

  bool _heavenButtonClickable = false;
  bool _hellButtonClickable = false;
  bool _heavenBackButtonClickable = false;
  bool _hellBackButtonClickable = false;
  bool _isEnteringHeaven = true;
  // Taken from their objects by `Initialize`.
  engine::Ref<engine::Animator> _heavenShopButtonAnimator;
  engine::Ref<engine::Animator> _hellShopButtonAnimator;
  engine::Ref<engine::Animator> _heavenShopBackButtonAnimator;
  engine::Ref<engine::Animator> _hellShopBackButtonAnimator;
  engine::Ref<engine::Animator> _3secHeavenShopButtonAnimator;
  engine::Ref<engine::Animator> _3secHellShopButtonAnimator;
  Utilities::TweenWrapper _3secTweenWrapper;
};

}  // namespace ShopMeta
