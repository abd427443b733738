/*
 * Keeps settings in a map in memory and mirrors them to a JSON file. Reads touch the map alone,
 * and edits raise a change flag that `SaveIfChanged` consumes, so a frame without real changes
 * writes nothing. `Load` replaces the whole map and resets both flags, so it has to come before
 * the first edit. After a wipe the map still works, but nothing is saved until the next `Load`.
 */
#include "engine/platform/preferences.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

std::map<std::string, Value, std::less<>> values;
bool isChanged = false;
bool isWiped = false;

std::filesystem::path File() { return Application::DataFolder() / "preferences.json"; }

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = values.find(key);
  // Asks for the exact type held: a stored 3 read as a float gives the fallback, not 3.0.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
  const auto found = values.find(key);
  // Variants are equal only when type and value both match, so 1.0f over a stored 1 is a change,
  // while setting the same value again costs no save.
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  isChanged = true;
}

std::optional<Value> ToValue(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (!json.is_number()) return std::nullopt;
  const double number = json.get<double>();
  // A whole number beyond the range of int, such as 3000000000, is dropped rather than wrapped or
  // turned into a float.
  if (json.is_number_float()) {
    if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
  } else if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
    return static_cast<int>(number);
  }
  return std::nullopt;
}

}  // namespace

bool Preferences::Has(std::string_view key) { return values.contains(key); }
int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Delete(std::string_view key) { isChanged |= values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  isChanged |= !values.empty();
  values.clear();
}

void Preferences::Wipe() {
  DeleteAll();
  isWiped = true;
  Files::Delete(File());
}

void Preferences::Load() {
  values.clear();
  isChanged = isWiped = false;
  const std::optional<std::string> text = Files::Read(File());
  if (!text) return;
  const Json document = ParseJson(*text);
  if (!document.is_object()) return Files::SetAside(File(), "not a JSON object");
  for (const auto& [key, json] : document.items()) {
    if (std::optional<Value> value = ToValue(json)) {
      values.emplace(key, std::move(*value));
    } else {
      Log::Warning("Ignored the preference \"{}\": neither a text nor a number in range", key);
    }
  }
}

void Preferences::SaveIfChanged() {
  // The exchange comes first, so the flag falls even after a wipe.
  if (!std::exchange(isChanged, false) || isWiped) return;
  Json document = Json::object();
  // A float with a whole value is written with its ".0", so it loads as a float again and not as
  // an int.
  for (const auto& [key, value] : values)
    document[key] = std::visit([](const auto& held) { return Json(held); }, value);
  // Invalid UTF-8 is written as the replacement character; the default handler would throw.
  Files::Save(File(), document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace engine
