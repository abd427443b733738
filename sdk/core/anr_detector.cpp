/*
 * Adds a component to a persistent object and, when that component starts, creates and starts the
 * chosen watchdog.
 */
#include "sdk/core/anr_detector.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace com::zembrix::anrdetector {

void ANRDetector::Init() { engine::Scene::AddPersistent("ANRDetector").Add<ANRDetector>(); }

void ANRDetector::UseClient(std::unique_ptr<sdk::WatchdogClient> client) { detector = std::move(client); }

void ANRDetector::OnStart() {
  // A client set earlier through `UseClient` is kept; the local one only fills the gap.
  if (!detector) UseClient(std::make_unique<sdk::LocalWatchdogClient>());
  detector->Create();
  detector->Start();
  engine::Log::Info("ANRDetector created!");
}

}  // namespace com::zembrix::anrdetector
