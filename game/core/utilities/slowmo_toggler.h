#pragma once

#include "engine/core/time.h"
#include "engine/scene/component.h"

/// For scene events to call.
class SlowmoToggler : public engine::Component {
 public:
  void Slowmo(bool slowmo) { engine::Time::SetScale(slowmo ? .25f : 1); }
};
