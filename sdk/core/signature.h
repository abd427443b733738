// Calling ordinary typed functions with untyped values.
#pragma once

#include <functional>
#include <span>
#include <type_traits>
#include <utility>

#include "sdk/core/value.h"

namespace com::zembrix::sdk::detail {

template <class Parameter>
decltype(auto) Unbox(const Value& value) {
  using Bare = std::remove_cvref_t<Parameter>;
  return value.As<std::conditional_t<std::same_as<Bare, std::string_view>, std::string, Bare>>();
}

template <class Result, class... Params>
struct SignatureParts {
  static constexpr size_t kArity = sizeof...(Params);
  static constexpr bool kHasResult = !std::is_void_v<Result>;

  /// Each argument must hold exactly its parameter's type, unless that is `Value`.
  static Result Call(auto& callable, [[maybe_unused]] std::span<const Value> arguments) {
    return [&]<size_t... I>(std::index_sequence<I...>)->Result { return callable(Unbox<Params>(arguments[I])...); }
    (std::index_sequence_for<Params...>());
  }
};

/// Of a function pointer, a method, or a lambda whose parameters have written types.
template <class Callable>
struct Signature : Signature<decltype(&Callable::operator())> {};
template <class Result, class... Params>
struct Signature<Result (*)(Params...)> : SignatureParts<Result, Params...> {};
template <class Result, class Class, class... Params>
struct Signature<Result (Class::*)(Params...)> : SignatureParts<Result, Params...> {};
template <class Result, class Class, class... Params>
struct Signature<Result (Class::*)(Params...) const> : SignatureParts<Result, Params...> {};

}  // namespace com::zembrix::sdk::detail
