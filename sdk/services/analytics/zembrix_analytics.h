#pragma once

#include <string>

#include "sdk/clients/fields.h"
#include "sdk/core/payloads.h"

namespace com::zembrix::sdk {

/// The router: numbers every analytics event, applies its options and hands it to the clients' wrappers. It also keeps
/// the user properties in `UserData`. Main thread only.
class ZembrixAnalytics {
 public:
  // For the option "SelectedPlatforms".
  static constexpr char kAllPlatforms[] = "All";
  static constexpr char kPlatformA[] = "FIREBASE";
  static constexpr char kPlatformB[] = "GAME_ANALYTICS";

  /// Start-up hooks: after assemblies load, and before the first scene loads.
  static void InitOnAssemblyLoad();
  static void Init();

  /// The two bus events that carry an `AnalyticsEvent` to that platform.
  static std::array<std::string, 2> EventsFor(std::string_view platform);
  /// A number as a number; anything else as its text.
  static clients::FieldValue ToField(const Value& value);

 private:
  static void UserPropertyUpdateCallback(const UserProperty& property);
  static void OnEventOccured(const AnalyticsRequest& request);
};

}  // namespace com::zembrix::sdk
