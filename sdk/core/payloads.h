// What the facade's events carry.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/value.h"

namespace com::zembrix::sdk {

struct RewardedResult {
  std::string placement;
  bool isRewarded = false;
};

/// The keys of an analytics request's options.
namespace AnalyticsOption {
/// A bool: adds the level's index and tag to the parameters.
inline constexpr char kWithGameProgress[] = "WithGameProgress";
/// A `std::vector<std::string>`: the only platforms that get the event.
inline constexpr char kSelectedPlatforms[] = "SelectedPlatforms";
}  // namespace AnalyticsOption

/// An analytics event on its way to the router.
struct AnalyticsRequest {
  std::string name;
  Dictionary parameters;
  Dictionary options;
};

/// An analytics event as the router hands it on.
struct AnalyticsEvent {
  std::string name;
  std::shared_ptr<Dictionary> parameters;  ///< Shared: what one listener adds, the others send too.
};

struct UserProperty {
  std::string name;
  Value value;
};

struct AppTrackingRequest {
  std::string token;
  Dictionary parameters;
  Dictionary options;
};

struct IAPTrackingRequest {
  std::string token;
  std::string transactionId;
  std::string currency;
  double revenue = 0;
  Dictionary parameters;
  Dictionary options;
};

}  // namespace com::zembrix::sdk
