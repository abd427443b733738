#pragma once

#include <map>

#include "sdk/clients/ad_client.h"
#include "sdk/clients/local/house_ad_presenter.h"
#include "sdk/clients/local/local_client.h"

namespace com::zembrix::sdk::clients {

/// Serves placeholder ads with a nominal revenue. Failing, it still initialises, but finds no fill and cannot show what
/// it had loaded. Silent, it has nothing ready either.
class LocalAdClient : public AdClient, public LocalClient {
 public:
  static constexpr float kInterstitialSeconds = 1;
  static constexpr float kVideoSeconds = 3;

  /// `presenter` must stay for as long as ads are asked for. Without one, a full-screen ad fails to show.
  void SetPresenter(HouseAdPresenter& presenter);
  /// The full-screen ad that is up, or about to be.
  std::optional<HouseAd> Showing() const { return _show ? std::optional(_show->kind) : std::nullopt; }

  void SetMetaData(std::string_view key, std::string_view value) override { _metaData[std::string(key)] = value; }
  void SetUserId(std::string_view userId) override { _userId = userId; }
  void SetConsent(bool hasConsent) override { _hasConsent = hasConsent; }
  void SetPausesGame(bool pauses) override { _pausesGame = pauses; }
  /// It never loads by itself.
  void SetManualRewardedLoading(bool /*isManual*/) override {}
  void Initialize(std::string_view appKey, const std::vector<std::string>& adUnits) override;
  void OnApplicationPause(bool isPaused) override { _isInBackground = isPaused; }

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return CanShow(_interstitial); }
  void ShowInterstitial(std::string_view placement) override;

  void LoadRewarded() override;
  bool IsRewardedAvailable() const override { return CanShow(_video); }
  void ShowRewarded(std::string_view placement) override;

  /// The house banner is always the full width, at the bottom.
  void LoadBanner(BannerSize size, BannerPosition position) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  void ValidateIntegration() override;
  void LaunchTestSuite() override;

 private:
  struct Show {
    HouseAd kind;
    AdInfo ad;
    std::string placement;
    float secondsLeft;
  };

  bool CanShow(const std::optional<AdInfo>& slot) const;
  /// Answers a load. True if `slot` now holds an ad.
  bool Fill(std::optional<AdInfo>& slot, std::string_view adUnit, double revenue, const FormatEvents& events);
  engine::Routine Play(HouseAd kind, std::optional<AdInfo> ad, std::string placement);
  const FullScreenEvents& EventsOf(HouseAd kind) const;
  void ReportImpression(const AdInfo& ad, const std::string& placement);
  void OnAdTapped();
  void OnCloseTapped();
  void RefreshBanner();
  std::string Describe() const;

  HouseAdPresenter* _presenter = nullptr;
  std::map<std::string, std::string> _metaData;
  std::vector<std::string> _adUnits;
  std::string _userId;
  bool _hasAppKey = false;
  bool _hasConsent = false;
  bool _pausesGame = false;
  bool _isInBackground = false;

  std::optional<AdInfo> _interstitial;
  std::optional<AdInfo> _video;
  std::optional<AdInfo> _banner;
  bool _isBannerWanted = false;  // from a load until it is destroyed
  bool _isBannerDisplayed = false;
  std::optional<Show> _show;
  int _auctionCount = 0;
  double _revenueOfRun = 0;
};

/// House ads need no watching: it only remembers what it is told.
class LocalAdQuality : public AdQualityClient {
 public:
  bool _hasConsent = false;
  std::optional<Config> _config;

  void SetConsent(bool hasConsent) override { _hasConsent = hasConsent; }
  void Initialize(std::string_view /*appKey*/, const Config& config) override { _config = config; }
};

}  // namespace com::zembrix::sdk::clients
