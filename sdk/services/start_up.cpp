/*
 * Lists the functions that start the services, each paired with the engine's load stage in which
 * it belongs. Early bindings and listeners go into AfterAssembliesLoaded, while
 * ZembrixFirebase::InitializeApp waits for BeforeSceneLoad, so that its events find their
 * listeners in place. The function only builds and returns the list; calling the hooks is left to
 * whoever receives it.
 */
#include "sdk/services/start_up.h"

#include "sdk/services/ads/zembrix_iron_source.h"
#include "sdk/services/analytics/in_game_analytics_provider.h"
#include "sdk/services/analytics/zembrix_analytics.h"
#include "sdk/services/analytics/zembrix_firebase.h"
#include "sdk/services/analytics/zembrix_g_analytics.h"
#include "sdk/services/attribution/zembrix_adjust.h"
#include "sdk/services/attribution/zembrix_app_tracking.h"
#include "sdk/services/attribution/zembrix_roas_goal_tracking.h"
#include "sdk/services/consent/zembrix_consent_manager.h"
#include "sdk/services/remote_config/zembrix_remote_config.h"
#include "sdk/services/telemetry/zembrix_level_tracking.h"
#include "sdk/services/telemetry/zembrix_quality_tracking.h"
#include "sdk/services/zembrix_location.h"

namespace com::zembrix::sdk {

std::vector<engine::StartupHook> ServiceStartupHooks() {
  using enum engine::LoadStage;
  // ZembrixQualityTracking heads each stage, so that its stamp precedes the other services' work
  // when the hooks run in list order. BindRemoteConfigEarly must run before InitializeApp, since
  // it would otherwise replace the real getters with functions that return the fallback.
  // ZembrixRemoteConfig::Initialize must also come earlier, or it could miss the events that
  // InitializeApp sets off.
  return {
      {SubsystemRegistration, ZembrixQualityTracking::OnSubSystemRegistration},

      {AfterAssembliesLoaded, ZembrixQualityTracking::OnAfterAssembliesLoaded},
      {AfterAssembliesLoaded, InGameAnalyticsProvider::Initialize},
      {AfterAssembliesLoaded, ZembrixAnalytics::InitOnAssemblyLoad},
      {AfterAssembliesLoaded, ZembrixFirebase::BindAnalyticsEarly},
      {AfterAssembliesLoaded, ZembrixFirebase::BindRemoteConfigEarly},
      {AfterAssembliesLoaded, ZembrixFirebase::BindFireStoreEarly},
      {AfterAssembliesLoaded, ZembrixRemoteConfig::Initialize},
      {AfterAssembliesLoaded, ZembrixLocation::EarlyBind},
      {AfterAssembliesLoaded, ZembrixConsentManager::Initialize},
      {AfterAssembliesLoaded, ZembrixIronSource::EarlyBinder},
      {AfterAssembliesLoaded, ZembrixAdjust::Initialize},
      {AfterAssembliesLoaded, ZembrixAppTracking::InitGAnalyticsTracking},
      {AfterAssembliesLoaded, ZembrixAppTracking::InitializeFacebookILRD},
      {AfterAssembliesLoaded, ZembrixLevelTracking::InitializeOnStart},

      {BeforeSplashScreen, ZembrixQualityTracking::OnBeforeSplashScreen},

      {BeforeSceneLoad, ZembrixQualityTracking::OnBeforeSceneLoad},
      {BeforeSceneLoad, ZembrixAnalytics::Init},
      {BeforeSceneLoad, ZembrixGAnalytics::Initialize},
      {BeforeSceneLoad, ZembrixAppTracking::Init},
      {BeforeSceneLoad, ZembrixRoasGoalTracking::Initialize},
      {BeforeSceneLoad, ZembrixFirebase::InitializeApp},
      {BeforeSceneLoad, ZembrixIronSource::Init},

      {AfterSceneLoad, ZembrixQualityTracking::OnAfterSceneLoad},
  };
}

}  // namespace com::zembrix::sdk
