#pragma once

#include "engine/core/event.h"

namespace com::zembrix::sdk::clients {

enum class HouseAd { Interstitial, RewardedVideo };

/// How the local ad client's placeholders look. It decides nothing: it shows what it is told and reports taps.
class HouseAdPresenter {
 public:
  engine::Event<> CloseTapped;
  engine::Event<> AdTapped;
  engine::Event<> BannerTapped;

  virtual void SetBannerVisible(bool isVisible) = 0;
  /// Covers the screen and takes every touch until `Close`.
  virtual void Open(HouseAd ad) = 0;
  /// Every frame from the opening until `secondsLeft` is 0. From then on an interstitial may be closed, and a video
  /// has earned its reward.
  virtual void ShowCountdown(float secondsLeft, float totalSeconds) = 0;
  virtual void Close() = 0;

 protected:
  ~HouseAdPresenter() = default;
};

}  // namespace com::zembrix::sdk::clients
