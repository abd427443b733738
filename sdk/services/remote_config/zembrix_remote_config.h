#pragma once

namespace com::zembrix::sdk {

/// Applies the SDK's own remote keys, reports which configuration is in use, and announces it to the game. That
/// happens twice when a fetch ends after its time-out.
class ZembrixRemoteConfig {
 public:
  /// Start-up hook, after assemblies load.
  static void Initialize();

  /// In seconds: the remote value, or else that of the configuration table.
  static int InterstitialGap();
  static int InterstitialGapAfterRewarded();

 private:
  static void RCInitializedCallback(bool hasNewValues);
};

}  // namespace com::zembrix::sdk
