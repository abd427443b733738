#pragma once

#include "sdk/services/ads/no_touch_interstitial_controller.h"

namespace app {

/// The controller of the idle interstitial, with the notice that counts down to the ad. `parent` must be inactive.
NoTouchInterstitialController& AddIdleAdCountdown(engine::Object& parent);

}  // namespace app
