#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace engine::gl {

/// Folds plain values, which must have no padding, into a number that differs whenever one of them does.
template <class... Values>
uint64_t Fingerprint(const Values&... values) {
  uint64_t hash = 0;
  const auto fold = [&hash]<class T>(const T& value) {
    std::array<uint64_t, (sizeof(T) + 7) / 8> words{};
    std::memcpy(words.data(), &value, sizeof(T));
    for (const uint64_t word : words) {
      hash = (hash + word + 1) * 0x9E3779B97F4A7C15;
      hash ^= hash >> 29;
    }
  };
  (fold(values), ...);
  return hash;
}

}  // namespace engine::gl
