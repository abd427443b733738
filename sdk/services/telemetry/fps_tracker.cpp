/*
 * Keeps a list of frame rates, about one per second, and turns it into statistics. Each update
 * folds the current frame into a running mean; once the timer has set _isSampleReady, the next
 * update stores the mean and begins a new one. Starting clears the list, and finishing keeps it.
 */
#include "sdk/services/telemetry/fps_tracker.h"

#include <cmath>
#include <numeric>

#include "engine/core/log.h"
#include "sdk/core/zembrix_sdk.h"

namespace com::zembrix::sdk {

using namespace engine;
using ZembrixEvent::Engine::kOnUpdate;

namespace {

int64_t UnixSeconds(std::optional<UtcTime> time) {
  return std::chrono::floor<std::chrono::seconds>(time.value_or(Time::UtcNow()).time_since_epoch()).count();
}

}  // namespace

FPSTracker::FPSTracker() {
  _timer.SetDuration(1).SetOnComplete([this] { _isSampleReady = true; });
}

void FPSTracker::StartFPSTracking() {
  if (std::exchange(_running, true)) {
    Log::Error("FPS_TRACK_ALREADY_RUNNING!");
  } else {
    ZembrixSDK::AddListener(kOnUpdate, this, &FPSTracker::FPSTracking);
  }
  Reset(true);
  _startTime = Time::UtcNow();
}

void FPSTracker::FinishFPSTracking() {
  _running = false;
  _endTime = Time::UtcNow();
  ZembrixSDK::RemoveListeners(kOnUpdate, this);
}

void FPSTracker::Reset(bool clearList) {
  _avgFPS = 0;
  _counter = 0;
  _isSampleReady = false;
  _endTime.reset();
  if (clearList) _fpsSamples.clear();
  _timer.Restart();
}

void FPSTracker::FPSTracking() {
  // A delta of zero would divide by zero below.
  if (Time::UnscaledDelta() <= 0) return;
  // Running mean of the frame rates: 60 and then 30 give 60 + (30 - 60) / 2 = 45.
  _avgFPS += (1 / Time::UnscaledDelta() - _avgFPS) / static_cast<float>(++_counter);
  if (!_isSampleReady) return;
  _fpsSamples.push_back(static_cast<int>(std::lrint(_avgFPS)));
  Reset(false);
}

Dictionary FPSTracker::ToParameters() const {
  // A single -1 in place of an empty list makes each statistic -1 and avoids a division by zero.
  std::vector<int> sorted = _fpsSamples.empty() ? std::vector{-1} : _fpsSamples;
  std::ranges::sort(sorted);
  const int count = static_cast<int>(sorted.size());
  // The rank is rounded up: with 5 samples, quarter 1 gives index 1 and quarter 3 gives index 3.
  const auto quartile = [&](int quarters) { return sorted[(count * quarters + 3) / 4 - 1]; };
  return {{"average_fps", std::accumulate(sorted.begin(), sorted.end(), 0) / count},
          {"median_fps", (sorted[(count - 1) / 2] + sorted[count / 2]) / 2},
          {"min_fps", sorted.front()},
          {"max_fps", sorted.back()},
          {"first_quartile_fps", quartile(1)},
          {"third_quartile_fps", quartile(3)},
          {"interval_start_ts", UnixSeconds(_startTime)},
          {"interval_end_ts", UnixSeconds(_endTime)}};
}

}  // namespace com::zembrix::sdk
