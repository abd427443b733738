/*
 * Keeps the list of thumbnails and decides which of them are unlocked. Initialize fills the page
 * once OnCreate has set Instance; after that UpdateLevelSelection unlocks further levels as they
 * start. A click on an unlocked thumbnail goes through _canSelect to the static LevelSelected
 * event, and the page closes either way.
 */
#include "game/core/level_selection/level_selection_manager.h"

#include "engine/core/log.h"

using namespace engine;

namespace com::zembrix::levelselection {

void LevelSelectionManager::OnCreate() {
  if (Instance) {
    Log::Error("There is already a LevelSelectionManager; the second was destroyed");
    GetObject().Destroy();
    return;
  }
  Instance = this;
}

// Needs Instance, which is used unchecked. A level in levelOrder gets a thumbnail even if it is
// still locked.
void LevelSelectionManager::Initialize(const std::vector<int>& levelOrder, std::vector<int> levelCompletedOrder) {
  LevelSelectionManager& self = *Instance;
  self._levelCompletedOrder = std::move(levelCompletedOrder);
  HighestLevelIndex = 0;

  for (const int levelID : levelOrder) {
    // A level listed twice gets one thumbnail, at its first place.
    if (self.FindThumbnail(levelID)) continue;
    LevelSelectionButton& thumbnail = Instantiate(self._buttonTemplate, *self._contentParent);
    // Must precede Unlock, which looks up the record by this ID.
    thumbnail.SetLevelID(levelID);
    if (std::ranges::count(self._levelCompletedOrder, levelID) > 0) self.Unlock(thumbnail);
    self._levelSelectionButtons.push_back(thumbnail);
  }

  LevelSelectionPageHandler& page = *self._levelSelectionPageHandler;
  page.LevelSelectionPageOpened.Add(&self, &LevelSelectionManager::OnLevelSelectionPageOpened);
  page.LevelSelectionPageClosed.Add(&self, &LevelSelectionManager::OnLevelSelectionPageClosed);
}

void LevelSelectionManager::UpdateLevelSelection(int levelID) {
  LevelSelectionManager& self = *Instance;
  LevelSelectionButton* thumbnail = self.FindThumbnail(levelID);
  // Nothing happens for a level without a thumbnail or record, or one already unlocked. The last
  // test also keeps a replayed level from lighting the indicator again.
  if (!thumbnail || !GetLevelSelectionSo(levelID) || std::ranges::count(self._levelCompletedOrder, levelID) > 0) return;
  self._levelCompletedOrder.push_back(levelID);
  self._isNewLevelUnlocked = true;
  self._indicatorTransform->SetLocalScale(1);
  self.Unlock(*thumbnail);
}

void LevelSelectionManager::SetActivateSelectionButton(bool isActive) {
  if (Instance) Instance->_buttonIcon->SetActive(isActive);
}

void LevelSelectionManager::PlayIconAnimation() {
  if (Instance && Instance->_isNewLevelUnlocked) Instance->_iconAnimator->Play(kNewLevel);
}

// Points into _levelSelectionSos, so the result does not survive a change to that vector.
const LevelSelectionSo* LevelSelectionManager::GetLevelSelectionSo(int levelID) {
  const std::vector<LevelSelectionSo>& records = Instance->_levelSelectionSos;
  const auto found = std::ranges::find(records, levelID, &LevelSelectionSo::levelID);
  return found == records.end() ? nullptr : &*found;
}

LevelSelectionButton* LevelSelectionManager::FindThumbnail(int levelID) const {
  const auto found = std::ranges::find(_levelSelectionButtons, levelID, &LevelSelectionButton::LevelID);
  return found == _levelSelectionButtons.end() ? nullptr : found->Get();
}

void LevelSelectionManager::Unlock(LevelSelectionButton& thumbnail) {
  // The record's sprite may still be null; SetSprite then removes the lock and leaves the picture
  // hidden.
  if (const LevelSelectionSo* record = GetLevelSelectionSo(thumbnail.LevelID())) thumbnail.SetSprite(record->sprite);
  thumbnail.Button()._isInteractable = true;
  // Added on unlocking and not for each thumbnail at the start. Callers check _levelCompletedOrder
  // first, so that one click is not handled twice.
  thumbnail.OnLevelSelectionButtonClicked.Add(this, &LevelSelectionManager::OnLevelSelectionButtonClicked);
}

void LevelSelectionManager::PlayOnThumbnails(std::string_view state) {
  // Child 0 is the card that BuildThumbnail adds first, and it carries the animator.
  for (const auto& thumbnail : _levelSelectionButtons) thumbnail->GetObject().Child(0).Get<Animator>()->Play(state);
}

void LevelSelectionManager::OnLevelSelectionPageOpened() {
  // Opening the page counts as having seen the new level: both the flag behind PlayIconAnimation
  // and the marker are reset.
  _isNewLevelUnlocked = false;
  _indicatorTransform->SetLocalScale(0);
  PlayOnThumbnails(kThumbnailEnter);
}

void LevelSelectionManager::OnLevelSelectionPageClosed() { PlayOnThumbnails(kThumbnailExit); }

void LevelSelectionManager::OnLevelSelectionButtonClicked(int levelID) {
  // An empty _canSelect accepts every level.
  if (!_canSelect || _canSelect(levelID)) {
    LevelSelected(levelID);
    IsLevelSelected = true;
  } else {
    SetActivateSelectionButton(true);  // no level start may follow to bring it back
  }
  _levelSelectionPageHandler->CloseLevelSelectionPage();
}

}  // namespace com::zembrix::levelselection
