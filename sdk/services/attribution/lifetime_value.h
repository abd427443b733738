#pragma once

#include <cstdint>
#include <string_view>

namespace com::zembrix::sdk {

/// The estimate of what the player's ads have earned, in dollars: a sum for each format and their total, all kept as
/// user properties, with an analytics event for each milestone that the total passes. Main thread only.
class LifetimeValue {
 public:
  static constexpr std::string_view kInterstitialSum = "TL_estLTV_INT";
  static constexpr std::string_view kRewardedSum = "TL_estLTV_RV";
  static constexpr std::string_view kBannerSum = "TL_estLTV_Banner";

  static void Init();
  static void AddRevenue(std::string_view sumProperty, double revenue);
  static void CountOne(std::string_view countProperty);

 private:
  /// Whole thousandths of a dollar, so that no rounding skips or repeats one.
  using Milestone = int64_t;

  static void ReCalculateLTVSum();
  static void SendEstLTVUpdatedEvents(double total);
  static void SendAnalyticEstLTVEventAndUpdateLastSent(Milestone milestone);

  static inline Milestone _lastSentEstLTV = -1;
};

}  // namespace com::zembrix::sdk
