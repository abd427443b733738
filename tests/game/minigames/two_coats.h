#pragma once

#include "engine/paint/paintable.h"

namespace testing_support {

/// Two coats, one of 1000 texels and one of a single texel, so that a counter over both can be set to any count near
/// a threshold of 1000 or 1.
struct TwoCoats {
  static constexpr int kBroad = 1000;

  engine::Ref<engine::Paintable> broad, speck;

  void Make(engine::Object& parent) {
    broad = parent.AddChild("Broad").Add<engine::Paintable>();
    broad->MapPlanar({40, 25}, {1, 1}, 1);
    speck = parent.AddChild("Speck").Add<engine::Paintable>();
    speck->MapPlanar({1, 1}, {1, 1}, 1);
  }
  /// The count that counters over both read from the next frame on: 1000 for the broad coat, 1 for the speck.
  void Set(bool isBroadOn, bool isSpeckOn) const {
    broad->Fill(isBroadOn ? 1.f : 0.f);
    speck->Fill(isSpeckOn ? 1.f : 0.f);
  }
};

}  // namespace testing_support
