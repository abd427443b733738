// What every screen that offers a rewarded video does alike.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "sdk/core/payloads.h"

namespace UI {

using sdk::RewardedResult;

/// Hears the result of every rewarded video, whoever asked for it, from `Start` until `Stop` or its own end.
class RewardedResultListener : public engine::Tracked {
 public:
  /// Replaces an earlier handler.
  void Start(std::function<void(const RewardedResult&)> handler);
  /// Safe from the handler, and when not listening.
  void Stop();
};

/// Whether a video can be shown now. If not, the player has been told so.
bool CheckRewardedVideoReady();
/// Asks for a video if one is ready. If not, tells the player so and returns false.
bool TryShowRewardedVideo(std::string_view placement);

}  // namespace UI
