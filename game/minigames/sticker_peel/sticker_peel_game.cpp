/*
 * Runs one level from peeling to wiping. The manager creates the level and listens to it: the end
 * of the start animation unlocks the stickers, the last peel brings the cloth, and the cloth's
 * finish clears the dirt, scores and ends the minigame after a delay.
 */
#include "game/minigames/sticker_peel/sticker_peel_game.h"

#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::PeelAndClean::PeelAndClean_Scripts {

using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kClothDelay = .4f;
constexpr float kFinishDelay = 1.5f;
using Kind = DeviceType;  // inside the class, the name is the field

}  // namespace

void PeelAndCleanComputerBehaviour::PlayFinishAnim() {
  Animator->SetTrigger(DeviceType == Kind::Phone ? kPhoneFinishTrigger : kFinishTrigger);
}

void PeelAndCleanLevelManager::Initialize(Camera& camera, PeelAndCleanClothInput& clothInput) {
  ClothController->Initialize(clothInput);
  for (const auto& sticker : Stickers) {
    // The camera goes in before `Initialize`, so that it is already there when the sticker sets
    // itself up.
    sticker->Camera = camera;
    sticker->Initialize();
  }
}

void PeelAndCleanLevelManager::MakeStickersInteractable() {
  for (const auto& sticker : Stickers) sticker->IsInteractable = true;
}

void PeelAndCleanLevelManager::ActivateCleanerTool() {
  After(kClothDelay, [this] { ClothController->Activate(); });
}

void PeelAndCleanLevelManager::FinishLevel() {
  for (const auto& sticker : Stickers) sticker->BackgroundOfSticker->SetActive(false);
  _dirtyPlane->SetActive(false);
  ClothController->Deactivate();
}

void PeelAndCleanMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  // Levels repeat past the end of the list: with 4 prefabs, index 5 gives prefab 1. The list must
  // not be empty, as a remainder by zero is undefined.
  const auto& level = _levelPrefabs[static_cast<size_t>(minigameLevelIndex) % _levelPrefabs.size()];
  _currentLevel = Instantiate(level, GetObject());
  _currentLevel->Initialize(*_camera, *_clothInput);
  _currentLevel->ComputerBehaviour->OnStartAnimComplete.Add(this, &PeelAndCleanMinigameManager::ZoomCamera);
  _currentLevel->ClothController->OnFinished.Add(this, &PeelAndCleanMinigameManager::OnFinish);
  for (const auto& sticker : _currentLevel->Stickers) {
    sticker->OnPeeled.Add(this, &PeelAndCleanMinigameManager::OnStickerPeeled);
  }
}

void PeelAndCleanMinigameManager::OnJustBeforeMiniGameDeActivated() {
  if (!_currentLevel) return;
  for (const auto& sticker : _currentLevel->Stickers) {
    if (sticker) sticker->OnPeeled.Remove(this, &PeelAndCleanMinigameManager::OnStickerPeeled);
  }
}

void PeelAndCleanMinigameManager::ZoomCamera() {
  // Removes itself first, so a replay of the start animation does not unlock the stickers again.
  _currentLevel->ComputerBehaviour->OnStartAnimComplete.Remove(this, &PeelAndCleanMinigameManager::ZoomCamera);
  _currentLevel->MakeStickersInteractable();
}

void PeelAndCleanMinigameManager::OnStickerPeeled() {
  ++_peeledStickers;
  VibrationManager::Vibrate(HapticType::MediumImpact);
  // With 5 stickers, the fifth peel schedules the cloth.
  if (_peeledStickers >= std::ssize(_currentLevel->Stickers)) _currentLevel->ActivateCleanerTool();
}

void PeelAndCleanMinigameManager::OnFinish() {
  _currentLevel->FinishLevel();
  if (auto* animator = _camera->GetObject().Get<engine::Animator>()) animator->SetTrigger(kFinishTrigger);
  _currentLevel->ComputerBehaviour->PlayFinishAnim();
  GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  // `FinishLevel` has already cut the cloth off from its input, so the release that would stop the
  // buzz no longer reaches it.
  VibrationManager::StopHumming();
  After(kFinishDelay, [this] { FinishMiniGame(true); });
}

}  // namespace MiniGame::PeelAndClean::PeelAndClean_Scripts
