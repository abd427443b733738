#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace com::zembrix::sdk::clients {

/// Ads are drawn on canvases from this order up; whatever belongs behind them stays below it.
inline constexpr int kAdCanvasOrder = 20000;

/// What the client knows about one ad. Revenues are in US dollars.
struct AdInfo {
  std::string auctionId;
  std::string adUnit;
  std::string country;
  std::string ab;
  std::string segmentName;
  std::string adNetwork;
  std::string instanceName;
  std::string instanceId;
  std::string precision;
  std::string encryptedCPM;
  std::optional<double> revenue;
  std::optional<double> lifetimeRevenue;

  std::string ToJson() const;
  /// Nothing when the text is not what `ToJson` writes.
  static std::optional<AdInfo> FromJson(std::string_view text);
};

struct AdError {
  static constexpr int kNoAdsToShow = 509;
  static constexpr int kNoFillFromServer = 510;
  static constexpr int kNoConnection = 520;

  int code = 0;
  std::string description;
};

struct AdPlacement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
};

struct AdImpression {
  AdInfo ad;
  std::string placement;
  std::optional<int> conversionValue;
  std::string allData;
};

enum class BannerSize { Standard, Adaptive };
enum class BannerPosition { Top, Bottom };

/// Loads and shows ads. Every event is raised on the main thread, never inside the call that led to it.
class AdClient {
 public:
  struct FormatEvents {
    engine::Event<const AdInfo&> Loaded;
    engine::Event<const AdError&> LoadFailed;
  };
  /// A show ends in exactly one of `Closed` and `ShowFailed`.
  struct FullScreenEvents : FormatEvents {
    engine::Event<const AdInfo&> Opened;
    engine::Event<const AdInfo&> Closed;
    engine::Event<const AdError&, const AdInfo&> ShowFailed;
  };
  struct InterstitialEvents : FullScreenEvents {
    engine::Event<const AdInfo&> ShowSucceeded;
    engine::Event<const AdInfo&> Clicked;
  };
  struct RewardedEvents : FullScreenEvents {
    /// For clients that load by themselves: a video has come, or there is none to be had.
    engine::Event<const AdInfo&> Available;
    engine::Event<> Unavailable;
    engine::Event<const AdPlacement&, const AdInfo&> Rewarded;
    engine::Event<const AdPlacement&, const AdInfo&> Clicked;
  };
  struct BannerEvents : FormatEvents {
    engine::Event<const AdInfo&> Clicked;
  };

  engine::Event<> Initialized;
  engine::Event<const AdImpression&> ImpressionReady;
  InterstitialEvents Interstitial;
  RewardedEvents Rewarded;
  BannerEvents Banner;

  virtual ~AdClient() = default;

  virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
  virtual void SetUserId(std::string_view userId) = 0;
  virtual void SetConsent(bool hasConsent) = 0;
  /// Whether game time stops while a full-screen ad is up.
  virtual void SetPausesGame(bool pauses) = 0;
  virtual void SetManualRewardedLoading(bool isManual) = 0;
  virtual void Initialize(std::string_view appKey, const std::vector<std::string>& adUnits) = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(std::string_view placement) = 0;

  virtual void LoadRewarded() = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded(std::string_view placement) = 0;

  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  /// Writes a report on how it has been set up to the log.
  virtual void ValidateIntegration() = 0;
  /// Only after it was initialised with the meta data "is_test_suite" set to "enable".
  virtual void LaunchTestSuite() = 0;
};

/// The ad client's companion, which watches the quality of what is shown.
class AdQualityClient {
 public:
  struct Config {
    std::string userId;
    bool isUserIdSet = false;
    int logLevel = 0;
  };

  virtual ~AdQualityClient() = default;

  virtual void SetConsent(bool hasConsent) = 0;
  virtual void Initialize(std::string_view appKey, const Config& config) = 0;
};

}  // namespace com::zembrix::sdk::clients
