#pragma once

#include <algorithm>
#include <array>

#include "engine/scene/layers.h"

namespace engine {

/// Which layers touch: those that are allowed to and that nothing is holding apart.
class LayerMatrix {
 public:
  LayerMask TouchedBy(int layer) const { return ~_apart[layer]; }

  void Allow(int a, int b, bool collide) {
    Rule(a, b).isForbidden = !collide;
    Update(a, b);
  }
  /// Counts, since the next level may be running before the last has gone.
  void HoldApart(int a, int b, int holds) {
    Rule(a, b).holds += holds;
    Update(a, b);
  }

 private:
  struct PairRule {
    bool isForbidden = false;
    int holds = 0;
  };

  PairRule& Rule(int a, int b) { return _rules.at(std::min(a, b)).at(std::max(a, b)); }

  void Update(int a, int b) {
    const bool isApart = Rule(a, b).isForbidden || Rule(a, b).holds > 0;
    _apart[a] = isApart ? _apart[a] | MaskOf(b) : _apart[a] & ~MaskOf(b);
    _apart[b] = isApart ? _apart[b] | MaskOf(a) : _apart[b] & ~MaskOf(a);
  }

  std::array<std::array<PairRule, kLayerCount>, kLayerCount> _rules{};
  std::array<LayerMask, kLayerCount> _apart{};
};

}  // namespace engine
