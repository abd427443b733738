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

/// A bool, or a text that the store reads as one.
bool IsBool(const Value& stored) {
  if (!stored.Is<std::string>()) return stored.Is<bool>();
  try {
    static_cast<void>(stored.ToBool());  // throws for any text but "true" or "false"
    return true;
  } catch (const InvalidCastError&) {
    return false;
  }
}

/// A stored false counts as an answer too: attribution writes it when it starts. Anything but a bool is damaged, and
/// the player is asked again.
bool HasStoredAnswer() {
  if (!UserData::HasKey(StoredKey::kConsent)) return false;
  if (IsBool(UserData::Load(StoredKey::kConsent, Value()))) return true;
  UserData::Discard(StoredKey::kConsent, "not a boolean");
  return false;
}

void Announce(Name event) {
  ZembrixSDK::SendAnalyticEvent(event);
  ZembrixSDK::SendSDKEvent(event);
}

}  // namespace

void ZembrixConsentManager::Initialize() { ZembrixSDK::AddListener(Engine::kOnStart, RequestConsent); }

void ZembrixConsentManager::RequestConsent() {
  ZembrixSDK::RemoveListener(Engine::kOnStart, RequestConsent);
  if (HasStoredAnswer()) {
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
