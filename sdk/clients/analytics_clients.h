#pragma once

#include <functional>
#include <string_view>

#include "sdk/clients/fields.h"

namespace com::zembrix::sdk::clients {

class AdClient;

enum class DependencyStatus { Available, UnavailableOther };
enum class LogLevel { Verbose, Debug, Info, Warning, Error, Assert };

/// The analytics client whose service also holds the remote configuration. Neither may be used before the check of
/// its dependencies has passed.
class AnalyticsClientA {
 public:
  static constexpr std::string_view kAdPersonalizationProperty = "allow_ad_personalization";
  // The parameters of an ad impression.
  static constexpr const char* kAdPlatform = "ad_platform";
  static constexpr const char* kAdSource = "ad_source";
  static constexpr const char* kAdUnitName = "ad_unit_name";
  static constexpr const char* kAdFormat = "ad_format";
  static constexpr const char* kValue = "value";
  static constexpr const char* kCurrency = "currency";

  virtual ~AnalyticsClientA() = default;

  /// `done` runs on the main thread in a later frame.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void EnableCollection() = 0;
  virtual void SetLogLevel(LogLevel level) = 0;
  virtual void LogEvent(std::string_view name, const Fields& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// The product-analytics client.
class AnalyticsClientB {
 public:
  enum class AdAction { Undefined, Request, Loaded, Show, FailedShow, Clicked, RewardReceived };
  enum class AdType { Undefined, Banner, RewardedVideo, Interstitial };
  enum class AdFailure { Undefined, Unknown, Offline, NoFill };

  struct AdEvent {
    AdAction action;
    AdType type;
    std::string network;
    std::string placement;
    AdFailure failure = AdFailure::Undefined;
  };

  virtual ~AnalyticsClientB() = default;

  virtual void Initialize() = 0;
  virtual void EnableEventSubmission() = 0;
  /// From now on it records the revenue of every impression of `ads`.
  virtual void FollowImpressions(AdClient& ads) = 0;
  virtual void SendDesignEvent(std::string_view name, const Fields& customFields) = 0;
  virtual void SendAdEvent(const AdEvent& event) = 0;
};

}  // namespace com::zembrix::sdk::clients
