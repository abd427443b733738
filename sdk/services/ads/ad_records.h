#pragma once

#include <optional>
#include <string>

namespace com::zembrix::sdk {

inline constexpr char UNDEFINED_VALUE[] = "Undefined";
/// Of every ad revenue.
inline constexpr char kAdCurrency[] = "USD";

enum class ZembrixAdType { BANNER, REWARDED, INTERSTITIAL };
enum class ZembrixAdErrorType { Custom, NoFill, NoConnection };

/// What an ad event carries, whichever client served the ad. A listener that needs it later keeps a copy.
struct ZembrixAdInfo {
  static ZembrixAdInfo New(ZembrixAdType type) { return {.AdType = type}; }

  /// Nothing, and a line in the log, when the revenue is absent or not finite.
  std::optional<double> CheckedRevenue() const;

  ZembrixAdType AdType = ZembrixAdType::BANNER;
  std::string AuctionID = UNDEFINED_VALUE;
  std::string AdUnit = UNDEFINED_VALUE;
  std::string Country = UNDEFINED_VALUE;
  std::string AB = UNDEFINED_VALUE;
  std::string SegmentName = UNDEFINED_VALUE;
  std::string AdNetwork = UNDEFINED_VALUE;
  std::string InstanceName = UNDEFINED_VALUE;
  std::string InstanceId = UNDEFINED_VALUE;
  std::optional<double> Revenue;
  std::string Precision = UNDEFINED_VALUE;
  std::optional<double> LifetimeRevenue;
  std::string EncryptedCPM = UNDEFINED_VALUE;
  std::string ImpressionSource = UNDEFINED_VALUE;
  std::string AdPlacement = UNDEFINED_VALUE;
  std::string RewardName = UNDEFINED_VALUE;
  int RewardAmount = 0;
};

struct ZembrixAdError {
  ZembrixAdError(ZembrixAdType type, ZembrixAdErrorType kind) : AdErrorType(kind), AdInfo(ZembrixAdInfo::New(type)) {}

  ZembrixAdErrorType AdErrorType;
  ZembrixAdInfo AdInfo;
  std::string Error = UNDEFINED_VALUE;  ///< The client's code.
  std::string Description = UNDEFINED_VALUE;
};

struct ZembrixAdImpressionData {
  ZembrixAdType AdType = ZembrixAdType::BANNER;  ///< Never set: `AdUnit` tells the format.
  std::string AuctionId;
  std::string AdUnit;
  std::string Country;
  std::string AB_group;
  std::string SegmentName;
  std::string Placement;
  std::string AdNetwork;
  std::string InstanceName;
  std::string InstanceId;
  std::optional<double> Revenue;
  std::string Precision;
  std::optional<double> LifetimeRevenue;
  std::string EncryptedCPM;
  std::optional<int> ConversionValue;
  std::string AllData;
};

}  // namespace com::zembrix::sdk
