#include "sdk/services/attribution/lifetime_value.h"

#include <cmath>

#include "engine/core/math.h"
#include "sdk/core/user_data.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/analytics/zembrix_analytics.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk {

namespace {

constexpr std::string_view kLastSentKey = "_lastSentEstLTV";
constexpr std::array kSums{LifetimeValue::kInterstitialSum, LifetimeValue::kRewardedSum, LifetimeValue::kBannerSum};

/// More than a player's ads earn in a lifetime of play, in dollars: a stored amount beyond it is damaged.
constexpr double kMostEarnable = 100;
/// A start sends at most this many of the milestones that earlier runs passed without sending, as a lost or damaged
/// last milestone would have it do.
constexpr int64_t kMostMilestonesMissed = 5;

// The milestones are 1, 2 and 5 thousandths apart up to these, and 10 beyond.
constexpr int64_t _0_001_TILL = 50;
constexpr int64_t _0_002_TILL = 100;
constexpr int64_t _0_005_TILL = 600;

int64_t NextMilestone(int64_t milestone) {
  if (milestone < _0_001_TILL) return milestone + 1;
  if (milestone < _0_002_TILL) return milestone + 2;
  return milestone + (milestone < _0_005_TILL ? 5 : 10);
}

// How many milestones there are from 0 to each of the bounds above.
constexpr int64_t kCountTo100 = _0_001_TILL + (_0_002_TILL - _0_001_TILL) / 2;
constexpr int64_t kCountTo600 = kCountTo100 + (_0_005_TILL - _0_002_TILL) / 5;

/// How many milestones lie above 0 and at or below `thousandths`, which may be negative.
int64_t MilestoneCount(int64_t thousandths) {
  if (thousandths <= _0_001_TILL) return thousandths;
  if (thousandths <= _0_002_TILL) return _0_001_TILL + (thousandths - _0_001_TILL) / 2;
  if (thousandths <= _0_005_TILL) return kCountTo100 + (thousandths - _0_002_TILL) / 5;
  return kCountTo600 + (thousandths - _0_005_TILL) / 10;
}

/// The milestone that `MilestoneCount` counts to.
int64_t MilestoneAt(int64_t count) {
  if (count <= _0_001_TILL) return count;
  if (count <= kCountTo100) return _0_001_TILL + (count - _0_001_TILL) * 2;
  if (count <= kCountTo600) return _0_002_TILL + (count - kCountTo100) * 5;
  return _0_005_TILL + (count - kCountTo600) * 10;
}

int64_t ToThousandths(double dollars) { return std::llrint(dollars * 1000); }

/// The stored amount, or `fallback` if it is damaged.
double StoredAmount(std::string_view key, double fallback = 0, double least = -kMostEarnable) {
  const double amount = UserData::Load(key, fallback);
  if (amount >= least && amount <= kMostEarnable) return amount;  // and not NaN
  UserData::Discard(key, fmt::format("{} is not an amount that a player earns", amount));
  return fallback;
}

double StoredTotal() {
  double total = 0;
  for (const std::string_view sum : kSums) total += StoredAmount(sum);
  return total;
}

/// A user property reaches the store only once client A has started, so each is added up here as well.
template <class Number>
void AddToProperty(std::string_view property, Number amount) {
  static OrderedMap<std::string, Number> latest;
  if constexpr (std::integral<Number>) {
    if (!latest.contains(property)) latest[property] = UserData::LoadCount(property, Number());
    latest[property] = engine::SaturatedSum(latest[property], amount);
  } else {
    if (!latest.contains(property)) latest[property] = StoredAmount(property);
    latest[property] += amount;
  }
  ZembrixSDK::UpdateUserProperty(property, latest[property]);
}

}  // namespace

void LifetimeValue::Init() {
  for (const std::string_view sum : kSums) UserData::AddAlteringCallback(sum, ReCalculateLTVSum);
  _lastSentEstLTV = ToThousandths(StoredAmount(kLastSentKey, -.001, -.001));
  const int64_t reached = MilestoneCount(ToThousandths(StoredTotal()));
  if (reached - MilestoneCount(_lastSentEstLTV) > kMostMilestonesMissed) {
    _lastSentEstLTV = MilestoneAt(reached - kMostMilestonesMissed);
  }
}

void LifetimeValue::AddRevenue(std::string_view sumProperty, double revenue) { AddToProperty(sumProperty, revenue); }

void LifetimeValue::CountOne(std::string_view countProperty) { AddToProperty(countProperty, 1); }

void LifetimeValue::ReCalculateLTVSum() {
  const double total = StoredTotal();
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
