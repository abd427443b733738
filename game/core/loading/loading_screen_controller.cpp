/*
 * Waits for two SDK events in turn, the second being listened for only once the first has come.
 * The last one just sets a flag, which the next frame turns into the final fill. Until then a
 * routine creeps the bar forward, and `_gameLoaded` both stops that creep and keeps the final fill
 * from starting twice.
 */
#include "game/core/loading/loading_screen_controller.h"

#include "sdk/core/zembrix_sdk.h"

using namespace engine;
using sdk::ZembrixSDK;
using sdk::ZembrixEvent::AppTracking::kATTResulted;
using sdk::ZembrixEvent::RemoteConfig::kFetchingCompleted;

namespace {

constexpr float kCreepDelay = 3;
constexpr float kCreepStep = .064f;
// Tested before a step, so the bar can pass it: from .128 twelve steps give .896, and a thirteenth
// ends at .96.
constexpr float kCreepLimit = .9f;
constexpr float kFinalFillDelay = 1;
constexpr float kFinalFillSeconds = .75f;

}  // namespace

void LoadingScreenController::OnCreate() {
  _instance = this;
  ZembrixSDK::DoIfOrWhenOccured(kATTResulted, this, &LoadingScreenController::OnATTResulted);
  StartRoutine(StartFillingSequence());
}

void LoadingScreenController::OnATTResulted() {
  ZembrixSDK::RemoveListeners(kATTResulted, this);
  ZembrixSDK::DoIfOrWhenOccured(kFetchingCompleted, this, &LoadingScreenController::OnRCFetchingComplete);
}

void LoadingScreenController::OnRCFetchingComplete() {
  ZembrixSDK::RemoveListeners(kFetchingCompleted, this);
  _fetchComplete = true;
}

Routine LoadingScreenController::StartFillingSequence() {
  co_await wait::RealSeconds(kCreepDelay);
  while (_fillingBar->_fillAmount < kCreepLimit && !_gameLoaded) {
    _fillingBar->_fillAmount += kCreepStep;
    co_await wait::NextFrame();
  }
}

void LoadingScreenController::OnFrame() {
  if (_fetchComplete && !_gameLoaded) MainSceneLoaded();
}

void LoadingScreenController::MainSceneLoaded() {
  // Set before the tween, so that the creep no longer writes to the bar during the delay.
  _gameLoaded = true;
  const auto show = [this](float amount) { _fillingBar->_fillAmount = amount; };
  tween::Value(*this, _fillingBar->_fillAmount, 1, kFinalFillSeconds, show)
      .Delay(kFinalFillDelay)
      .Unscaled()
      .OnComplete([this] { StartRoutine(DestroyScreen()); });
}

Routine LoadingScreenController::DestroyScreen() {
  // Lets the frame with the full bar finish first.
  co_await wait::EndOfFrame();
  GetObject().Destroy();
}
