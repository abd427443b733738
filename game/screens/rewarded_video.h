// What every screen that offers a rewarded video does alike.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace UI {

struct RewardedResult {
  std::string placement;
  bool isSuccess = false;
};

/// Hears the result of every rewarded video, whoever asked for it, from `Start` until `Stop` or its own end.
class RewardedResultListener : public engine::Tracked {
 public:
  using Handler = std::function<void(const RewardedResult&)>;

  /// Replaces an earlier handler.
  void Start(Handler handler);
  /// Safe from the handler, and when not listening.
  void Stop();

 private:
  Handler _handler;
  bool _isSubscribed = false;
};

/// Whether a video can be shown now. If not, the player has been told so.
bool CheckRewardedVideoReady();

}  // namespace UI
