/*
 * Builds a level's leaves, then lets events from the base magnet drive the game to its finish.
 * Leaves are gathered before the magnets start, since the base magnet is given their count.
 * Handlers added before activation are removed by owner before deactivation.
 */
#include "game/minigames/leaf_sweeping/leaf_sweeping_game.h"

#include "game/core/haptics/vibration_manager.h"

namespace CollectGarbage {

using namespace engine;
using Managers::VibrationManager;

void CollectLeavesMiniGameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
  const auto count = static_cast<int>(_levelPrefabs.size());
  // Wraps any index, negative ones too, into the list, which must not be empty: with two levels,
  // -1 gives -1, then 1, so the second level.
  const auto& level = _levelPrefabs[static_cast<size_t>(((levelIndex % count) + count) % count)];
  Object& copy = Instantiate(level, GetObject());
  _allCollectibles.clear();
  for (Collectibles* leaf : copy.GetAllInChildren<Collectibles>()) {
    leaf->Initialize();
    _allCollectibles.emplace_back(leaf);
  }
  _broomMagnet->Initialize();
  _baseMagnet->Initialize(static_cast<int>(_allCollectibles.size()));
  // A leaf the base magnet claims leaves the broom's list too.
  _baseMagnet->DeleteLeafFromBroom.Add(this, [this](Collectibles& leaf) { _broomMagnet->RemoveHairFromList(leaf); });
  _baseMagnet->LeafCollected.Add(this, &CollectLeavesMiniGameManager::OnLeafCollected);
  _baseMagnet->LastFiveCollected.Add(this, &CollectLeavesMiniGameManager::OnLastFiveCollected);
  _baseMagnet->AllCollected.Add(this, &CollectLeavesMiniGameManager::OnAllCollected);
}

void CollectLeavesMiniGameManager::OnJustAfterMiniGameActivated() { _characterMover->Initialize(); }

void CollectLeavesMiniGameManager::OnJustBeforeMiniGameDeActivated() {
  if (_baseMagnet) {
    _baseMagnet->DeleteLeafFromBroom.RemoveAll(this);
    _baseMagnet->LeafCollected.RemoveAll(this);
    _baseMagnet->LastFiveCollected.RemoveAll(this);
    _baseMagnet->AllCollected.RemoveAll(this);
  }
}

void CollectLeavesMiniGameManager::OnLeafCollected() { VibrationManager::Vibrate(HapticType::SoftImpact); }

void CollectLeavesMiniGameManager::OnLastFiveCollected() { _broomMagnet->EmpowerMagnet(); }

void CollectLeavesMiniGameManager::OnAllCollected() {
  // A repeated event must not score or schedule the finish twice.
  if (_isGameFinished) return;
  _isGameFinished = true;
  _characterMover->Dispose();
  VibrationManager::Vibrate(HapticType::Success);
  OnSwept();
  GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  // The win is reported kFinishDelay (1 second) later, after OnSwept's listeners have started
  // their effects.
  After(kFinishDelay, [this] { FinishMiniGame(true); });
}

}  // namespace CollectGarbage
