#include "game/core/toolbox/tool_set_ui.h"

#include "engine/core/time.h"
#include "game/screens/overlays/mini_game_description_overlay_ui.h"
#include "game/screens/ui_manager.h"

using namespace engine;
using Managers::ItemStatus;

namespace GameMechBehaviours::RewardedObject {
namespace {

constexpr float kFadeSeconds = .25f;
/// How long a person takes to see that the tray has come, and that a finger already on its way would land on it.
constexpr float kSeenSeconds = .5f;

}  // namespace

void ToolSetUi::OnCreate() {
  for (int tool = 0; tool < kToolCount; ++tool) {
    _selectionButtons[tool]->Clicked.Add(this, [this, tool] { OnClicked(tool); });
  }
}

void ToolSetUi::Initialize(const std::array<ui::SpritePtr, kToolCount>& objectSprites,
                           const std::string& coinItemPrice) {
  _coinItemPriceAvailable->_text = _coinItemPriceLocked->_text = coinItemPrice;
  for (int tool = 0; tool < kToolCount; ++tool) _iconImages[tool]->_sprite = objectSprites[tool];
  _isListening = true;
  _mainFrame->SetActive(true);
  _comingIntoView.Stop();
  _comingIntoView = StartRoutine(ComeIntoView());
}

// The level-end popup's "Next" sits where the tray does, and an ad's close button or the saga map's "Tap to continue"
// over it: a tap meant for one of those may come just after it has gone. No press that began before the tray had been
// in view for a moment buys a tool or starts a video.
Routine ToolSetUi::ComeIntoView() {
  ui::Group& group = *_mainFrameGroup;
  group._alpha = 0;
  for (bool isFirst = true;; isFirst = false) {
    group._isInteractable = false;
    co_await wait::Until([this] { return IsInView(); });
    for (float shown = 0; isFirst && shown < kFadeSeconds; shown += Time::UnscaledDelta()) {
      group._alpha = shown / kFadeSeconds;
      co_await wait::NextFrame();
    }
    group._alpha = 1;
    const double seen = Time::UnscaledNow() + kSeenSeconds;
    co_await wait::Until([this, seen] { return !IsInView() || Time::UnscaledNow() >= seen; });
    if (!IsInView()) continue;
    group._isInteractable = true;
    co_await wait::Until([this] { return !IsInView(); });
  }
}

bool ToolSetUi::IsInView() const {
  if (Managers::UIManager::ActivePopupType() || UI::Overlays::MiniGameDescriptionOverlayUI::IsLevelCovered())
    return false;
  // A meta-game, such as the saga map with its "Tap to continue", hides the level's canvas rather than opening a popup.
  const auto* canvas = _mainFrame->GetInParents<ui::Canvas>();
  return canvas && canvas->IsEnabled();
}

void ToolSetUi::OnBeforeClose() {
  _mainFrame->SetActive(false);
  ClearAllListeners();
}

void ToolSetUi::SetPriceTagAvailable(bool value) {
  _priceTagAvailable->SetActive(value);
  _priceTagLocked->SetActive(!value);
}

void ToolSetUi::SetSelected(int index) {
  if (_lastSelectedIndex != index) SetUnlocked(_lastSelectedIndex);
  _lastSelectedIndex = index;
  Show(index, ItemStatus::Selected);
}

void ToolSetUi::SetUnlocked(int index) { Show(index, ItemStatus::Unlock); }

void ToolSetUi::SetLocked(int index) { Show(index, ItemStatus::Lock); }

void ToolSetUi::SelectButtonEvent(int index) {
  SetSelected(index);
  _toolSetHandler->SelectObject(index);
}

void ToolSetUi::UnlockButtonEvent(int index) {
  SetUnlocked(index);
  SetSelected(index);
}

void ToolSetUi::Show(int index, ItemStatus status) {
  const bool isLocked = status == ItemStatus::Lock;
  const bool isSelected = status == ItemStatus::Selected;
  _shown.at(index) = status;
  _selectedFrameRenderers[index]->_color = isSelected ? _selectedColor : _regularColor;
  if (_locks[index]) _locks[index]->SetActive(isLocked);
  if (_tags[index]) _tags[index]->SetActive(isLocked);
  if (_ticks[index]) _ticks[index]->SetActive(isSelected);
  if (index == kVideoTool) _rewardedAnimator->SetEnabled(isLocked);
}

void ToolSetUi::OnClicked(int index) {
  if (!_isListening || _shown[index] == ItemStatus::Selected) return;
  if (_shown[index] == ItemStatus::Unlock) {
    SelectButtonEvent(index);
  } else if (index == kCoinTool) {
    _toolSetHandler->OnCoinButtonPressed();
  } else if (index == kVideoTool) {
    _toolSetHandler->OnRewardedButtonPressed();
  }
}

}  // namespace GameMechBehaviours::RewardedObject
