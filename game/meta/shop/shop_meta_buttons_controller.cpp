/*
 * Drives the entry, hint and back buttons of two rooms through shared methods that take the room
 * as a bool, true for heaven. Initialize finds the animators and binds the clicks, and Close
 * unbinds them. A click on an entry hides and disables the entries, notes which room is meant and
 * raises ShopOpening; a click on a back button shows them again and raises ShopClosing. The
 * clickable flags link these steps, since showing, entering and leaving test them before acting.
 */
#include "game/meta/shop/shop_meta_buttons_controller.h"

#include "game/core/config/game_config.h"
#include "game/core/progress/game_data_manager.h"
#include "game/meta/shop/shop_analytics.h"
#include "game/screens/hud/game_panel_ui.h"
#include "sdk/core/zembrix_sdk.h"

namespace ShopMeta {

using namespace engine;
using Managers::GameDataManager;
using Controller = ShopMetaButtonsController;

namespace {

// A missing object gives a null animator, which Trigger later skips.
Ref<Animator> AnimatorOf(const Ref<Object>& object) { return object ? object->Get<Animator>() : nullptr; }

}  // namespace

bool Controller::CanShowHeaven() const { return GameConfig::CanShowHeavenShopMeta(); }
bool Controller::CanShowHell() const { return GameConfig::CanShowHellShopMeta(); }

bool Controller::OpenedBefore(bool heaven) {
  return heaven ? GameDataManager::HeavenShopOpenedBefore() : GameDataManager::HellShopOpenedBefore();
}

Controller::Entry Controller::EntryOf(bool heaven) const {
  if (heaven) {
    return {_heavenShopUIButton.Get(),           _heavenShopButtonAnimator.Get(), _heavenShopButton.Get(),
            _3secHeavenShopButtonAnimator.Get(), _3secHeavenShopButton.Get(),     _heavenShopBackButtonAnimator.Get(),
            _heavenShopBackButton.Get()};
  }
  return {_hellShopUIButton.Get(),           _hellShopButtonAnimator.Get(), _hellShopButton.Get(),
          _3secHellShopButtonAnimator.Get(), _3secHellShopButton.Get(),     _hellShopBackButtonAnimator.Get(),
          _hellShopBackButton.Get()};
}

void Controller::Trigger(Animator* animator, std::string_view trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void Controller::Initialize() {
  _heavenShopButtonAnimator = AnimatorOf(_heavenShopButtonObject);
  _hellShopButtonAnimator = AnimatorOf(_hellShopButtonObject);
  _heavenShopBackButtonAnimator = AnimatorOf(_heavenShopBackButtonObject);
  _hellShopBackButtonAnimator = AnimatorOf(_hellShopBackButtonObject);
  _3secHeavenShopButtonAnimator = AnimatorOf(_3secHeavenShopButtonObject);
  _3secHellShopButtonAnimator = AnimatorOf(_3secHellShopButtonObject);
  Bind(true, true);
  Bind(false, true);
}

void Controller::Close() {
  Bind(true, false);
  Bind(false, false);
}

// The buttons are used without a null check, so the scene must set all four for both rooms, even
// for a room that is switched off.
void Controller::Bind(bool heaven, bool isBound) {
  const Entry entry = EntryOf(heaven);
  const auto enter = heaven ? &Controller::OnHeavenShopClick : &Controller::OnHellShopClick;
  const auto back = heaven ? &Controller::ReturnFromHeavenShopMeta : &Controller::ReturnFromHellShopMeta;
  for (ui::Button* button : {entry.plain, entry.animatedButton, entry.hintButton}) {
    isBound ? button->Clicked.Add(this, enter) : button->Clicked.Remove(this, enter);
  }
  isBound ? entry.backButton->Clicked.Add(this, back) : entry.backButton->Clicked.Remove(this, back);
}

void Controller::SetClickable(bool heaven, bool isClickable) {
  // The flag and the buttons' own state change together here; the other methods read only the
  // flag.
  Clickable(heaven) = isClickable;
  const Entry entry = EntryOf(heaven);
  for (ui::Button* button : {entry.plain, entry.animatedButton, entry.hintButton}) {
    button->_isInteractable = isClickable;
  }
}

void Controller::ButtonsUnclickable() {
  MakeHeavenButtonsUnclickable();
  MakeHellButtonsUnclickable();
}

void Controller::ButtonsClickable(bool heaven, bool hell) {
  // Showing comes before the flags are set below, because ShowButtons returns at once for a room
  // that is already clickable. A false argument leaves that room as it is and does not disable it.
  if (heaven && !_heavenButtonClickable) ShowHeavenButtons(false);
  if (hell && !_hellButtonClickable) ShowHellButtons(false);
  if (heaven) MakeHeavenButtonsClickable();
  if (hell) MakeHellButtonsClickable();
}

void Controller::ShowShopButtons(bool forceOpen) {
  ShowHeavenButtons(forceOpen);
  ShowHellButtons(forceOpen);
}

void Controller::ShowHeavenButtons(bool forceOpen) { ShowButtons(true, forceOpen); }
void Controller::ShowHellButtons(bool forceOpen) { ShowButtons(false, forceOpen); }

void Controller::ShowButtons(bool heaven, bool forceOpen) {
  if (!CanShow(heaven) || (!OpenedBefore(heaven) && !forceOpen) || IsClickable(heaven)) return;
  if (OpenedBefore(heaven)) {
    // Hints go to revealed rooms that are not yet clickable, so this must run before SetClickable.
    // With both rooms revealed and closed, showing heaven enables both hints; showing hell next
    // enables hell's again and restarts the delay, after which both are clickable and both hints
    // are disabled.
    Show3secButtons(false, false);
    SetClickable(heaven, true);
    Trigger(EntryOf(heaven).animated, "Open");
    return;
  }
  // ShowFirstTime does nothing for a room that OpenedBefore reports, so it runs before the opening
  // is recorded.
  ShowFirstTime(heaven);
  heaven ? GameDataManager::HeavenShopOpened() : GameDataManager::HellShopOpened();
  // This room is clickable by now and would fail the usual test, so its hint is forced.
  Show3secButtons(heaven, !heaven);
}

void Controller::ShowFirstTimeHeavenButtons() { ShowFirstTime(true); }
void Controller::ShowFirstTimeHellButtons() { ShowFirstTime(false); }

void Controller::ShowFirstTime(bool heaven) {
  if (OpenedBefore(heaven) || IsClickable(heaven)) return;
  SetClickable(heaven, true);
  Trigger(EntryOf(heaven).animated, heaven ? "FirstTimeHeaven" : "FirstTimeHell");
}

// `clickable` is the state the entry must be in: false when a hint is to appear, true when it is
// to go. Force skips the switch, the reveal and this state alike.
bool Controller::IsHintWanted(bool heaven, bool force, bool clickable) const {
  return force || (CanShow(heaven) && OpenedBefore(heaven) && IsClickable(heaven) == clickable);
}

void Controller::Show3secButtons(bool forceHeaven, bool forceHell) {
  const bool heaven = IsHintWanted(true, forceHeaven, false);
  const bool hell = IsHintWanted(false, forceHell, false);
  if (heaven) Trigger(_3secHeavenShopButtonAnimator.Get(), "Enable");
  if (hell) Trigger(_3secHellShopButtonAnimator.Get(), "Enable");
  if (!heaven && !hell) return;
  // One delay serves both hints, so a new show replaces the pending hide and the 1.5 seconds count
  // from the latest one.
  _3secTweenWrapper.Cancel(false);
  _3secTweenWrapper = After(kHintSeconds, [this, forceHeaven, forceHell] { Hide3secButtons(forceHeaven, forceHell); });
}

void Controller::Hide3secButtons(bool forceHeaven, bool forceHell) {
  _3secTweenWrapper.Cancel(false);
  if (IsHintWanted(true, forceHeaven, true)) Trigger(_3secHeavenShopButtonAnimator.Get(), "Disable");
  if (IsHintWanted(false, forceHell, true)) Trigger(_3secHellShopButtonAnimator.Get(), "Disable");
}

void Controller::HideShopButtons(bool forceHeaven, bool forceHell) {
  HideHeavenButtons(forceHeaven);
  HideHellButtons(forceHell);
  Hide3secButtons(forceHeaven, forceHell);
}

void Controller::HideButtons(bool heaven, bool force) {
  // Without force, an entry that is already closed gets no second Close trigger.
  if (!force && !(CanShow(heaven) && OpenedBefore(heaven) && IsClickable(heaven))) return;
  SetClickable(heaven, false);
  Trigger(EntryOf(heaven).animated, "Close");
}

void Controller::OpenHeavenBackButton() {
  Trigger(_heavenShopBackButtonAnimator.Get(), "Enable");
  // Until this is set, ReturnFrom ignores the back button.
  _heavenBackButtonClickable = true;
}

void Controller::OpenHellBackButton() {
  Trigger(_hellShopBackButtonAnimator.Get(), "Enable");
  _hellBackButtonClickable = true;
}

void Controller::OnHeavenShopClick() { OnShopClick(true); }
void Controller::OnHellShopClick() { OnShopClick(false); }

void Controller::OnShopClick(bool heaven) {
  // OpenShop clears the flag, so a second click on the entry stops here and sends no second event.
  if (!IsClickable(heaven) || (_gamePanel && _gamePanel->ChestroomOpen)) return;
  SendShopActionPair("UI_Button_Meta_Enter", heaven, "-");
  OpenShop(heaven);
}

void Controller::OpenHeavenShopMeta() { OpenShop(true); }
void Controller::OpenHellShopMeta() { OpenShop(false); }

void Controller::OpenShop(bool heaven) {
  if (!CanShow(heaven)) return;
  // Force makes each revealed room close its entry and hint whatever its flag says;
  // ButtonsUnclickable then covers a room that was not forced.
  HideShopButtons(OpenedBefore(true), OpenedBefore(false));
  ButtonsUnclickable();
  // Set before the event, so that its handlers can ask IsEnteringHeaven for the room.
  _isEnteringHeaven = heaven;
  ShopOpening();
  sdk::ZembrixSDK::ShowInterstitialAd();
}

void Controller::ReturnFromHeavenShopMeta() { ReturnFrom(true); }
void Controller::ReturnFromHellShopMeta() { ReturnFrom(false); }

// The other room's entry is first revealed on the way back from this one.
void Controller::ReturnFrom(bool heaven) {
  if (!CanShow(heaven) || !BackClickable(heaven)) return;
  SendShopActionPair("UI_Button_Meta_Back", heaven, "-");
  ShowHeavenButtons(true);
  ShowHellButtons(true);
  heaven ? ButtonsClickable(true, OpenedBefore(false)) : ButtonsClickable(OpenedBefore(true), true);
  ShopClosing();
  Trigger(EntryOf(heaven).back, "Disable");
  // With the flag cleared, another press on the back button does nothing and a later OnShopClosed
  // passes over this room.
  BackClickable(heaven) = false;
  sdk::ZembrixSDK::ShowInterstitialAd();
}

void Controller::OnShopClosed() {
  bool wasLeftOpen = false;
  for (const bool heaven : {true, false}) {
    // The exchange reads and clears the flag in one step. After a normal return both flags are
    // already false, so the loop changes nothing and the entries are left alone.
    if (!std::exchange(BackClickable(heaven), false)) continue;
    Trigger(EntryOf(heaven).back, "Disable");
    wasLeftOpen = true;
  }
  if (wasLeftOpen) ButtonsClickable(CanShowHeaven() && OpenedBefore(true), CanShowHell() && OpenedBefore(false));
}

}  // namespace ShopMeta
