// Console commands without reflection: a static member becomes a command through one declaration beside it, which
// records its label and group and, from the member's signature, the types, names and defaults that the commands panel
// needs to build its editors.
//
//     void Tools::SetLives(int lives) { ... }
//     const Bound kSetLives{kModule, Method<&Tools::SetLives>("Set Lives", "CHEATS", {{"lives", 3}})};
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/enum_names.h"

namespace com::Zembrix::InGameConsole {

/// The kinds of value that get an editor; `Other` gets none.
enum class ValueKind { Bool, Int32, UInt32, Int64, UInt64, Float, Double, Text, Enumeration, Other };

/// A value handed to or read from a bound member. An enumeration travels as its value; `monostate` is absent.
using BoundValue = std::variant<std::monostate, bool, int32_t, uint32_t, int64_t, uint64_t, float, double, std::string>;

struct ValueType {
  ValueKind kind = ValueKind::Other;
  /// Of an enumeration, in rising order of value.
  std::vector<std::pair<std::string, int64_t>> enumerators;

  bool IsNumber() const { return kind >= ValueKind::Int32 && kind <= ValueKind::Double; }
};

/// Text that does not parse as the number asked for, or a number out of its type's range.
struct FormatError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// "True" or "False", numbers in their shortest form, an enumerator's name, texts as they are; "null" for absent.
std::string DescribeValue(const BoundValue& value, const ValueType& type);
/// `text` as a value of `type`. Integers take an optional sign and digits; reals take "." or "," as the decimal
/// separator. Throws `FormatError`. Not for `Other`.
BoundValue ParseValue(std::string_view text, const ValueType& type);

template <class T>
constexpr ValueKind KindOf() {
  using enum ValueKind;
  if constexpr (std::is_same_v<T, bool>)
    return Bool;
  else if constexpr (std::is_same_v<T, int32_t>)
    return Int32;
  else if constexpr (std::is_same_v<T, uint32_t>)
    return UInt32;
  else if constexpr (std::is_same_v<T, int64_t>)
    return Int64;
  else if constexpr (std::is_same_v<T, uint64_t>)
    return UInt64;
  else if constexpr (std::is_same_v<T, float>)
    return Float;
  else if constexpr (std::is_same_v<T, double>)
    return Double;
  else if constexpr (std::is_same_v<T, std::string>)
    return Text;
  else if constexpr (std::is_enum_v<T>)
    return Enumeration;
  else
    return Other;
}

template <class T>
ValueType TypeOf() {
  ValueType type{KindOf<T>()};
  if constexpr (std::is_enum_v<T>) {
    for (const T value : engine::EnumValues<T>()) {
      type.enumerators.emplace_back(std::string(engine::EnumName(value)), static_cast<int64_t>(value));
    }
  }
  return type;
}

template <class T>
BoundValue ToBound(const T& value) {
  if constexpr (std::is_enum_v<T>)
    return static_cast<int64_t>(value);
  else if constexpr (std::is_constructible_v<BoundValue, T> && KindOf<T>() != ValueKind::Other)
    return value;
  else
    return std::monostate{};
}

/// The type's default for an absent value.
template <class T>
T FromBound(const BoundValue& value) {
  if constexpr (std::is_enum_v<T>) {
    const auto* number = std::get_if<int64_t>(&value);
    return number ? static_cast<T>(*number) : T{};
  } else if constexpr (std::is_default_constructible_v<T> && KindOf<T>() != ValueKind::Other) {
    const auto* held = std::get_if<T>(&value);
    return held ? *held : T{};
  } else {
    return T{};
  }
}

struct Parameter {
  std::string name;  ///< May be empty: then it has no caption.
  ValueType type;
  BoundValue defaultValue;  ///< Absent when none was declared.
};

/// A parameter's name and, if it has one, its declared default.
struct NamedParameter {
  NamedParameter(const char* parameterName) : name(parameterName) {}
  template <class T>
  NamedParameter(const char* parameterName, T value) : name(parameterName), defaultValue(ToBound(value)) {}

  std::string name;
  BoundValue defaultValue;
};

struct MethodMember {
  std::vector<Parameter> parameters;
  /// One value per parameter. The result is dropped.
  std::function<void(std::span<const BoundValue>)> call;
};

struct PropertyMember {
  ValueType type;
  std::function<std::optional<std::string>()> read;  ///< Empty without a read accessor; nothing for an absent value.
  std::function<void(const BoundValue&)> write;      ///< Empty without a write accessor.
  Parameter writeParameter;                          ///< Named "value", with no default.
};

struct FieldMember {
  ValueType type;
  std::function<BoundValue()> read;
  std::function<void(const BoundValue&)> write;
};

using Member = std::variant<FieldMember, MethodMember, PropertyMember>;

/// The four markers.
enum class MarkerKind { Method, Property, AutoCallProperty, Field };

struct Declaration {
  MarkerKind kind;
  std::string label;
  std::string group;
  bool everyFrame = false;  ///< Auto-call only.
  bool onShow = false;      ///< Auto-call only.
  /// Describes the member; it may fail, as reading a marker may.
  std::function<Member()> describe;
};

template <class R, class... Args>
Member DescribeMethod(R (*function)(Args...), const std::vector<NamedParameter>& named) {
  MethodMember method;
  size_t index = 0;
  ((method.parameters.push_back({index < named.size() ? named[index].name : std::string(), TypeOf<std::decay_t<Args>>(),
                                 index < named.size() ? named[index].defaultValue : BoundValue()}),
    ++index),
   ...);
  method.call = [function](std::span<const BoundValue> values) {
    if (values.size() != sizeof...(Args)) throw std::invalid_argument("Wrong number of arguments");
    [&]<size_t... I>(std::index_sequence<I...>) { function(FromBound<std::decay_t<Args>>(values[I])...); }
    (std::index_sequence_for<Args...>());
  };
  return method;
}

/// A static method, with the names and defaults of its leading parameters.
template <auto Function>
Declaration Method(std::string label, std::string group, std::vector<NamedParameter> parameters = {}) {
  return {MarkerKind::Method, std::move(label), std::move(group), false, false, [parameters = std::move(parameters)] {
            return DescribeMethod(Function, parameters);
          }};
}

template <class T>
std::optional<std::string> DescribeRead(const T& value) {
  if constexpr (requires { value.has_value(); }) {
    if (!value.has_value()) return std::nullopt;
    return DescribeRead(*value);
  } else if constexpr (requires { std::string(value); }) {
    return std::string(value);
  } else {
    return DescribeValue(ToBound(value), TypeOf<T>());
  }
}

template <class R, class A>
A ArgumentOf(R (*)(A));

/// `Get` is a static function without arguments, `Set` one with one argument, or `nullptr`.
template <auto Get, auto Set = nullptr>
Member DescribeProperty() {
  PropertyMember property;
  if constexpr (Get != nullptr) {
    using T = std::decay_t<decltype(Get())>;
    property.type = TypeOf<T>();
    property.read = [] { return DescribeRead(Get()); };
  }
  if constexpr (Set != nullptr) {
    using T = std::decay_t<decltype(ArgumentOf(Set))>;
    if constexpr (Get == nullptr) property.type = TypeOf<T>();
    property.writeParameter = {"value", TypeOf<T>(), {}};
    property.write = [](const BoundValue& value) { Set(FromBound<T>(value)); };
  }
  return property;
}

template <auto Get, auto Set = nullptr>
Declaration Property(std::string label, std::string group) {
  return {MarkerKind::Property, std::move(label), std::move(group), false, false, DescribeProperty<Get, Set>};
}

/// A property shown as a value that refreshes itself: every frame while shown, or each time it is shown.
template <auto Get, auto Set = nullptr>
Declaration AutoCallProperty(std::string label, std::string group, bool everyFrame, bool onShow) {
  return {MarkerKind::AutoCallProperty, std::move(label), std::move(group), everyFrame, onShow,
          DescribeProperty<Get, Set>};
}

/// A static variable.
template <auto* Variable>
Declaration Field(std::string label, std::string group) {
  using T = std::remove_cvref_t<decltype(*Variable)>;
  return {MarkerKind::Field, std::move(label), std::move(group), false, false, [] {
            return Member(FieldMember{TypeOf<T>(), [] { return ToBound(*Variable); },
                                      [](const BoundValue& value) { *Variable = FromBound<T>(value); }});
          }};
}

/// Where a declaration's code belongs; the scan visits modules in this order, as the build lists them.
enum class Module { Console, SdkDebugging, Game, Tests };

/// Files a declaration in the process's list when the program starts. Define it at namespace scope in the source
/// that defines the member, and the declarations of one source keep their order.
class Bound {
 public:
  Bound(Module module, Declaration declaration);
};

struct RegisteredDeclaration {
  Module module;
  const Declaration* declaration;
};

/// Every `Bound`, by module and then in the order of definition. Complete once `main` has begun.
std::vector<RegisteredDeclaration> RegisteredDeclarations();

}  // namespace com::Zembrix::InGameConsole
