/*
 * Turns values into JSON text and back through `Value`, and logs a record's fields in debug
 * builds.
 */
#include "sdk/core/utilities/serializing_utility.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "sdk/core/sdk_log.h"

namespace com::zembrix::sdk::utilities {

using Json = nlohmann::ordered_json;

std::string SerializingUtility::ToJson(const Value& object) {
  // The library's default handler would throw on malformed UTF-8; `Value::ToString`, which ends
  // here for lists and dictionaries, must not throw.
  return object.ToJson().dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> SerializingUtility::FromJson(std::string_view text) { return Value::FromJson(text); }

void ReflectionUtilities::LogFields(const Dictionary& fields, std::string_view typeName) {
  if (!kDebugLog) return;
  std::string text = fmt::format("\n+{} :\n", typeName);
  for (const auto& [name, value] : fields) text += fmt::format("|-{} : {} \n", name, value.ToString());
  engine::Log::Info("{}", text);
}

}  // namespace com::zembrix::sdk::utilities
