#include "sdk/services/attribution/lifetime_value.h"

#include <cmath>

#include "sdk/core/user_data.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/analytics/zembrix_analytics.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk {

namespace {

constexpr std::string_view kLastSentKey = "_lastSentEstLTV";
constexpr std::array kSums{LifetimeValue::kInterstitialSum, LifetimeValue::kRewardedSum, LifetimeValue::kBannerSum};

// The milestones are 1, 2 and 5 thousandths apart up to these, and 10 beyond.
constexpr int64_t _0_001_TILL = 50;
constexpr int64_t _0_002_TILL = 100;
constexpr int64_t _0_005_TILL = 600;

int64_t NextMilestone(int64_t milestone) {
  if (milestone < _0_001_TILL) return milestone + 1;
  if (milestone < _0_002_TILL) return milestone + 2;
  return milestone + (milestone < _0_005_TILL ? 5 : 10);
}

int64_t ToThousandths(double dollars) { return std::llrint(dollars * 1000); }

/// A user property reaches the store only once client A has started, so each is added up here as well.
template <class Number>
void AddToProperty(std::string_view property, Number amount) {
  static OrderedMap<std::string, Number> latest;
  if (!latest.contains(property)) latest[property] = UserData::Load(property, Number());
  ZembrixSDK::UpdateUserProperty(property, latest[property] += amount);
}

}  // namespace

void LifetimeValue::Init() {
  for (const std::string_view sum : kSums) UserData::AddAlteringCallback(sum, ReCalculateLTVSum);
  _lastSentEstLTV = ToThousandths(UserData::Load(kLastSentKey, -.001));
}

void LifetimeValue::AddRevenue(std::string_view sumProperty, double revenue) { AddToProperty(sumProperty, revenue); }

void LifetimeValue::CountOne(std::string_view countProperty) { AddToProperty(countProperty, 1); }

void LifetimeValue::ReCalculateLTVSum() {
  double total = 0;
  for (const std::string_view sum : kSums) total += UserData::Load(sum, 0.);
  ZembrixSDK::UpdateUserProperty(StoredKey::kLifetimeValue, total);
  SendEstLTVUpdatedEvents(total);
}

void LifetimeValue::SendEstLTVUpdatedEvents(double total) {
  while (NextMilestone(_lastSentEstLTV) <= ToThousandths(total)) {
    SendAnalyticEstLTVEventAndUpdateLastSent(NextMilestone(_lastSentEstLTV));
  }
}

void LifetimeValue::SendAnalyticEstLTVEventAndUpdateLastSent(Milestone milestone) {
  const std::vector<std::string> platforms{ZembrixAnalytics::kPlatformA};
  ZembrixSDK::SendAnalyticEvent(fmt::format("TL_conv_est_{}f{:03}", milestone / 1000, milestone % 1000), {},
                                {{AnalyticsOption::kSelectedPlatforms, platforms}});
  _lastSentEstLTV = milestone;
  UserData::Save(kLastSentKey, static_cast<double>(milestone) / 1000);
}

}  // namespace com::zembrix::sdk
