#pragma once

#include <string_view>

#include "sdk/core/value.h"

namespace UI {

/// Sends an analytics event with the running level's number, under `numberKey`, its "LevelTag", and then `more`.
void SendLevelEvent(std::string_view name, const sdk::Dictionary& more = {}, const char* numberKey = "LevelIndex");

}  // namespace UI
