// The names of the bus's events. One without a note is sent without a payload.
#pragma once

#include <string_view>

namespace com::zembrix::sdk::ZembrixEvent {

using Name = std::string_view;

// ZembrixRuntime sends this once four start-up events have been emitted: the mediation SDK's, the
// remote configuration fetch, the app tracker's and the analytics one. It belongs to no group and
// so has no prefix.
inline constexpr Name kOnSDKReady = "OnSDKReady";

namespace Engine {
// The names below spell this prefix out themselves instead of being built from it, so editing it
// alone renames no event.
inline constexpr Name PREFIX = "Engine_";
// Sent straight from ZembrixRuntime::Initialize, before the runtime's component is added to the
// scene, so it comes ahead of kOnStart.
inline constexpr Name kOnAwake = "Engine_OnAwake";
// Sent when the runtime's component starts, just before the wait for kOnSDKReady is set up.
inline constexpr Name kOnStart = "Engine_OnStart";
// Fired each frame through an invoker that was bound once at start-up, not sent by name like
// kOnStart.
inline constexpr Name kOnUpdate = "Engine_OnUpdate";
// ZembrixSDK::Init hangs the bus's removal of consumed events on this name, so the clean-up stops
// if the event is no longer fired.
inline constexpr Name kOnLateUpdate = "Engine_OnLateUpdate";
inline constexpr Name kOnApplicationResume = "Engine_OnApplicationResume";
// The engine's single focus callback has a flag; the runtime turns it into two plain events.
// OnFocus(true) fires this one and OnFocus(false) the next, so a listener to both changes needs
// both names.
inline constexpr Name kOnApplicationFocusTrue = "Engine_OnApplicationFocusTrue";
inline constexpr Name kOnApplicationFocusFalse = "Engine_OnApplicationFocusFalse";
// Split by flag like the focus pair: OnPause(true) fires this one, OnPause(false) the next.
inline constexpr Name kOnApplicationPauseTrue = "Engine_OnApplicationPauseTrue";
inline constexpr Name kOnApplicationPauseFalse = "Engine_OnApplicationPauseFalse";
inline constexpr Name kOnApplicationQuit = "Engine_OnApplicationQuit";

namespace CoroutineRunner {
// Contains the outer "Engine_" as well, so a text match on the outer prefix also takes in this
// group.
inline constexpr Name PREFIX = "Engine_CoroutineRunner_";
inline constexpr Name kOnReady = "Engine_CoroutineRunner_OnReady";
}  // namespace CoroutineRunner

}  // namespace Engine

namespace BackgroundHandling {
inline constexpr Name PREFIX = "BGHANDLE_";
inline constexpr Name kOnBackground = "BGHANDLE_OnBackground";
inline constexpr Name kOnForeground = "BGHANDLE_OnForeground";
}  // namespace BackgroundHandling

/// Events named "OnAd..." carry a `ZembrixAdInfo`, or a `ZembrixAdError` when they report a failure.
namespace Advertisement {
// The two names that follow do not begin with this text, while the nested groups' prefixes do.
// Matching by prefix therefore finds the groups but not these two.
inline constexpr Name PREFIX = "Mediation";
// One of the four events that the runtime's readiness check waits for.
inline constexpr Name kOnMediationSdkInitializedEvent = "OnMediationSdkInitializedEvent";
inline constexpr Name kImpressionDataReady = "ImpressionDataReady";  ///< `ZembrixAdImpressionData`

namespace Interstitial {
inline constexpr Name PREFIX = "MediationInt_";
inline constexpr Name kOnAdLoadRequested = "MediationInt_OnAdLoadRequested";
inline constexpr Name kOnAdLoadedEvent = "MediationInt_OnAdLoadedEvent";
inline constexpr Name kOnAdLoadFailedEvent = "MediationInt_OnAdLoadFailedEvent";
inline constexpr Name kOnJustBeforeAdStartEvent = "MediationInt_OnJustBeforeAdStartEvent";
inline constexpr Name kOnAdDisplayedEvent = "MediationInt_OnAdDisplayedEvent";
inline constexpr Name kOnAdDisplayFailedEvent = "MediationInt_OnAdDisplayFailedEvent";
inline constexpr Name kOnAdClickedEvent = "MediationInt_OnAdClickedEvent";
inline constexpr Name kOnAdRevenuePaidEvent = "MediationInt_OnAdRevenuePaidEvent";
// The empty text comes from ZembrixSDK when a show request could not be run. A caller waiting for
// the ad to close is then still answered, but a listener must accept both payloads.
inline constexpr Name kOnAdHiddenEvent = "MediationInt_OnAdHiddenEvent";  ///< Or an empty text.
}  // namespace Interstitial

namespace Rewarded {
// The underscore keeps this apart from "MediationRVHandle_": neither prefix begins the other.
inline constexpr Name PREFIX = "MediationRV_";
inline constexpr Name kOnAdLoadRequested = "MediationRV_OnAdLoadRequested";
inline constexpr Name kOnAdLoadedEvent = "MediationRV_OnAdLoadedEvent";
inline constexpr Name kOnAdLoadFailedEvent = "MediationRV_OnAdLoadFailedEvent";
inline constexpr Name kOnJustBeforeAdStartEvent = "MediationRV_OnJustBeforeAdStartEvent";
inline constexpr Name kOnAdDisplayedEvent = "MediationRV_OnAdDisplayedEvent";
inline constexpr Name kOnAdDisplayFailedEvent = "MediationRV_OnAdDisplayFailedEvent";
inline constexpr Name kOnAdClickedEvent = "MediationRV_OnAdClickedEvent";
inline constexpr Name kOnAdRevenuePaidEvent = "MediationRV_OnAdRevenuePaidEvent";
// Tells of the ad itself. The answer to a ZembrixSDK::ShowRewardedAd call is
// RewardHandling::kOnRewardedResulted, which has a payload of its own.
inline constexpr Name kOnAdReceivedRewardEvent = "MediationRV_OnAdReceivedRewardEvent";
inline constexpr Name kOnAdHiddenEvent = "MediationRV_OnAdHiddenEvent";
}  // namespace Rewarded

namespace Banner {
// Banners have no start, displayed or hidden events, unlike the two formats above.
inline constexpr Name PREFIX = "MediationBan_";
inline constexpr Name kOnAdLoadRequested = "MediationBan_OnAdLoadRequested";
inline constexpr Name kOnAdLoadedEvent = "MediationBan_OnAdLoadedEvent";
inline constexpr Name kOnAdLoadFailedEvent = "MediationBan_OnAdLoadFailedEvent";  ///< Then again plain.
inline constexpr Name kOnAdClickedEvent = "MediationBan_OnAdClickedEvent";
inline constexpr Name kOnAdRevenuePaidEvent = "MediationBan_OnAdRevenuePaidEvent";
}  // namespace Banner

namespace RewardHandling {
inline constexpr Name PREFIX = "MediationRVHandle_";
// ZembrixSDK::ShowRewardedAd sends this itself, with false, when an ad was reported ready but the
// show call could not be run.
inline constexpr Name kOnRewardedResulted = "MediationRVHandle_OnRewardedResulted";  ///< `RewardedResult`
}  // namespace RewardHandling

}  // namespace Advertisement

namespace IPLocation {
inline constexpr Name PREFIX = "IPLocation_";
// ZembrixSDK::GetCountry with a callback waits for this, then asks the registry for the country
// and takes nothing from the event.
inline constexpr Name kOnObtained = "IPLocation_OnObtained";
}  // namespace IPLocation

namespace AppRating {
inline constexpr Name PREFIX = "AppRating_";
inline constexpr Name kOnRateEvent = "AppRating_OnRateEvent";
}  // namespace AppRating

namespace InternalAnalytics {
inline constexpr Name PREFIX = "InternalAnalytic_";
// Both ZembrixSDK::SendAnalyticEvent and the step events of AdReports travel under this name.
inline constexpr Name kEventOccured = "InternalAnalytic_EventOccured";                ///< `AnalyticsRequest`
// ZembrixSDK::UpdateUserProperty does not send this; it calls a function in the registry.
inline constexpr Name kUserPropertyUpdated = "InternalAnalytic_UserPropertyUpdated";  ///< `UserProperty`

// With an `AnalyticsEvent`.
inline constexpr Name kEventOccuredForAllPlatforms = "InternalAnalytic_EventOccuredForAllPlatforms";
// AdReports sends this for failed loads and failed shows alike; the name inside the payload tells
// them apart, ending in REQ_ERROR or SHOW_ERROR.
inline constexpr Name kOnAdErrorEvent = "InternalAnalytic_OnAdErrorEvent";
/// Followed by the platform's name.
inline constexpr Name kEventOccuredForPlatform = "InternalAnalytic_EventOccuredForPlatform_";

// With a `ZembrixAdInfo`.
inline constexpr Name kOnAdIntStart = "InternalAnalytic_OnAdIntStart";
inline constexpr Name kOnAdRewStart = "InternalAnalytic_OnAdRewStart";
inline constexpr Name kOnAdBannerStart = "InternalAnalytic_OnAdBannerStart";
inline constexpr Name kOnROASUpdateEvent = "InternalAnalytic_OnROASUpdateEvent";

// Plain.
inline constexpr Name kOnAdIntOpp = "InternalAnalytic_OnAdIntOpp";
inline constexpr Name kOnAdRewOPP = "InternalAnalytic_OnAdRewOPP";
inline constexpr Name kOnAdIntGOpp = "InternalAnalytic_OnAdIntGOpp";
inline constexpr Name kOnAdIntMOpp = "InternalAnalytic_OnAdIntMOpp";
inline constexpr Name kOnAdStatusEvent = "InternalAnalytic_OnAdStatusEvent";
}  // namespace InternalAnalytics

namespace AppTracking {
inline constexpr Name PREFIX = "AppTracking_";
inline constexpr Name kATTResulted = "AppTracking_ATTResulted";
}  // namespace AppTracking

namespace InternalAppTracking {
inline constexpr Name PREFIX = "InternalAppTracking_";
// One of the four events awaited before kOnSDKReady.
inline constexpr Name kAppTrackerInitialized = "InternalAppTracking_AppTrackerInitialized";
// Shares its constant's name with AppTracking::kATTResulted but is a different event, because the
// prefixes differ. Qualify the name when subscribing, as a listener to one does not hear the
// other.
inline constexpr Name kATTResulted = "InternalAppTracking_ATTResulted";
/// With an `AppTrackingRequest`.
inline constexpr Name kAppTrackerCustomEvent = "InternalAppTracking_AppTrackerCustomEvent";
/// With an `IAPTrackingRequest`.
inline constexpr Name kAppTrackerIAPEvent = "InternalAppTracking_AppTrackerIAPEvent";
}  // namespace InternalAppTracking

namespace Analytics {
inline constexpr Name PREFIX = "Analytics_";
// The text does not follow the constant's name. This is the analytics event among the four awaited
// before kOnSDKReady; the Firebase ones below are not checked there.
inline constexpr Name kInitialized = "Analytics_ANALYTICS_INITIALIZED";
}  // namespace Analytics

namespace RemoteConfig {
inline constexpr Name PREFIX = "RConf_";
inline constexpr Name kFetchingStarted = "RConf_FetchingStarted";
// The readiness check asks whether this name was emitted and does not read the success, so a fetch
// that reports failure counts as well.
inline constexpr Name kFetchingCompleted = "RConf_FetchingCompleted";  ///< With its success, then again plain.
}  // namespace RemoteConfig

namespace QualityTracking {
inline constexpr Name PREFIX = "QT_";
inline constexpr Name kAppReadyToInteract = "QT_AppReadyToInteract";
}  // namespace QualityTracking

namespace LevelTracking {
inline constexpr Name PREFIX = "LT_";
inline constexpr Name kBeginTracking = "LT_BeginTracking";
inline constexpr Name kEndTracking = "LT_EndTracking";
inline constexpr Name kFirstTouch = "LT_FirstTouch";
}  // namespace LevelTracking

namespace Consent {
inline constexpr Name PREFIX = "CONSENT_";
// ZembrixSDK::DoConsentRequiringAction depends on this event, and runs at once for callers that
// come after it.
inline constexpr Name kAccepted = "CONSENT_ACCEPTED";
inline constexpr Name kShown = "CONSENT_SHOWN";
inline constexpr Name kPrivacyPolicyOpen = "CONSENT_PP_OPEN";
// Has no prefix, and does not release the actions that wait for consent: those listen to
// kAccepted.
inline constexpr Name kUserConsented = "UserConsented";
inline constexpr Name kUserDidNotConsent = "UserDidNotConsent";
}  // namespace Consent

namespace ThirdParties {
namespace Firebase {
inline constexpr Name PREFIX = "FBase_";
inline constexpr Name kInitialized = "FBase_Initialized";
inline constexpr Name kInitializationError = "FBase_InitializationError";
inline constexpr Name kAnalyticsInitialized = "FBase_AnalyticsInitialized";
inline constexpr Name kRemoteConfigInitializationStarted = "FBase_RemoteConfigInitializationStarted";
inline constexpr Name kRemoteConfigInitialized = "FBase_RemoteConfigInitialized";  ///< With its success.
}  // namespace Firebase

namespace GameAnalytics {
inline constexpr Name PREFIX = "GAMEA_";
inline constexpr Name kInitializeCalled = "GAMEA_InitializeCalled";
// The Firebase group has a constant of the same name with another text. Neither is part of the
// readiness check, which uses RemoteConfig::kFetchingCompleted.
inline constexpr Name kRemoteConfigInitialized = "GAMEA_RemoteConfigInitialized";  ///< With its success.
}  // namespace GameAnalytics

}  // namespace ThirdParties

}  // namespace com::zembrix::sdk::ZembrixEvent
