#pragma once

#include <functional>

#include "sdk/core/value.h"
#include "sdk/services/ads/ad_records.h"
#include "sdk/services/attribution/app_tracking_event.h"

namespace com::zembrix::sdk {

/// The wrapper of the attribution client. A frame after consent it announces the tracking authorisation, which the ads
/// and the loading screen wait for, and starts the client. Main thread only.
class ZembrixAdjust {
 public:
  /// Start-up hook, after assemblies load.
  static void Initialize();

  /// Each additional parameter goes as its text. One without a value is logged, and the event is dropped.
  static void TrackEvent(AppTrackingEvent event, const Dictionary& additionalParameters = {});
  static void TrackEvent(std::string eventToken, const Dictionary& parameters);
  static void TrackRevenue(const ZembrixAdImpressionData& impression);
  /// Answers whether the device has an advertising id.
  static void RetrieveIfInformationIsGatherable(std::function<void(bool)> callback);

 private:
  static void RegisterToUpdate();
  static void OnFirstFrame();
  static void InitializeAdjust();
  static void OnRunnerReady();
  static void OnAttributionChanged(const clients::Attribution& attribution);
  static void OnEventFailure(const clients::AttributionFailure& failure);
  static void TrackUCS(bool hasConsented);

  static inline std::string _adjustUCSID;
};

}  // namespace com::zembrix::sdk
