#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Utilities {

/// Tells listeners that an animation has reached a marked frame.
///
///     clip.Event(.4f, [&detector] { detector.OnAnimEvent("Opened"); });
class AnimEventTriggerDetector : public engine::Component {
 public:
  engine::Event<std::string_view> AnimEventOccured;
  engine::Event<> AnimEventOccuredNonParam;

  void OnAnimEvent(std::string_view eventKey) { AnimEventOccured(eventKey); }
  void OnAnimEventNonParam() { AnimEventOccuredNonParam(); }
};

}  // namespace Utilities
