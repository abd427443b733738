#include "sdk/services/consent/zembrix_consent_manager.h"

#include "engine/core/device.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk {

using namespace ZembrixEvent;

namespace {

constexpr char privacyPolicyTitleStr[] = "Privacy Policy";
constexpr char privacyPolicyMessageStr[] =
    "Please press \"CONTINUE\" to agree our Privacy Policy and start using the app.";
constexpr char privacyPolicyLeftButtonStr[] = "Privacy Policy";
constexpr char privacyPolicyRightButtonStr[] = "Continue";

constexpr char kMakersPrivacyPolicy[] = "https://example.com/privacy";

void Ask() { ZembrixNativeConsentPopup(); }

void Announce(Name event) {
  ZembrixSDK::SendAnalyticEvent(event);
  ZembrixSDK::SendSDKEvent(event);
}

}  // namespace

void ZembrixConsentManager::Initialize() { ZembrixSDK::AddListener(Engine::kOnStart, RequestConsent); }

void ZembrixConsentManager::RequestConsent() {
  ZembrixSDK::RemoveListener(Engine::kOnStart, RequestConsent);
  if (UserData::HasKey(StoredKey::kConsent)) {
    ZembrixSDK::SendSDKEvent(Consent::kAccepted);
  } else {
    Ask();
  }
}

ZembrixNativeConsentPopup::ZembrixNativeConsentPopup()
    : ZembrixNativePopup(privacyPolicyTitleStr, privacyPolicyMessageStr, privacyPolicyLeftButtonStr,
                         OpenPrivacyPolicyURL, privacyPolicyRightButtonStr, Accept, Ask) {}

void ZembrixNativeConsentPopup::OpenPrivacyPolicyURL() {
  Announce(Consent::kPrivacyPolicyOpen);
  engine::Device::OpenUrl(
      SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_IRON_SRC_URL_PRIVACY_POLICY, kMakersPrivacyPolicy));
  Ask();
}

void ZembrixNativeConsentPopup::Accept() {
  Announce(Consent::kAccepted);
  UserData::Save(StoredKey::kConsent, true);
}

}  // namespace com::zembrix::sdk
