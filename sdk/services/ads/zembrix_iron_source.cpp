/*
 * Brings the ad client up in stages and exposes it through the function registry. EarlyBinder
 * fills the registry with placeholders, Init waits for the tracking result and then adds the
 * component to a persistent object, and OnCreate configures and initialises the client. When the
 * client reports back, OnSdkInitialized starts the loads, sets up the pipelines and replaces the
 * placeholders with working functions. That order matters: a function bound before the pipelines
 * are set up would evaluate them without their conditions.
 */
#include "sdk/services/ads/zembrix_iron_source.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "sdk/clients/clients.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/ads/ad_user_id.h"
#include "sdk/services/ads/zembrix_iron_source_adapter.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk {

using namespace engine;
using namespace ZembrixEvent;
using enum SDKConfigKeys;
using Query = SDKQuery::Mediation;

namespace {

/// Tells each ad network that the game is not made for children.
constexpr std::pair<std::string_view, std::string_view> kAudienceMetaData[] = {
    {"EngineAds_coppa", "false"},
    {"Vungle_coppa", "false"},
    {"Pangle_COPPA", "0"},
    {"Meta_Mixed_Audience", "false"},
    {"InMobi_AgeRestricted", "false"},
    {"AdMob_TFCD", "false"},
    {"AdMob_TFUA", "false"},
    {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_T"},
    {"AppLovin_AgeRestrictedUser", "false"}};

// Logs the premature call and returns false, so a placeholder for a yes-or-no query can return it
// directly.
bool TooEarly(std::string_view operation) {
  Log::Error("Called Before SDK Initialization : {}", operation);
  return false;
}

// The ad client and the ad quality client must hold the same answer, so both are set together.
void SetConsent(bool hasConsent) {
  clients::Installed().ads->SetConsent(hasConsent);
  clients::Installed().adQuality->SetConsent(hasConsent);
}

}  // namespace

clients::AdClient& ZembrixIronSource::Client() { return *clients::Installed().ads; }

std::string ZembrixIronSource::IronSrcAppKey() {
  return SDKConfig::GetConfigSafe(STR_IRON_SRC_APP_KEY_ANDROID).ToString();
}

void ZembrixIronSource::EarlyBinder() {
  FunctionBinder::Bind(Query::kShowRewardedAd,
                       [](const std::string& placement) { TooEarly("ShowRewardedAd : " + placement); });
  FunctionBinder::Bind(Query::kShowBannerField, [] { TooEarly("ShowBanner"); });
  FunctionBinder::Bind(Query::kHideBannerField, [] { TooEarly("HideBanner"); });
  // False here means that no gap is known yet, not that an interstitial could be shown.
  FunctionBinder::Bind(Query::kIsInterstitialAdInGap, [] { return TooEarly("IsInterstitialInGap"); });
  FunctionBinder::Bind(Query::kIsInterstitialAdReady, [] { return TooEarly("IsInterstitialAdReady"); });
  FunctionBinder::Bind(Query::kIsRewardedAdReady, [] { return TooEarly("IsRewardedAdReady"); });

  // The functions from here on touch only static flags until the client is ready. They therefore
  // work from the start and are not bound again later.
  FunctionBinder::Bind(Query::kDisableInterstitialAds, DisableInterstitial);
  FunctionBinder::Bind(Query::kEnableInterstitialAds, EnableInterstitial);
  FunctionBinder::Bind(Query::kAreInterstitialAdsDisabled, [] { return !_isInterstitialEnabled; });
  FunctionBinder::Bind(Query::kDisableBannerAds, DisableBanner);
  FunctionBinder::Bind(Query::kEnableBannerAds, EnableBanner);
  FunctionBinder::Bind(Query::kAreBannerAdsDisabled, [] { return !_isBannerEnabled; });
  // The start point of the time that OnSdkInitialized reports.
  _earlyBindingTime = Time::RealNow();
}

void ZembrixIronSource::Init() {
  // The reference height for scaling the banner; later resolutions are compared with this one.
  _screenResolutionHeight = static_cast<float>(Screen::PixelSize().y);
  // Both heights are -1 until the banner's strip has been visible once.
  FunctionBinder::Bind(Query::kGetBannerHeight,
                       [](bool scaled) { return scaled ? _bannerHeight : _bannerNoScaledHeight; });
  // The component, and with it the client's initialisation, waits for the tracking result, whether
  // that has already come or is still to come.
  ZembrixSDK::DoIfOrWhenOccured(InternalAppTracking::kATTResulted,
                                [] { Scene::AddPersistent("ZembrixIronSource").Add<ZembrixIronSource>(); });
}

void ZembrixIronSource::OnCreate() {
  clients::AdClient& client = Client();
  // Restored before the listeners are added, so that stored details cannot overwrite those of a
  // newly reported load.
  RestoreLastLoadedRewarded();
  ListenToRewarded();
  ListenToInterstitials();
  ListenToBanner();
  // All listeners are in place before Initialize is called below, so no early event is missed.
  client.Initialized.Add(this, &ZembrixIronSource::OnSdkInitialized);
  client.ImpressionReady.Add(this, &ZembrixIronSource::OnImpressionDataReadyEvent);

  if (UserData::Load(StoredKey::kAdTestSuite, false)) client.SetMetaData("is_test_suite", "enable");
  client.SetMetaData("is_child_directed", "false");
  _intShowGap = SDKConfig::GetConfig<int>(INT_INTERSTITIAL_SHOW_GAP);
  // Falls back to the ordinary gap, which therefore has to be read first.
  _intShowGapAfterRewarded = SDKConfig::GetConfigSafe(INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, _intShowGap);
  const auto requestGaps = SDKConfig::GetConfig<std::vector<int>>(ARRAY_INT_AD_REQUEST_GAPS);
  // The three formats share the list of waits, but each retry keeps its own position in it.
  _bannerRetry.SetUp(requestGaps, [this] { LoadBanner(); });
  _interstitialRetry.SetUp(requestGaps, [this] { LoadInterstitial(); });
  _rewardedRetry.SetUp(requestGaps, [this] { LoadRewarded(); });

  // The same id goes to both clients.
  const std::string userId = LoadOrMakeAdUserId();
  client.SetPausesGame(true);
  client.SetUserId(userId);
  // Consent starts as refused. This has to come before the line below: an acceptance that has
  // already happened would otherwise be overwritten with false.
  SetConsent(false);
  ZembrixSDK::DoIfOrWhenOccured(Consent::kAccepted, this, &ZembrixIronSource::OnConsent);
  clients::Installed().adQuality->Initialize(IronSrcAppKey(), {.userId = userId, .isUserIdSet = true, .logLevel = 1});
  // Comes last, once the user id, consent and metadata have been set.
  client.Initialize(IronSrcAppKey(), {"rewardedvideo", "interstitial", "banner"});
}

void ZembrixIronSource::OnPause(bool isPaused) { Client().OnApplicationPause(isPaused); }

void ZembrixIronSource::OnConsent() {
  // The audience entries are passed on only after consent was accepted, and before the consent
  // itself is.
  for (const auto& [key, value] : kAudienceMetaData) Client().SetMetaData(key, value);
  SetConsent(true);
  Client().SetManualRewardedLoading(true);
}

void ZembrixIronSource::OnSdkInitialized() {
  // Set first, because the static functions and the bound lambdas reach the component through this
  // handle.
  _ready = this;
  // Seconds become whole milliseconds: from 10.25 to 12.5 gives 2250.
  const auto elapsed = static_cast<int64_t>((Time::RealNow() - _earlyBindingTime) * 1000);
  ZembrixSDK::SendAnalyticEvent("AD_MED_SDK_INITIALIZED", {{"elapsedMilliseconds", elapsed}});

  LoadRewarded();
  HideBanner();
  LoadInterstitial();
  // The game may have disabled the banner before the client was ready. EnableBanner then starts it
  // later.
  if (_isBannerEnabled) StartBanner();
  SetUpInterstitials();
  SetUpRewarded();
  BindReadyFunctions();
  // Follows SetUpInterstitials, which starts the gap timer that the fetched values adjust.
  ZembrixSDK::DoIfOrWhenOccured(RemoteConfig::kFetchingCompleted, this, &ZembrixIronSource::OnRCFetchCompleted);
  // Sent last, so that a listener can ask for an ad straight away.
  ZembrixSDK::SendSDKEvent(Advertisement::kOnMediationSdkInitializedEvent);
}

// The registry outlives the scene, so these go through the checked handle.
void ZembrixIronSource::BindReadyFunctions() {
  using Text = const std::string&;
  // These take over from the placeholders; queries without one, such as the gap setters, are bound
  // for the first time here.
  FunctionBinder::Bind(Query::kShowInterstitialAd, [](Text source) { _ready->ShowInterstitial(source); });
  FunctionBinder::Bind(Query::kShowGaplessInterstitialAd, [](Text source) { _ready->ShowGaplessInterstitial(source); });
  FunctionBinder::Bind(Query::kShowRewardedAd, [](Text placement) { _ready->ShowRewarded(placement); });
  FunctionBinder::Bind(Query::kShowBannerField, [] { _ready->ShowBanner(); });
  FunctionBinder::Bind(Query::kHideBannerField, [] { _ready->HideBanner(); });
  // In the gap means that the timer is still running, whether or not an ad is ready.
  FunctionBinder::Bind(Query::kIsInterstitialAdInGap, [] { return !_ready->_interstitialShowGapTimer.IsDone(); });
  FunctionBinder::Bind(Query::kIsInterstitialAdReady, IsInterstitialReady);
  FunctionBinder::Bind(Query::kIsRewardedAdReady, IsRewardedReady);
  FunctionBinder::Bind(Query::kSetInterstitialGapTimerDuration,
                       [](int seconds) { _ready->SetInterstitialGapDuration(seconds); });
  FunctionBinder::Bind(Query::kSetInterstitialAfterRewardedGapDuration,
                       [](int seconds) { _ready->SetInterstitialGapDurationAfterRewarded(seconds); });
  FunctionBinder::Bind(Query::kGetInterstitialGapTimerDuration, [] { return _ready->_intShowGap; });
  FunctionBinder::Bind(Query::kGetInterstitialAfterRewardedGapDuration,
                       [] { return _ready->_intShowGapAfterRewarded; });
}

void ZembrixIronSource::OnImpressionDataReadyEvent(const clients::AdImpression& impression) {
  ZembrixSDK::SendSDKEvent(Advertisement::kImpressionDataReady,
                           ZembrixIronSourceAdapter::ConvertToZembrixAdImpressionData(impression));
}

}  // namespace com::zembrix::sdk
