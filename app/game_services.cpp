/*
 * Connects the game to the SDK at start-up: analytics gets callbacks about the player's level, and
 * the local ad client gets a HouseAdView to show its ads with. The level callbacks look up the
 * session anew at each call.
 */
#include "app/game_services.h"

#include "app/ads/house_ad_view.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/core/level_manager.h"
#include "sdk/clients/local/local_clients.h"
#include "sdk/services/analytics/in_game_analytics_provider.h"

namespace app {

using namespace engine;
using Managers::LevelManager;

namespace {

// Counts from 1: the session's index 0 is reported as 1. Without a session there is no number.
std::optional<int> GetCurrentLevelIndex() {
  if (!LevelManager::HasSession()) return std::nullopt;
  return LevelManager::Session().CurrentLevelIndex() + 1;
}

std::optional<std::string> GetCurrentLevelTag() {
  if (!LevelManager::HasSession()) return std::nullopt;
  return LevelName(LevelManager::Session().CurrentLevelID());
}

std::optional<sdk::Dictionary> GetAdditionalAnalytics() {
  Log::Warning("GetAdditionalAnalytics is NOT IMPLEMENTED!");
  return std::nullopt;
}

}  // namespace

void ConnectServices() {
  sdk::InGameAnalyticsProvider::SetGameHooks({GetCurrentLevelIndex, GetCurrentLevelTag, GetAdditionalAnalytics});
  // On a persistent object, so the presenter outlasts a change of scene.
  sdk::clients::Local().ads.SetPresenter(Scene::AddPersistent("HouseAds").Add<HouseAdView>());
}

}  // namespace app
