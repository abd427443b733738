#pragma once

#include <bit>
#include <unordered_map>

#include "engine/core/ref.h"

namespace engine::gl {

/// What the renderer keeps about components that know nothing of it, for as long as they live.
template <class Value>
class SideTable {
 public:
  /// Made by default when first asked for. Stays where it is until its owner has died.
  Value& operator[](const Tracked& owner) { return _entries[owner.GetLifeline()]; }

  void DropDead() {
    std::erase_if(_entries, [](const auto& entry) { return !entry.first.IsAlive(); });
  }

 private:
  struct Hash {
    size_t operator()(Lifeline lifeline) const { return std::hash<uint64_t>()(std::bit_cast<uint64_t>(lifeline)); }
  };

  std::unordered_map<Lifeline, Value, Hash> _entries;
};

}  // namespace engine::gl
