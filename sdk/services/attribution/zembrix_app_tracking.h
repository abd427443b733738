#pragma once

#include <optional>
#include <string>

#include "sdk/core/payloads.h"
#include "sdk/core/timer.h"
#include "sdk/services/ads/ad_records.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk {

/// Reports each chance of an ad and each ad shown to attribution and analytics, feeds their revenue to the lifetime
/// value, and receives the facade's attribution calls. Main thread only.
class ZembrixAppTracking {
 public:
  // Start-up hooks, after assemblies load.

  /// Passes each step of an ad's life on to analytics client B.
  static void InitGAnalyticsTracking();
  /// If the configuration has a token for it, reports the revenue of interstitials and banners under that too.
  static void InitializeFacebookILRD();

  /// Start-up hook, before the first scene loads.
  static void Init();

 private:
  struct Format;

  static void OnAppTrackerInitialized();
  static void AdErrorHandler(const AnalyticsEvent& error);
  static void AdIntGapOppHandler();
  static void AdIntMissedOppHandler();
  static void IntOppCallbackHandler();
  static void RewOppCallbackHandler();
  static void IntStartCallbackHandler(const ZembrixAdInfo& record);
  static void RewStartCallbackHandler(const ZembrixAdInfo& record);
  static void BannerStartCallbackHandler(const ZembrixAdInfo& record);
  static void BannerRevenueCallbackHandler(const ZembrixAdInfo& record);
  static void HandleAdOppTracking(const Format& format, std::string_view status);
  static void HandleAdStartTracking(const ZembrixAdInfo& record, const Format& format);
  static void SendAdStart(const ZembrixAdInfo& record, const Format& format, const Dictionary& leading);

  static void CustomAppTrackingEventHandler(const AppTrackingRequest& request);
  static void IAPTrackingEventHandler(const IAPTrackingRequest& request);
  static void OnImpressionDataReady(const ZembrixAdImpressionData& impression);

  static const Format kInterstitial;
  static const Format kRewarded;
  static const Format kBanner;

  static inline std::optional<ZembrixAdInfo> _lastBannerData;
  static inline std::string _ironSourceAppWiseUserID = kNotSet;
  static inline std::string _adjustAdID = kNotSet;
  static inline Timer _timer;  // since the first attribution, or until then since launch
};

}  // namespace com::zembrix::sdk
