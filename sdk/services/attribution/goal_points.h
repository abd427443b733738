#pragma once

#include <algorithm>
#include <deque>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/sdk_log.h"

namespace com::zembrix::sdk {

/// A value at which an attribution event is sent, once.
template <class Number>
struct GoalPoint {
  Number value;
  std::string token;
};

/// The goals above `current` in a list "token=value&token=value", lowest first. A malformed list is logged and has
/// none.
template <class Number>
std::deque<GoalPoint<Number>> ReadGoalsAbove(SDKConfigKeys key, double current) {
  std::deque<GoalPoint<Number>> goals;
  try {
    for (const auto& [token, text] : SDKConfig::GetSpecialFormattedConfigSafe(key)) {
      const Number value = engine::ParseNumber<Number>(text).value();
      if (current < value) goals.push_back({value, token});
    }
  } catch (const std::exception&) {
    SdkLog::LogErrorFormat("{} is not a list of goals", engine::EnumName(key));
    return {};
  }
  std::ranges::stable_sort(goals, {}, &GoalPoint<Number>::value);
  return goals;
}

}  // namespace com::zembrix::sdk
