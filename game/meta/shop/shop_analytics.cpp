/*
 * Builds and sends two analytics events for one shop action, its own and a funnel one with the
 * details packed into strings, both started from the same level entry.
 */
#include "game/meta/shop/shop_analytics.h"

#include <fmt/core.h>

#include "game/core/level_manager.h"
#include "sdk/core/zembrix_sdk.h"

namespace ShopMeta {

using Managers::LevelManager;

namespace {

constexpr auto kFunnel = "UI_Button_Meta_Funnel";

sdk::Dictionary LevelOpening() {
  const LevelManager::SessionData& session = LevelManager::Session();
  return {{"LevelIndex_LevelTag",
           fmt::format("{} {}", session.CurrentLevelIndex() + 1, LevelName(session.CurrentLevelID()))}};
}

}  // namespace

int SessionMoney(bool isHeaven) {
  return isHeaven ? LevelManager::Session().Score() : LevelManager::Session().SecondaryScore();
}

void SendShopActionPair(std::string_view action, bool isHeaven, const std::string& itemNo, sdk::Dictionary more) {
  const int heaven = isHeaven ? 1 : 0;
  sdk::Dictionary event = LevelOpening();
  event["IsHeaven"] = heaven;
  // These go in last, so an entry of `more` named IsHeaven would replace the value set above.
  for (auto& [name, value] : more) event[name] = std::move(value);
  sdk::ZembrixSDK::SendAnalyticEvent(action, std::move(event));

  sdk::Dictionary funnel = LevelOpening();
  funnel["EventName_IsHeaven"] = fmt::format("{} {}", action, heaven);
  // The money is read at the moment of sending, so it matters whether a caller changes it before
  // or after this call.
  funnel["ItemNo_CurrentMoney"] = fmt::format("{} {}", itemNo, SessionMoney(isHeaven));
  sdk::ZembrixSDK::SendAnalyticEvent(kFunnel, std::move(funnel));
}

}  // namespace ShopMeta
