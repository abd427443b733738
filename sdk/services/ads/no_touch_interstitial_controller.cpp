/*
 * Waits until the screen has been left alone, plays a countdown and then asks for an interstitial
 * that ignores the gap. One routine handle holds the current stage, and each touch, release or
 * restart stops it before another begins. If no ad is ready after the idle wait, the routine ends
 * and the loaded event takes over through PlayAd.
 */
#include "sdk/services/ads/no_touch_interstitial_controller.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "sdk/core/zembrix_sdk.h"

using namespace engine;
using namespace sdk::ZembrixEvent::Advertisement::Interstitial;
using sdk::ZembrixSDK;

namespace {

constexpr std::string_view AD_INT_SHOWN = "AD_INT_SHOWN_NT";

}  // namespace

void NoTouchInterstitialController::Enable() {
  _canShow = true;
  StartFlow();
}

void NoTouchInterstitialController::Disable() {
  CancelCountdown();
  // The listener for a loaded ad may stay; PlayAd then clears the wait and starts nothing while
  // _canShow is false.
  ZembrixSDK::RemoveListeners(kOnAdDisplayedEvent, this);
  _canShow = false;
}

void NoTouchInterstitialController::OnCreate() { Log::Error("NoTouchInterstitialController active!"); }

void NoTouchInterstitialController::OnFrame() {
  const bool isTouching = !Input::Touches().empty();
  // Acts only when touching begins or ends, not on each frame of a long touch.
  if (std::exchange(_interacting, isTouching) == isTouching) return;
  if (isTouching) {
    OnStartedInteracting();
  } else {
    StartFlow();
  }
}

void NoTouchInterstitialController::OnStartedInteracting() { CancelCountdown(); }

void NoTouchInterstitialController::StartFlow() {
  CancelCountdown();
  // While an ad is awaited no idle wait starts, because PlayAd will begin the countdown itself.
  if (_canShow && !_waitingForAd) _flow = StartRoutine(WaitForIdle());
}

void NoTouchInterstitialController::StopFlow() { std::exchange(_flow, {}).Stop(); }

void NoTouchInterstitialController::CancelCountdown() {
  // The exit animation plays only if the countdown is still on its way; a finished one is left
  // alone.
  if (_animation && _animation->CurrentState() == ANIMATION_PLAY_STR && _animation->NormalizedTime() < 1) {
    _animation->Play(ANIMATION_TOUCH_EXIT_STR);
  }
  StopFlow();
}

Routine NoTouchInterstitialController::WaitForIdle() {
  co_await wait::Seconds(_animationStartTime);
  if (ZembrixSDK::IsInterstitialAdReady()) {
    co_await CountDown();
  } else {
    ZembrixSDK::AddListener(kOnAdLoadedEvent, this, &NoTouchInterstitialController::PlayAd);
    _waitingForAd = true;
  }
}

void NoTouchInterstitialController::PlayAd(const sdk::Value&) {
  ZembrixSDK::RemoveListeners(kOnAdLoadedEvent, this);
  _waitingForAd = false;
  StopFlow();
  if (_canShow) _flow = StartRoutine(CountDown());
}

Routine NoTouchInterstitialController::CountDown() {
  if (_animation) _animation->Play(ANIMATION_PLAY_STR);
  // With the default times the request comes 5 + 3.35 = 8.35 seconds after the last touch ended,
  // if an ad was ready.
  co_await wait::Seconds(_animationDuration);
  ZembrixSDK::RemoveListeners(kOnAdDisplayedEvent, this);  // left by a request that showed nothing
  ZembrixSDK::AddListener(kOnAdDisplayedEvent, this, &NoTouchInterstitialController::OnIntDisplayed);
  ZembrixSDK::ShowInterstitialAdGapless("NoTouch");
}

void NoTouchInterstitialController::OnIntDisplayed(const sdk::Value&) {
  ZembrixSDK::RemoveListeners(kOnAdDisplayedEvent, this);
  ZembrixSDK::SendAnalyticEvent(AD_INT_SHOWN);
  // The next idle wait is started when the ad opens, not when it closes.
  StartFlow();
}
