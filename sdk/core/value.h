#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "sdk/core/ordered_map.h"

namespace com::zembrix::sdk {

/// A value was read as a type that it does not have.
struct InvalidCastError : std::runtime_error {
  using runtime_error::runtime_error;
};
/// A null value was read as something that cannot be empty.
struct NullValueError : InvalidCastError {
  using InvalidCastError::InvalidCastError;
};

/// Null, or a copy of anything: what payloads, registry arguments, analytics parameters and stored data travel as.
/// Every kind of text is kept as a `std::string`.
///
///     const Dictionary parameters{{"level", 3}, {"name", "Tyre"}, {"won", true}};
///     const int level = parameters.at("level").As<int>();
class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  template <class T>
  requires(!std::same_as<T, Value>) Value(T content) {
    if constexpr (std::convertible_to<T, std::string_view> && !std::same_as<T, std::string>) {
      _content = std::string(content);
    } else {
      _content = std::move(content);
    }
  }

  bool IsNull() const { return !_content.has_value(); }
  template <class T>
  bool Is() const {
    return TryAs<T>() != nullptr;
  }
  /// Null unless it holds exactly a `T`.
  template <class T>
  const T* TryAs() const {
    return std::any_cast<T>(&_content);
  }
  /// Throws unless it holds exactly a `T`; but null reads as the empty text and as a null pointer.
  template <class T>
  const T& As() const {
    if constexpr (std::same_as<T, Value>) {
      return *this;
    } else {
      if (const T* content = TryAs<T>()) return *content;
      if constexpr (std::same_as<T, std::string> || std::is_pointer_v<T>) {
        static const T empty{};
        if (IsNull()) return empty;
      }
      ThrowMismatch(typeid(T));
    }
  }
  /// `As`, with a fallback for null.
  template <class T>
  T Or(T fallback) const {
    return IsNull() ? std::move(fallback) : As<T>();
  }

  /// An `int`, `int64_t`, `float` or `double`.
  bool IsNumber() const;

  // Conversions among bools, numbers and texts. Null is false and 0; a fraction rounds to even; what does not fit or
  // does not parse throws `InvalidCastError`.

  bool ToBool() const;
  int ToInt() const;
  int64_t ToLong() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  double ToDouble() const;
  /// Never throws: "" for null, "True" or "False", the shortest form of a number, JSON for lists and dictionaries.
  std::string ToString() const;

  /// Bools, numbers, texts, colours, UTC times, dictionaries and vectors of values, ints and texts have a JSON form.
  /// Anything else is written as the name of its type.
  nlohmann::ordered_json ToJson() const;
  /// Arrays and objects may nest this deep. A file is damaged long before its values nest a few hundred deep.
  static constexpr int kMostNesting = 256;
  /// Whole numbers become `int64_t`, others `double`, arrays `List` and objects `Dictionary`, whose members keep their
  /// order; of a repeated member the last counts. Nothing when the text is not JSON or nests deeper than
  /// `kMostNesting`. Linear in the text's length, and without recursion, so that no text can exhaust the stack.
  static std::optional<Value> FromJson(std::string_view text);

  /// The same type and the same JSON form.
  bool Equals(const Value& other) const;
  friend bool operator==(const std::same_as<Value> auto& a, const Value& b) { return a.Equals(b); }

 private:
  [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

  std::any _content;
};

using List = std::vector<Value>;
using Dictionary = OrderedMap<std::string, Value>;

}  // namespace com::zembrix::sdk

namespace sdk = com::zembrix::sdk;
