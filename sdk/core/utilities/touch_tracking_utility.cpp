/*
 * Adds a component that listens to the engine's touch sampling and passes the last touch's
 * beginning or end on to static events.
 */
#include "sdk/core/utilities/touch_tracking_utility.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace com::zembrix::sdk::utilities::instanced {

using namespace engine;

void TouchTrackingUtility::Initialize() { Scene::AddPersistent("~TouchTrackingInstance").Add<TouchTrackingUtility>(); }

void TouchTrackingUtility::OnCreate() { Input::TouchesSampled.Add(this, &TouchTrackingUtility::Track); }

void TouchTrackingUtility::Track() {
  const std::span<const Touch> touches = Input::Touches();
  if (touches.empty()) return;
  const int count = static_cast<int>(touches.size());
  if (touches.back().phase == TouchPhase::Began) TouchDownTracked(count);
  // The ended touch is still in the list, so lifting a lone finger reports 1, not 0.
  if (touches.back().phase == TouchPhase::Ended) TouchUpTracked(count);
}

}  // namespace com::zembrix::sdk::utilities::instanced
