#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/preferences.h"

namespace Managers::Data {

using engine::SaturatedSum;

/// A number, flag or enumerator in the engine's key-value store, which is its only copy. Flags are stored as 1 or 0.
/// An `int` is an amount, a count or an index: no play makes one negative, so a stored negative one is damaged. It is
/// logged, reads as the fallback, and leaves the file at the next write.
template <class T>
class Stored {
 public:
  /// `key` must be a literal.
  constexpr explicit Stored(std::string_view key, T fallback = T()) : _key(key), _fallback(fallback) {}

  T Get() const {
    if constexpr (std::is_floating_point_v<T>) {
      return engine::Preferences::GetFloat(_key, _fallback);
    } else {
      const int stored = engine::Preferences::GetInt(_key, static_cast<int>(_fallback));
      if constexpr (std::is_same_v<T, int>) {
        if (stored < 0) return Discard(stored);
      }
      return static_cast<T>(stored);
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
  T Discard(int stored) const requires std::is_same_v<T, int> {
    engine::Log::Error("The saved {} is damaged ({} is not an amount or a count); it reads as {}", _key, stored,
                       _fallback);
    engine::Preferences::Delete(_key);
    return _fallback;
  }

  std::string_view _key;
  T _fallback;
};

}  // namespace Managers::Data
