#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/platform/preferences.h"

namespace Managers::Data {

using engine::SaturatedSum;

/// A number, flag or enumerator in the engine's key-value store, which is its only copy. Flags are stored as 1 or 0.
template <class T>
class Stored {
 public:
  /// `key` must be a literal.
  constexpr explicit Stored(std::string_view key, T fallback = T()) : _key(key), _fallback(fallback) {}

  T Get() const {
    if constexpr (std::is_floating_point_v<T>) {
      return engine::Preferences::GetFloat(_key, _fallback);
    } else {
      return static_cast<T>(engine::Preferences::GetInt(_key, static_cast<int>(_fallback)));
    }
  }

  void Set(T value) const {
    if constexpr (std::is_floating_point_v<T>) {
      engine::Preferences::SetFloat(_key, value);
    } else {
      engine::Preferences::SetInt(_key, static_cast<int>(value));
    }
  }

  void Add(int amount) const requires std::is_same_v<T, int> { Set(SaturatedSum(Get(), amount)); }

 private:
  std::string_view _key;
  T _fallback;
};

}  // namespace Managers::Data
