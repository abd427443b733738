#pragma once

#include "sdk/services/consent/zembrix_native_popup.h"

namespace com::zembrix::sdk {

/// Asks once per installation. Attribution, ads and the game's loading screen all wait for its answer.
class ZembrixConsentManager {
 public:
  /// Start-up hook, after assemblies load.
  static void Initialize();

 private:
  static void RequestConsent();
};

/// Comes back until the player has agreed.
class ZembrixNativeConsentPopup : public ZembrixNativePopup {
 public:
  ZembrixNativeConsentPopup();

 private:
  static void OpenPrivacyPolicyURL();
  static void Accept();
};

}  // namespace com::zembrix::sdk
