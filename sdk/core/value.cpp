#include "sdk/core/value.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "engine/core/color.h"
#include "engine/core/json_text.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "sdk/core/utilities/serializing_utility.h"

namespace com::zembrix::sdk {
namespace {

using Json = nlohmann::ordered_json;

std::string NameOf(const std::type_info& type) {
  if (type == typeid(std::string)) return "text";
  // The demangler allocates with `malloc`, hence `free`; it gives null on failure, and the raw
  // name serves then.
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

/// Builds a `Value` as the parser reads, keeping the open arrays and objects on a stack of its own.
class JsonReader : public nlohmann::json_sax<Json> {
 public:
  Value Result() { return std::move(_result); }

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  // A number past the `int64_t` range, such as 9223372036854775808, is kept as a `double` instead
  // of failing the parse.
  bool number_unsigned(uint64_t value) override {
    return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }  // not in JSON text
  bool start_object(size_t) override { return Open(true); }
  bool key(std::string& key) override {
    // Kept with its own object, so it is still there when a nested value closes and is added under
    // it.
    _open.back().key = std::move(key);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Container {
    bool isObject;
    List items;
    Dictionary members;
    std::unordered_map<std::string, size_t> places;  // so that a member is found without a search
    std::string key;
  };

  bool Open(bool isObject) {
    if (std::ssize(_open) >= Value::kMostNesting) return false;
    _open.push_back({.isObject = isObject});
    return true;
  }

  bool Close() {
    Container closed = std::move(_open.back());
    // Popped before `Add`, which puts the value into whatever is then on top: the parent.
    _open.pop_back();
    return closed.isObject ? Add(std::move(closed.members)) : Add(std::move(closed.items));
  }

  // A value belongs to the innermost open container, or is the result when none is open. In
  // {"a":1,"b":2,"a":3} the last member finds place 0 taken and overwrites it, so the order stays
  // a, b and a is 3.
  bool Add(Value value) {
    if (_open.empty()) {
      _result = std::move(value);
    } else if (Container& open = _open.back(); !open.isObject) {
      open.items.push_back(std::move(value));
    } else if (const auto [place, isNew] = open.places.try_emplace(open.key, open.members.size()); isNew) {
      open.members.AppendNew(std::move(open.key), std::move(value));
    } else {
      (open.members.begin() + static_cast<ptrdiff_t>(place->second))->second = std::move(value);
    }
    return true;
  }

  std::vector<Container> _open;
  Value _result;
};

/// Gives `use` the content if it is one of `Types`.
template <class... Types>
bool Visit(const Value& value, auto use) {
  // Stops at the first type that matches; with none, `use` is not called and the result is false.
  return ((value.Is<Types>() && (use(value.As<Types>()), true)) || ...);
}

}  // namespace

bool Value::IsNumber() const { return Is<int>() || Is<int64_t>() || Is<float>() || Is<double>(); }

bool Value::ToBool() const {
  // Numbers and null go by being zero or not, but a text must spell a word: "1" throws.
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
  // Read directly, since a `double` would turn 9007199254740993 into 9007199254740992.
  if (Is<int64_t>()) return As<int64_t>();
  if (Is<std::string>()) return Parse<int64_t>(As<std::string>());
  const double rounded = std::nearbyint(ToDouble());
  // Written as a negation so that NaN, which fails every ordered comparison, is refused too; 2^63
  // is the first `double` above the range.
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
  // UTC times and types without a JSON form come as JSON strings, and are returned without the
  // quotes.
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
    // Recurses once for each level of nesting, unlike the reader.
    for (const Value& item : As<List>()) json.push_back(item.ToJson());
    return json;
  }
  if (Is<Dictionary>()) {
    // Its keys are unique already, and the JSON object's own insertion would look each one up.
    json = Json::object();
    auto& members = json.get_ref<Json::object_t&>();
    for (const auto& [key, item] : As<Dictionary>()) members.emplace_back(key, item.ToJson());
    return json;
  }
  return NameOf(_content.type());
}

std::optional<Value> Value::FromJson(std::string_view text) {
  if (!engine::MayBeJson(text)) return std::nullopt;
  JsonReader reader;
  // False for a syntax error, for text after the value, and when a callback refuses, as it does
  // when the nesting is too deep.
  if (!Json::sax_parse(text, &reader)) return std::nullopt;
  return reader.Result();
}

bool Value::Equals(const Value& other) const {
  // The type counts first: an `int` 3 differs from the `int64_t` 3 that `FromJson` gives, though
  // both print as 3.
  return _content.type() == other._content.type() && ToJson() == other.ToJson();
}

void Value::ThrowMismatch(const std::type_info& wanted) const {
  // The null error derives from `InvalidCastError`, so one handler, as in `UserData::Load`,
  // catches both.
  if (IsNull()) throw NullValueError(fmt::format("Cannot read null as {}", NameOf(wanted)));
  throw InvalidCastError(fmt::format("Cannot read this {} as {}", NameOf(_content.type()), NameOf(wanted)));
}

}  // namespace com::zembrix::sdk
