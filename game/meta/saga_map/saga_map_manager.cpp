/*
 * Pauses the game to show a stage of the map, then hands control back through a stored callback. A
 * manipulator initialises the map on creation, which binds the button and sets the shared
 * instance, and requests opening at its start. If the level qualifies, the stage's object is
 * switched on, and its animation event reveals the button through that instance. A tap then leads
 * to the delayed close.
 */
#include "game/meta/saga_map/saga_map_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/meta/meta_game_events.h"
#include "game/screens/ui_manager.h"

using namespace engine;
using GameMechBehaviours::MetaMiniGames::SagaMapEvents;

namespace {

constexpr auto kHud = Managers::UIManager::PanelTypes::GamePanel;

}  // namespace

void SagaMapStates::OnCreate() {
  _event->AnimEventOccuredNonParam.Add(this, [] {
    if (SagaMapManager* map = SagaMapManager::Instance()) map->ShowUI();
  });
}

void SagaMapManager::Initialize() {
  _hideAction = false;
  _instance = *this;
  // Each level's driver initialises the map again; one binding is enough.
  _tapToContinue->Clicked.Remove(this, &SagaMapManager::HideSagaMap);
  _tapToContinue->Clicked.Add(this, &SagaMapManager::HideSagaMap);
}

void SagaMapManager::CheckAndOpenSagaMap(int currentLevel, Action onFinish) {
  if (!GameConfig::CanShowSagaMap()) {
    if (onFinish) onFinish();
    return;
  }
  _finishAction = std::move(onFinish);
  if (!CheckIfSagaMapReady(currentLevel)) {
    if (_finishAction) _finishAction();
    return;
  }
  ShowSagaMap();
}

bool SagaMapManager::CheckIfSagaMapReady(int currentLevel) {
  const int stage = currentLevel / STAGE_COUNT_ON_SAGAMAP;
  _currentStateIndex = stage - 1;
  // Level 10 gives stage 2, index 1, and needs two states; level 7 leaves a remainder of 2 and
  // fails, though the index is already set to 0.
  return stage <= static_cast<int>(_states.size()) && currentLevel % STAGE_COUNT_ON_SAGAMAP == 0 && currentLevel > 0;
}

void SagaMapManager::ShowSagaMap() {
  GameManager::UIManager().ClosePanel(kHud);
  _hideAction = false;
  SagaMapEvents::SagaMapOpened(*this);
  Time::SetScale(0);
  // Left over from the last visit, it would be there before the stage has arrived.
  _tapToContinue->GetObject().SetActive(false);
  ActivateState(_currentStateIndex);
  _container->SetActive(true);
}

void SagaMapManager::ShowUI() { _tapToContinue->GetObject().SetActive(true); }

void SagaMapManager::ActivateState(int index) {
  _currentState = _states.at(index);
  _currentState->GetObject().SetActive(true);
}

void SagaMapManager::HideSagaMap() {
  if (std::exchange(_hideAction, true)) return;
  // The wait counts real seconds because the time scale is 0 while the map is open.
  AfterRealSeconds(_closingDelayAfterClick, [this] { Close(); });
}

void SagaMapManager::Close() {
  GameManager::UIManager().OpenPanel(kHud);
  _container->SetActive(false);
  for (const auto& state : _states) state->GetObject().SetActive(false);
  Time::SetScale(1);
  SagaMapEvents::SagaMapClosed();
  // Runs last, so the callback finds the HUD open and time running again.
  if (_finishAction) _finishAction();
}

void SagaMapManipulator::OnStart() {
  _manager->CheckAndOpenSagaMap(_index, [] { Log::Info("finished"); });
}
