#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "sdk/core/signature.h"

namespace com::zembrix::sdk {

/// Operations published by key, so that a caller need not know who implements them. A key may be bound once in each
/// of eight shapes (action or function, of zero to three arguments), and a call sees only its own. Main thread only.
///
///     FunctionBinder::Bind(SDKQuery::RemoteConfig::kGetInt, [](const std::string& key, int fallback) { ... });
class FunctionBinder {
 public:
  /// Replaces any earlier binding of that shape. Each parameter is a `Value` or the exact type of its argument.
  template <class Callable>
  static void Bind(std::string_view key, Callable callable) {
    using Signature = detail::Signature<Callable>;
    static_assert(Signature::kArity <= kMostArguments);
    bool isEmpty = false;
    if constexpr (requires { callable.target_type(); } || std::is_pointer_v<Callable>) isEmpty = !callable;
    Operation operation = [callable = std::move(callable)](Arguments arguments) mutable -> Value {
      if constexpr (Signature::kHasResult) {
        return Signature::Call(callable, arguments);
      } else {
        Signature::Call(callable, arguments);
        return {};
      }
    };
    Store(key, {Signature::kHasResult, Signature::kArity}, isEmpty ? nullptr : std::move(operation));
  }

  /// Throws `std::out_of_range` when no action of that shape is bound.
  template <class... Args>
  static void Run(std::string_view key, Args... args) {
    Call(key, false, Box(std::move(args)...));
  }
  /// False, and nothing runs, when no action of that shape is bound.
  template <class... Args>
  static bool SafeRun(std::string_view key, Args... args) {
    return RunIfBound(key, Box(std::move(args)...));
  }
  /// Throws as `Run` does, and as `Value::As` does when the result is not a `T`.
  template <class T, class... Args>
  static T Get(std::string_view key, Args... args) {
    return Call(key, true, Box(std::move(args)...)).template As<T>();
  }

  /// Looks at actions without arguments and at functions of up to two.
  static bool ContainsKey(std::string_view key);

 private:
  static constexpr size_t kMostArguments = 3;
  using Arguments = std::span<const Value>;
  using Operation = std::function<Value(Arguments)>;
  struct Shape {
    bool hasResult;
    size_t arity;
  };
  struct Table;

  template <class... Args>
  static std::array<Value, sizeof...(Args)> Box(Args... args) {
    static_assert(sizeof...(Args) <= kMostArguments);
    return {Value(std::move(args))...};
  }

  static Table& TableOf(Shape shape);
  static void Store(std::string_view key, Shape shape, Operation operation);
  static Value Call(std::string_view key, bool hasResult, Arguments arguments);
  static bool RunIfBound(std::string_view key, Arguments arguments);
};

}  // namespace com::zembrix::sdk
