/*
 * Pauses the level, covers the screen with a transition and swaps the level for a shop room behind
 * it; closing runs the same way back. Opening and closing each have two halves,
 * `kTransitionSeconds` apart, so that the swap itself happens once the screen is covered.
 */
#include "game/meta/shop/shop_meta_manager.h"

#include "engine/core/time.h"
#include "game/core/game_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/meta/shop/shop_meta_buttons_controller.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "game/screens/ui_manager.h"

namespace ShopMeta {

using namespace engine;
using Managers::GameDataManager;

namespace {

void ShowTransition() {
  GameManager::UIManager().ShowTransition(UI::Transition::Enums::TransitionParticleTypes::HeavenParticles);
}

}  // namespace

void ShopMetaManager::Initialize() {
  _heavenShopMetaMiniGameManager->Initialize(*this);
  _hellShopMetaMiniGameManager->Initialize(*this);
}

void ShopMetaManager::OpenShopMeta(bool heaven) {
  Time::SetScale(0);
  ShowTransition();
  // The wait has to count real seconds: the time scale is already 0, and a wait on game time would
  // not end.
  AfterRealSeconds(kTransitionSeconds, [this, heaven] { ShowRoom(heaven); });
}

void ShopMetaManager::ShowRoom(bool heaven) {
  Managers::MiniGameSystemManager::ShowCurrentMiniGame(false);
  _currentShopMetaMiniGameManager = heaven ? _heavenShopMetaMiniGameManager : _hellShopMetaMiniGameManager;
  _currentCards = heaven ? GameDataManager::HeavenUICardStates() : GameDataManager::HellUICardStates();
  if (_shopMetaButtonsController) {
    heaven ? _shopMetaButtonsController->OpenHeavenBackButton() : _shopMetaButtonsController->OpenHellBackButton();
  }
  _currentShopMetaMiniGameManager->Open(_currentCards);
  ShopOpened(*_currentShopMetaMiniGameManager);
}

void ShopMetaManager::CloseShopMeta() {
  // The pointer keeps the last room after closing, so whether its object is active tells an open
  // room from a closed one.
  if (!_currentShopMetaMiniGameManager || !_currentShopMetaMiniGameManager->GetObject().IsActive()) return;
  Time::SetScale(1);
  ShowTransition();
  AfterRealSeconds(kTransitionSeconds, [this] { HideRoom(); });
}

void ShopMetaManager::HideRoom() {
  Managers::MiniGameSystemManager::ShowCurrentMiniGame(true);
  _currentShopMetaMiniGameManager->Close();
  ShopClosed();
}

}  // namespace ShopMeta
