#pragma once

#include "sdk/core/payloads.h"

namespace com::zembrix::sdk {

/// Starts analytics client B, and turns every routed event into one of its design events. Main thread only.
class ZembrixGAnalytics {
 public:
  /// Start-up hook, before the first scene loads.
  static void Initialize();

 private:
  static void OnAnalyticEventReceivedForSending(const AnalyticsEvent& event);
  /// Adds its fields to `parameters` itself, so client A, which comes after it, sends them too.
  static void SendEvent(const std::string& eventName, Dictionary& parameters);
};

}  // namespace com::zembrix::sdk
