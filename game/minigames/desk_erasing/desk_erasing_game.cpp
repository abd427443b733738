/*
 * Carries a round from the chosen level to the score. The game manager instantiates one level,
 * wires it to the camera and input, and starts the camera flight after a short delay. From there
 * each stage is started by the end of the one before: the flight readies the eraser, the eraser's
 * `OnFinished` starts the shine, and the shine's end raises `OnFinish`, which scores and closes
 * the game. The level must exist before the second activation step, which uses it without a check.
 */
#include "game/minigames/desk_erasing/desk_erasing_game.h"

#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"

namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts {

using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kCameraDelay = .4f;
constexpr float kCameraSeconds = .35f;
constexpr float kSweepSeconds = .4f;
constexpr float kFinishDelay = .35f;

}  // namespace

void EraseDeskLevelManager::Initialize(Camera& camera, EraseDeskInputManager& inputManager) {
  _camera = camera;
  _eraser->Initialize(inputManager);
  _eraser->OnFinished.Add(this, &EraseDeskLevelManager::LevelFinished);
}

// Both tweens run for the same time, so the end of the turn also stands for the end of the move.
// The eraser is readied only then, which keeps touches ignored during the flight.
void EraseDeskLevelManager::BeginCameraMove() {
  Object& eye = _camera->GetObject();
  tween::Move(eye, _targetCameraTransform->Position(), kCameraSeconds);
  tween::Rotate(eye, _targetCameraTransform->Rotation(), kCameraSeconds).OnComplete([this] {
    _eraser->SetReadyForScene();
  });
}

void EraseDeskLevelManager::LevelFinished() {
  // Unsubscribing first lets the ending run only once.
  _eraser->OnFinished.Remove(this, &EraseDeskLevelManager::LevelFinished);
  // The coats are hidden whole, so marks that the eraser missed vanish too.
  for (const auto& paintable : _paintables) paintable->GetObject().SetActive(false);
  _cleanParticle->SetActive(true);
  // Axis 2 is z, along the desk; axis 1 is y, up the board.
  const int axis = _eraser->EraserType == EraserType::DeskEraser ? 2 : 1;
  tween::MoveAxis(*_cleanParticle, axis, _endPositionForParticle, kSweepSeconds).OnComplete([this] { OnFinish(); });
}

void EraseDeskMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  _levelIndex = minigameLevelIndex;
  // Levels repeat: with two prefabs, index 3 gives 3 % 2 = 1, the second one.
  const auto& level = _levelPrefabs[static_cast<size_t>(minigameLevelIndex) % _levelPrefabs.size()];
  _currentLevel = Instantiate(level, GetObject());
  // Read now, before the eraser leaves its starting place.
  _toolRest = _currentLevel->_eraser->GetObject().Position();
}

void EraseDeskMinigameManager::OnJustAfterMiniGameActivated() {
  _currentLevel->Initialize(*_camera, *_inputManager);
  _currentLevel->OnFinish.Add(this, &EraseDeskMinigameManager::OnFinished);
  After(kCameraDelay, [this] { _currentLevel->BeginCameraMove(); });
  if (!HasSkins()) return;
  // A skin's position in the list is its tool number, and `HandleRewardedObject` looks it up by
  // the same number.
  for (int tool = 0; tool < std::ssize(_currentLevel->ReplaceableObjects); ++tool) {
    ToolSetHandler->RegisterItemManually(*_currentLevel->ReplaceableObjects[static_cast<size_t>(tool)], tool);
  }
}

void EraseDeskMinigameManager::HandleRewardedObject() {
  if (!_currentLevel || !HasSkins()) return;
  const int selected = Managers::RewardedObjectManager::GetSelectedItem(GameType());
  const auto& skins = _currentLevel->ReplaceableObjects;
  // Hiding all of them first leaves at most one skin showing.
  for (const auto& skin : skins) skin->SetActive(false);
  if (selected >= 0 && selected < std::ssize(skins)) skins[static_cast<size_t>(selected)]->SetActive(true);
}

void EraseDeskMinigameManager::OnFinished() {
  GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  VibrationManager::StopHumming();
  _currentLevel->OnFinish.Remove(this, &EraseDeskMinigameManager::OnFinished);
  VibrationManager::Vibrate(HapticType::Success);
  After(kFinishDelay, [this] { FinishMiniGame(true); });
}

}  // namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts
