/*
 * Connects a mini-game's tools to the saved statuses, the player's money, rewarded videos and the
 * tray. `Initialize` decides whether the box opens and subscribes to events, `CheckItemsStatus`
 * copies the saved state to the objects and the view, and `OnMiniGameDeActivated` closes the box
 * again. Buying and watching a video both end in `Grant`, which saves ownership at once and
 * chooses the tool a moment later through the view, which calls back into `SelectObject`.
 */
#include "game/core/toolbox/tool_set_handler.h"

#include "engine/core/enum_names.h"
#include "game/core/config/game_config.h"
#include "game/core/level_analytics.h"
#include "game/core/progress/game_data_manager.h"
#include "game/core/toolbox/tool_set_ui.h"
#include "game/screens/rewarded_video.h"
#include "sdk/core/zembrix_sdk.h"

using namespace engine;
using namespace Managers;
using sdk::ZembrixSDK;
using sdk::ZembrixEvent::Advertisement::RewardHandling::kOnRewardedResulted;

namespace GameMechBehaviours::RewardedObject {
namespace {

constexpr std::string_view kVideoButtonEvent = "UI_Button_Rewarded_ToolBox_Get";
constexpr float kCelebrationSeconds = 1;  // between getting a tool and holding it

}  // namespace

void ToolSetHandler::RegisterItemManually(Object& objectTransform, int index, ui::SpritePtr icon) {
  RegisterItemManually(std::vector<Ref<Object>>{objectTransform}, index, std::move(icon));
}

void ToolSetHandler::RegisterItemManually(const std::vector<Ref<Object>>& objectTransforms, int index,
                                          ui::SpritePtr icon) {
  // `at` throws for an index outside 0 to 2.
  RewardedObject& tool = _rewardedObjects.at(index);
  tool.ObjectPieces.insert(tool.ObjectPieces.end(), objectTransforms.begin(), objectTransforms.end());
  if (!icon) return;
  tool.Icon = std::move(icon);
  // `Initialize` hands over the icons only once, so a box that is already open needs the new one
  // directly.
  if (_isOpen) _toolSetUi->_iconImages[index]->_sprite = tool.Icon;
}

void ToolSetHandler::Initialize(MiniGames::MiniGameManager& manager) {
  // Set before any early return, because `CheckItemsStatus` needs the game type even when no box
  // opens.
  _miniGameManager = manager;
  const bool isInLevel = LevelManager::HasSession() && !manager.IsForThumbnail();
  if (!isInLevel || !GameConfig::CanGameShowToolset(LevelManager::Session().GameType())) _isBoxEnabled = false;
  DeActivateInSpecifiedLevelIndex(0);
  // The exchange comes last, so `_isOpen` turns true only when the box really opens. A second call
  // finds it true and adds no listener twice.
  if (!_isBoxEnabled || _doNotChangeTools || std::exchange(_isOpen, true)) return;

  ZembrixSDK::AddListener(kOnRewardedResulted, this, &ToolSetHandler::OnRewardedAdWatched);
  // This only makes the buttons dead; the tray stays up until deactivation.
  manager.OnBeginningFinished.Add(_toolSetUi.Get(), &ToolSetUi::ClearAllListeners);
  LevelManager::NonMiniGameRelatedScoreUpdated.Add(this, &ToolSetHandler::OnGameScoreUpdated);

  std::array<ui::SpritePtr, kToolCount> icons;
  std::ranges::transform(_rewardedObjects, icons.begin(), &RewardedObject::Icon);
  _toolSetUi->Initialize(icons, std::to_string(_coinObjectPrice));
  _toolSetUi->SetPriceTagAvailable(CanAfford());
}

void ToolSetHandler::DeActivateInSpecifiedLevelIndex(int levelIndex) {
  if (LevelManager::HasSession() && LevelManager::Session().CurrentLevelIndex() == levelIndex) _isBoxEnabled = false;
}

void ToolSetHandler::OnMiniGameDeActivated() {
  if (!std::exchange(_isOpen, false)) return;
  _toolSetUi->OnBeforeClose();
  ZembrixSDK::RemoveListeners(kOnRewardedResulted, this);
  LevelManager::NonMiniGameRelatedScoreUpdated.RemoveAll(this);
}

int ToolSetHandler::SelectedIndex() const {
  return _doNotChangeTools ? kFreeTool : RewardedObjectManager::GetSelectedItem(_miniGameManager->GameType());
}

// The pieces are set even when the box is closed, so a level without a box still shows the tool
// chosen earlier. The free tool is never shown as locked, whatever is saved for it.
void ToolSetHandler::CheckItemsStatus() {
  const int selected = SelectedIndex();
  ShowPieces(selected);
  if (!_isOpen) return;
  for (int tool = 0; tool < kToolCount; ++tool) {
    if (tool == selected) {
      _toolSetUi->SetSelected(tool);
    } else if (tool != kFreeTool && !Owns(tool)) {
      _toolSetUi->SetLocked(tool);
    } else {
      _toolSetUi->SetUnlocked(tool);
    }
  }
}

void ToolSetHandler::ShowPieces(int index) {
  const auto setActive = [this](int tool, bool isActive) {
    for (const Ref<Object>& piece : _rewardedObjects.at(tool).ObjectPieces) {
      if (piece) piece->SetActive(isActive);
    }
  };
  // The chosen tool goes last, since it may share a piece with another.
  for (int tool = 0; tool < kToolCount; ++tool) {
    if (tool != index) setActive(tool, false);
  }
  setActive(index, true);
}

void ToolSetHandler::SelectObject(int index) {
  // Saved first, because a listener of `OnObjectChanged` that asks for `SelectedIndex` gets its
  // answer from the saved data.
  RewardedObjectManager::SelectItem(_miniGameManager->GameType(), index);
  ShowPieces(index);
  OnObjectChanged();
}

void ToolSetHandler::OnCoinButtonPressed() {
  // After a purchase `Owns` is true at once, so a second press can't charge again.
  if (Owns(kCoinTool) || !CanAfford()) return;
  ZembrixSDK::SendAnalyticEvent("UI_Button_ToolBox_Buy", LevelParameters());
  GameDataManager::OnBoughtItem(_coinObjectPrice);
  Grant(kCoinTool);
  _toolSetUi->BuyAnim();
}

void ToolSetHandler::OnRewardedPressed() {
  ZembrixSDK::SendAnalyticEvent(kVideoButtonEvent, LevelParameters());
  // Nothing is granted here. The tool comes through `OnRewardedAdWatched`, and only for a result
  // that carries this same placement.
  UI::TryShowRewardedVideo(Placement());
}

void ToolSetHandler::OnRewardedAdWatched(const sdk::RewardedResult& result) {
  if (!result.isRewarded || result.placement != Placement()) return;
  Grant(kVideoTool);
  _toolSetUi->RewardedAnim();
}

// The ownership check matters when a reward arrives for a tool that is already chosen: writing
// Unlock over Selected would leave no tool marked, and `GetSelectedItem` would fall back to tool
// 0.
void ToolSetHandler::Grant(int index) {
  // Saved in the frame in which it was paid for, so that no restart or quit can lose it.
  if (!Owns(index)) RewardedObjectManager::SetItemData(_miniGameManager->GameType(), index, ItemStatus::Unlock);
  _toolSetUi->UnlockButtonEvent(index);
  // For this second the view already marks the tool as chosen, while the saved status is still
  // only Unlock and the old pieces stay active. Quitting in between keeps the tool, but not the
  // choice.
  After(kCelebrationSeconds, [this, index] { _toolSetUi->SelectButtonEvent(index); });
}

void ToolSetHandler::OnGameScoreUpdated() {
  _toolSetUi->SetPriceTagAvailable(CanAfford());
  CheckItemsStatus();
}

bool ToolSetHandler::Owns(int index) const {
  return RewardedObjectManager::GetItemData(_miniGameManager->GameType(), index) != ItemStatus::Lock;
}

bool ToolSetHandler::CanAfford() const { return GameDataManager::HavePrimaryMoney(_coinObjectPrice); }

// The game's name in front keeps one game's reward from unlocking another game's tool.
std::string ToolSetHandler::Placement() const {
  return fmt::format("{}{}", EnumName(_miniGameManager->GameType()), kVideoButtonEvent);
}

}  // namespace GameMechBehaviours::RewardedObject
