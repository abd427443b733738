/*
 * Runs the vacuum's haptics and the bear level from activation to the score. Before activation the
 * chosen level is instantiated and its dirt is handed to the counter along with a threshold; after
 * activation the tool, the camera and the tool skins are connected, which needs that level to
 * exist. FinishGame then schedules the clean look, the score and the end, working from the copy of
 * the level's rule taken at activation.
 */
#include "game/minigames/teddy_bear/teddy_bear_game.h"

#include "game/core/haptics/vibration_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"

namespace MiniGame::TeddyBear_Minigame::TeddyBear_Scripts {

using namespace engine;
using Managers::VibrationManager;
using UI::Panels::FeedbackType;

void SuckerToolController::OnObjectSelected() {
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  VibrationManager::ContinuousHaptic(kHumIntensity, kHumSharpness, kHumSeconds, this, true);
  _continuousPlaying = true;
  _paintObject->SetActive(true);
}

void SuckerToolController::OnObjectRelease() {
  VibrationManager::StopHumming();
  VibrationManager::Vibrate(HapticType::SoftImpact);
  _continuousPlaying = false;
}

float TeddyBearMinigameManager::GetPaintBias(int level) const {
  const auto found = _levelIndexBiasMap.find(level);
  return found == _levelIndexBiasMap.end() ? 0 : found->second;
}

// LevelPrefabs must hold at least one entry, or the clamp's upper bound falls below its lower one.
void TeddyBearMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  // A level order that names a missing level is a fault of the order: the last level stands in, not a crash.
  const int index = std::clamp(minigameLevelIndex, 0, static_cast<int>(LevelPrefabs.size()) - 1);
  _currentLevelManager = Instantiate(LevelPrefabs[index], GetObject());
  _currentLevelRule = _currentLevelManager->levelRule;
  ChangeCounter& counter = *_changeCounterBehaviour->Counter;
  counter._surfaces = {_currentLevelRule.PaintableTexture};
  counter._reference = _currentLevelRule.Texture;
  _cleanedMaterial = _currentLevelRule.CleanedMaterial;
  _finishParticle = _currentLevelRule.FinishParticle;
  // An index without a threshold of its own would arm the watcher with 0 and win untouched: the stand-in's is used.
  const float bias = GetPaintBias(minigameLevelIndex);
  // With a single level, index 6 clamps to 0 and has no threshold of its own, so the 70000 of
  // level 0 is used.
  _changeCounterBehaviour->PaintValue = bias > 0 ? bias : GetPaintBias(index);
}

void TeddyBearMinigameManager::OnJustAfterMiniGameActivated() {
  _camera = _currentLevelManager->Camera;
  _currentLevelManager->Tool->OnInitialize(*InputManager);
  const auto& skins = _currentLevelManager->ReplaceableObjects;
  // HandleRewardedObject indexes the same list by the selected item, so its order must match the
  // tool box.
  for (int tool = 0; tool < std::ssize(skins); ++tool) ToolSetHandler->RegisterItemManually(*skins[tool], tool);
}

void TeddyBearMinigameManager::HandleRewardedObject() {
  if (!_currentLevelManager) return;
  const auto& skins = _currentLevelManager->ReplaceableObjects;
  const int selected = Managers::RewardedObjectManager::GetSelectedItem(GameType());
  // All looks go off first, so at most one is left on; a selection outside the list shows none.
  for (const auto& skin : skins) skin->SetActive(false);
  if (selected >= 0 && selected < std::ssize(skins)) skins[selected]->SetActive(true);
}

void TeddyBearMinigameManager::FinishGame() {
  // The flag is tested and set in one step, so a repeated call cannot score twice or schedule a
  // second end.
  if (std::exchange(_isFinishing, true)) return;
  After(kSwapDelay, [this] {
    Score();
    DissolveMaterial();
    if (_finishParticle) _finishParticle->SetActive(true);
    VibrationManager::Vibrate(HapticType::Success);
  });
  // Timed from the same moment as the swap, not after it, so the clean look shows for 1.5 - 1 = .5
  // seconds before the end.
  After(kEndDelay, [this] { FinishMiniGame(true); });
}

void TeddyBearMinigameManager::Score() { GainScore(kScore, FeedbackType::SmallFeedback); }

void TeddyBearMinigameManager::DissolveMaterial() {
  MeshRenderer& toy = *_currentLevelRule.PaintableObject;
  toy._material = _cleanedMaterial;
  // The clean look has no dirt left on it.
  toy._coats.clear();
  if (_currentLevelRule.PaintableTexture) _currentLevelRule.PaintableTexture->GetObject().SetActive(false);
}

}  // namespace MiniGame::TeddyBear_Minigame::TeddyBear_Scripts
