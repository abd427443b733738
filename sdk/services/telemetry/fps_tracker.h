#pragma once

#include <optional>
#include <vector>

#include "engine/core/time.h"
#include "sdk/core/timer.h"
#include "sdk/core/value.h"

namespace com::zembrix::sdk {

/// Samples the frame rate once per second of real time in the foreground. Main thread only.
class FPSTracker : public engine::Tracked {
 public:
  FPSTracker();

  void StartFPSTracking();
  /// The samples stay until the next start.
  void FinishFPSTracking();
  /// The statistics so far; each is -1 while there is no sample.
  Dictionary ToParameters() const;

 private:
  void Reset(bool clearList);
  void FPSTracking();

  float _avgFPS = 0;  // since the last sample
  int _counter = 0;
  bool _isSampleReady = false;
  std::vector<int> _fpsSamples;
  Timer _timer;
  std::optional<engine::UtcTime> _startTime;
  std::optional<engine::UtcTime> _endTime;
  bool _running = false;
};

}  // namespace com::zembrix::sdk
