#pragma once

#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/ease.h"

namespace engine {

/// A value over time, given by keys in rising order of time. It holds its end values outside them.
///
///     Curve pop{{0, 0}, {.3f, 1, Ease::OutBack}, {1, 0, Ease::InQuad}};
template <class T>
class Keyed {
 public:
  struct Key {
    float time;
    T value;
    Ease ease = Ease::Linear;  ///< Of the way from the previous key to this one.
  };

  Keyed() = default;
  Keyed(std::initializer_list<Key> keys) : _keys(keys) {}
  explicit Keyed(std::vector<Key> keys) : _keys(std::move(keys)) {}

  bool IsEmpty() const { return _keys.empty(); }

  T operator()(float time) const {
    if (_keys.empty()) return T();
    if (time < _keys.front().time) return _keys.front().value;
    for (size_t i = 1; i < _keys.size(); ++i) {
      const Key& from = _keys[i - 1];
      const Key& to = _keys[i];
      if (time >= to.time) continue;
      const float progress = Eased(to.ease, InverseLerp(from.time, to.time, time));
      if constexpr (std::is_same_v<T, Color>) {
        return Lerp(from.value, to.value, progress);
      } else {
        return LerpUnclamped(from.value, to.value, progress);
      }
    }
    return _keys.back().value;
  }

 private:
  std::vector<Key> _keys;
};

using Curve = Keyed<float>;
using Curve3 = Keyed<Vec3>;
using Gradient = Keyed<Color>;

}  // namespace engine
