#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "sdk/clients/watchdog_client.h"

namespace com::zembrix::anrdetector {

/// Starts the platform's application-not-responding watchdog before the first frame.
class ANRDetector : public engine::Component {
 public:
  /// Start-up hook, before the first scene loads.
  static void Init();
  /// Call it before start-up to use a watchdog other than the local one.
  static void UseClient(std::unique_ptr<sdk::WatchdogClient> client);

 private:
  void OnStart() override;

  static inline std::unique_ptr<sdk::WatchdogClient> detector;
};

}  // namespace com::zembrix::anrdetector
