/*
 * Adds the running level's number and tag to an analytics event before sending it.
 */
#include "game/screens/screen_analytics.h"

#include "game/core/level_manager.h"
#include "sdk/core/zembrix_sdk.h"

namespace UI {

void SendLevelEvent(std::string_view name, const sdk::Dictionary& more, const char* numberKey) {
  const auto& session = Managers::LevelManager::Session();
  // Index 0 is reported as level 1.
  sdk::Dictionary parameters{{numberKey, session.CurrentLevelIndex() + 1},
                             {"LevelTag", LevelName(session.CurrentLevelID())}};
  // Applied last, so a caller's entry replaces a standard one with the same key.
  for (const auto& [key, value] : more) parameters[key] = value;
  sdk::ZembrixSDK::SendAnalyticEvent(name, std::move(parameters));
}

}  // namespace UI
