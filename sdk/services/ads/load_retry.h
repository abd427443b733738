#pragma once

#include <algorithm>
#include <vector>

#include "sdk/core/timer.h"

namespace com::zembrix::sdk {

/// Loads an ad again after a failure, waiting longer each time.
class LoadRetry {
 public:
  /// `gaps` are in seconds; the last one repeats.
  void SetUp(std::vector<int> gaps, engine::Action load) {
    _gaps = std::move(gaps);
    _timer.SetOnComplete(std::move(load));
  }

  void OnFailed() {
    if (_gaps.empty()) return;
    _timer.SetDuration(static_cast<float>(_gaps[_index])).Restart();
    _index = std::min(_index + 1, _gaps.size() - 1);
  }
  void OnLoaded() { _index = 0; }

 private:
  Timer _timer;
  std::vector<int> _gaps;
  size_t _index = 0;
};

}  // namespace com::zembrix::sdk
