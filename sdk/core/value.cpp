#include "sdk/core/value.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "sdk/core/utilities/serializing_utility.h"

namespace com::zembrix::sdk {
namespace {

using Json = nlohmann::ordered_json;

std::string NameOf(const std::type_info& type) {
  if (type == typeid(std::string)) return "text";
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

std::string IsoText(engine::UtcTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm parts{};
  char text[32];
  return {text, std::strftime(text, sizeof text, "%FT%TZ", gmtime_r(&seconds, &parts))};
}

template <class Number>
Number Parse(const std::string& text) {
  if (const auto number = engine::ParseNumber<Number>(text)) return *number;
  throw InvalidCastError("The text is not a number of that kind");
}

/// Gives `use` the content if it is one of `Types`.
template <class... Types>
bool Visit(const Value& value, auto use) {
  return ((value.Is<Types>() && (use(value.As<Types>()), true)) || ...);
}

}  // namespace

bool Value::IsNumber() const { return Is<int>() || Is<int64_t>() || Is<float>() || Is<double>(); }

bool Value::ToBool() const {
  if (!Is<std::string>()) return ToDouble() != 0;
  const std::string text = engine::ToLower(engine::Trim(As<std::string>()));
  if (text != "true" && text != "false") ThrowMismatch(typeid(bool));
  return text == "true";
}

int Value::ToInt() const {
  const int64_t number = ToLong();
  if (!std::in_range<int>(number)) ThrowMismatch(typeid(int));
  return static_cast<int>(number);
}

int64_t Value::ToLong() const {
  if (Is<int64_t>()) return As<int64_t>();
  if (Is<std::string>()) return Parse<int64_t>(As<std::string>());
  const double rounded = std::nearbyint(ToDouble());
  if (!(std::abs(rounded) < 0x1p63)) ThrowMismatch(typeid(int64_t));
  return static_cast<int64_t>(rounded);
}

double Value::ToDouble() const {
  if (Is<std::string>()) return Parse<double>(As<std::string>());
  double number = 0;
  const auto take = [&](auto content) { number = static_cast<double>(content); };
  if (!Visit<bool, int, int64_t, float, double>(*this, take) && !IsNull()) ThrowMismatch(typeid(double));
  return number;
}

std::string Value::ToString() const {
  if (Is<bool>()) return As<bool>() ? "True" : "False";
  std::string text;
  const auto format = [&](const auto& content) { text = fmt::format("{}", content); };
  if (IsNull() || Visit<std::string, int, int64_t, float, double>(*this, format)) return text;
  const Json json = ToJson();
  return json.is_string() ? json.get<std::string>() : utilities::SerializingUtility::ToJson(*this);
}

Json Value::ToJson() const {
  Json json;
  const auto take = [&](const auto& content) { json = content; };
  if (IsNull() || Visit<bool, int, int64_t, size_t, double, std::string>(*this, take) ||
      Visit<std::vector<int>, std::vector<int64_t>, std::vector<float>, std::vector<double>, std::vector<std::string>>(
          *this, take)) {
    return json;
  }
  // By way of its shortest text, or 0.1 would be written as 0.10000000149011612.
  if (Is<float>()) return Parse<double>(ToString());
  if (Is<engine::UtcTime>()) return IsoText(As<engine::UtcTime>());
  if (const auto* color = TryAs<engine::Color>()) {
    return Value(Dictionary{{"r", color->r}, {"g", color->g}, {"b", color->b}, {"a", color->a}}).ToJson();
  }
  if (Is<List>()) {
    json = Json::array();
    for (const Value& item : As<List>()) json.push_back(item.ToJson());
    return json;
  }
  if (Is<Dictionary>()) {
    json = Json::object();
    for (const auto& [key, item] : As<Dictionary>()) json[key] = item.ToJson();
    return json;
  }
  return NameOf(_content.type());
}

Value Value::FromJson(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>())) return json.get<double>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_array()) {
    List list;
    for (const Json& item : json) list.push_back(FromJson(item));
    return list;
  }
  if (json.is_object()) {
    Dictionary dictionary;
    for (const auto& [key, item] : json.items()) dictionary[key] = FromJson(item);
    return dictionary;
  }
  return {};
}

bool Value::Equals(const Value& other) const {
  return _content.type() == other._content.type() && ToJson() == other.ToJson();
}

void Value::ThrowMismatch(const std::type_info& wanted) const {
  if (IsNull()) throw NullValueError(fmt::format("Cannot read null as {}", NameOf(wanted)));
  throw InvalidCastError(fmt::format("Cannot read this {} as {}", NameOf(_content.type()), NameOf(wanted)));
}

}  // namespace com::zembrix::sdk
