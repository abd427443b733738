/*
 * Puts the SDK's prefix on each line and hands it to the engine's log. The unlabelled LogError
 * writes at error level; the rest, including values serialized to JSON, goes out as information.
 */
#include "sdk/core/sdk_log.h"

#include "engine/core/log.h"
#include "sdk/core/utilities/serializing_utility.h"

namespace com::zembrix::sdk {

void SdkLog::LogError(std::string_view message) { engine::Log::Error("[ZembrixSDK] -> {}", message); }

void SdkLog::LogError(std::string_view label, std::string_view message) {
  engine::Log::Info("[ZembrixSDK] - [{}] -> {}", label, message);
}

void SdkLog::Inform(std::string_view message) { engine::Log::Info("[ZembrixSDK] -> {}", message); }

void SdkLog::InformAsJson(std::string_view label, const Value& object) {
  Inform(fmt::format("{} :\n {}", label, utilities::SerializingUtility::ToJson(object)));
}

}  // namespace com::zembrix::sdk
