/*
 * Relays requests for a tutorial hand from static calls to one overlay, through the instance that
 * Initialize registers. ShowHand remembers its data so that RestartTutorialHand can replay the
 * movement, and HideHand blocks that replay until the next ShowHand.
 */
#include "game/screens/tutorial/tutorial_manager.h"

#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/screens/tutorial/tutorial_hand_overlay_ui.h"
#include "game/screens/ui_manager.h"

namespace Managers {
namespace {

constexpr auto kHandOverlay = UIManager::OverlayTypes::TutorialHandOverlayUI;

bool IsTutorialHandGame() {
  return LevelManager::HasSession() && GameConfig::CanGameTutorialHand(LevelManager::Session().GameType());
}

}  // namespace

std::optional<TutorialManager::HandMovementData> TutorialManager::_lastHand;

void TutorialManager::Initialize() {
  _instance = this;
  // The lookup reads the map that UIManager::Initialize fills, so that has to run first.
  _tutorialHandOverlayUi = GameManager::UIManager().GetOverlayUI<UI::Overlays::TutorialHandOverlayUI>(kHandOverlay);
  GameManager::UIManager().OpenOverlay(kHandOverlay);
  LevelManager::LevelSessionStarted.Add(this, &TutorialManager::OnLevelSessionStarted);
}

void TutorialManager::OnLevelSessionStarted() {
  // A session without a hand drops the remembered movement, so that a later restart cannot bring
  // it into another game.
  if (!IsTutorialHandGame()) _lastHand.reset();
}

void TutorialManager::ShowHand(HandMovementData data) {
  if (!_instance || !IsTutorialHandGame()) return;
  _isAlreadyFinished = false;
  GameManager::UIManager().OpenOverlay(kHandOverlay);
  _instance->_tutorialHandOverlayUi->DoHandMovement(data);
  _lastHand = data;
}

void TutorialManager::HideHand() {
  if (!_instance) return;
  _isAlreadyFinished = true;
  _instance->_tutorialHandOverlayUi->HideHand();
}

void TutorialManager::RestartTutorialHand() {
  // The movement is passed by value, so ShowHand can assign _lastHand while it is being replayed.
  if (_lastHand && _lastHand->RenderingCam && !_isAlreadyFinished) ShowHand(*_lastHand);
}

}  // namespace Managers
