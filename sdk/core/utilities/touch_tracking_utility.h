#pragma once

#include "engine/scene/component.h"

namespace com::zembrix::sdk::utilities::instanced {

/// Reports when the newest touch begins or ends, wherever it is, before any component's frame. Main thread only.
class TouchTrackingUtility : public engine::Component {
 public:
  /// Start-up hook, after the first scene loads.
  static void Initialize();

  /// Each is given the number of touches on the screen.
  static inline engine::Event<int> TouchDownTracked;
  static inline engine::Event<int> TouchUpTracked;

 private:
  void OnCreate() override;
  void Track();
};

}  // namespace com::zembrix::sdk::utilities::instanced
