/*
 * Files the screens found below its object in one map per kind, then opens and closes them by key.
 * Panels and popups each have one active key, and a change closes that screen before it opens the
 * next; overlays are kept in a list and can be up together. The active keys are static, while the
 * maps belong to the instance.
 */
#include "game/screens/ui_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/core/utilities/extensions.h"
#include "game/screens/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace Managers {

using namespace engine;

namespace {

/// Files every screen of one kind below `root`, and adds it to `found`.
template <class Key, class Screen>
void File(const Object& root, UIManager::Registry<Key, Screen>& registry, std::vector<UI::BaseUI*>& found) {
  for (Screen* screen : root.GetAllInChildren<Screen>()) {
    // For a key already taken, emplace keeps the first screen and returns false, so a duplicate
    // stops the start-up instead of silently hiding one of the two.
    if (!registry.emplace(screen->_type, screen).second) {
      throw std::logic_error(fmt::format("Two screens have the key {}", EnumName(screen->_type)));
    }
    found.push_back(screen);
  }
}

template <class Key, class Screen>
Screen* Find(const UIManager::Registry<Key, Screen>& registry, Key key) {
  const auto found = registry.find(key);
  return found == registry.end() ? nullptr : found->second.Get();
}

template <class Key, class Screen>
Screen* FindOrLog(const UIManager::Registry<Key, Screen>& registry, Key key) {
  Screen* screen = Find(registry, key);
  if (!screen) Log::Error("No screen has the key {} ({})", EnumName(key), static_cast<int>(key));
  return screen;
}

/// Forgets the active screen before closing it, since its hooks may open another.
template <class Key, class Screen>
void CloseActive(const UIManager::Registry<Key, Screen>& registry, std::optional<Key>& active) {
  const std::optional<Key> key = std::exchange(active, std::nullopt);
  // Without an active key the lookup is skipped, so closing when nothing is open logs no error.
  if (Screen* screen = key ? FindOrLog(registry, *key) : nullptr) screen->Close();
}

template <class Key, class Screen>
bool ChangeTo(const UIManager::Registry<Key, Screen>& registry, std::optional<Key>& active, Key key,
              const std::any& parameters) {
  // The new screen is looked up before the old one closes, so an unknown key leaves the current
  // screen open and active.
  Screen* screen = FindOrLog(registry, key);
  if (!screen) return false;
  CloseActive(registry, active);
  // The key is recorded before Open, so that code run from there already reads the new screen as
  // the active one.
  active = key;
  screen->Open(parameters);
  return true;
}

void Complete(const Action& onComplete) {
  if (onComplete) onComplete();
}

}  // namespace

void UIManager::Initialize() {
  std::vector<UI::BaseUI*> screens;
  File(GetObject(), _panels, screens);
  File(GetObject(), _popups, screens);
  File(GetObject(), _overlays, screens);
  File(GetObject(), _transitions, screens);
  // Initialising waits until all four kinds are filed, so a screen may look up any other from its
  // own Initialize, whatever the order in the hierarchy.
  for (UI::BaseUI* screen : screens) screen->Initialize();
  ChangePanel(_startPanel);
  if (_floating3DItemOverlayUIsHandler) _floating3DItemOverlayUIsHandler->Initialize();
}

void UIManager::ChangePanel(PanelTypes panelType, const Action& onComplete) {
  if (ChangeTo(_panels, _activePanelType, panelType, {})) Complete(onComplete);
}

void UIManager::OpenPanel(PanelTypes panelType, const Action& onComplete) {
  auto* panel = Find(_panels, panelType);
  // Whether the panel is up is read from its object, since the active key says nothing about
  // panels opened this way.
  if (panel && !panel->GetObject().IsActiveInHierarchy()) panel->Open();
  Complete(onComplete);
}

void UIManager::ClosePanel(PanelTypes panelType, const Action& onComplete) {
  auto* panel = Find(_panels, panelType);
  if (panel && panel->GetObject().IsActiveInHierarchy()) panel->Close();
  Complete(onComplete);
}

void UIManager::ChangeToPopup(PopupTypes popupType, const std::any& parameters, const Action& onComplete) {
  if (ChangeTo(_popups, _activePopupType, popupType, parameters)) Complete(onComplete);
}

void UIManager::CloseCurrentPopup(const Action& onComplete) {
  CloseActive(_popups, _activePopupType);
  Complete(onComplete);
}

void UIManager::OpenOverlay(OverlayTypes overlayType, const Action& onComplete) {
  auto* overlay = FindOverlay(overlayType);
  if (!overlay) return;
  if (!IsOverlayOpen(overlayType)) {
    // Listing the overlay before Open keeps a nested call for the same key from opening it twice.
    _activeOverlayTypes.push_back(overlayType);
    overlay->Open();
  }
  // This also runs when the overlay was already open, so callers can rely on it as long as the key
  // has a screen.
  Complete(onComplete);
}

void UIManager::CloseOverlay(OverlayTypes overlayType, const Action& onComplete) {
  auto* overlay = FindOverlay(overlayType);
  if (!overlay) return;
  // The erased count is 0 for an overlay that was not opened through OpenOverlay, and such a one
  // is not closed.
  if (std::erase(_activeOverlayTypes, overlayType) > 0) overlay->Close();
  Complete(onComplete);
}

bool UIManager::IsOverlayOpen(OverlayTypes overlayType) const {
  return std::ranges::count(_activeOverlayTypes, overlayType) > 0;
}

void UIManager::ShowTransition(TransitionParticleTypes transitionType) {
  // A negative value names no transition of its own and is replaced by a random one of
  // _defaultTransitions.
  if (static_cast<int>(transitionType) < 0) transitionType = Utilities::Extensions::PickRandom(_defaultTransitions);
  if (auto* transition = FindOrLog(_transitions, transitionType)) transition->Open();
}

void UIManager::ShowFeedBackText(std::string message) {
  _feedbackText->_text = std::move(message);
  _feedbackAnimator->SetTrigger("Show");
}

UI::Panels::PanelUI* UIManager::FindPanel(PanelTypes panelType) const { return FindOrLog(_panels, panelType); }

// GetOverlayUI casts this result, so a missing screen and one of another class both give null, but
// only the missing one is logged.
UI::Overlays::OverlayUI* UIManager::FindOverlay(OverlayTypes overlayType) const {
  return FindOrLog(_overlays, overlayType);
}

}  // namespace Managers
