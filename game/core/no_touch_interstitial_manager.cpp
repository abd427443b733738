/*
 * Waits for remote configuration, then for consent, and only then reads the flag and ties the
 * controller to the level session.
 */
#include "game/core/no_touch_interstitial_manager.h"

#include "game/core/level_manager.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/ads/no_touch_interstitial_controller.h"

using Managers::LevelManager;
using sdk::ZembrixSDK;

namespace DefaultNamespace {

void NoTouchInterstitialManager::Initialize() {
  ZembrixSDK::DoIfOrWhenOccured(sdk::ZembrixEvent::RemoteConfig::kFetchingCompleted, this,
                                [this] { ZembrixSDK::DoConsentRequiringAction([this] { RCCallback(); }, *this); });
}

void NoTouchInterstitialManager::RCCallback() {
  // The default is false: without the flag nothing is subscribed, and this class never enables the
  // controller.
  if (!ZembrixSDK::RC_GetBool("NoTouchInterstitialEnabled", false)) return;
  LevelManager::LevelSessionStarted.Add(this, [this] { _controller->Enable(); });
  LevelManager::LevelSessionCompleted.Add(this, [this] { _controller->Disable(); });
}

}  // namespace DefaultNamespace
