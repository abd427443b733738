/*
 * Passes the results of rewarded videos to a handler and asks for videos on behalf of screens. A
 * request doesn't return the outcome: that arrives later as an SDK event, through a running
 * listener.
 */
#include "game/screens/rewarded_video.h"

#include "game/core/game_manager.h"
#include "game/screens/ui_manager.h"
#include "sdk/core/zembrix_sdk.h"

namespace UI {

using sdk::ZembrixSDK;
using sdk::ZembrixEvent::Advertisement::RewardHandling::kOnRewardedResulted;

void RewardedResultListener::Start(std::function<void(const RewardedResult&)> handler) {
  // Leaves one handler at most per listener; otherwise a second start would report each result
  // twice.
  Stop();
  ZembrixSDK::AddListener(kOnRewardedResulted, this,
                          [handler = std::move(handler)](const RewardedResult& result) { handler(result); });
}

void RewardedResultListener::Stop() { ZembrixSDK::RemoveListeners(kOnRewardedResulted, this); }

bool CheckRewardedVideoReady() {
  if (ZembrixSDK::IsRewardedAdReady()) return true;
  GameManager::UIManager().ShowFeedBackText("No video available!");
  return false;
}

bool TryShowRewardedVideo(std::string_view placement) {
  if (!CheckRewardedVideoReady()) return false;
  ZembrixSDK::ShowRewardedAd(placement);
  return true;
}

}  // namespace UI
