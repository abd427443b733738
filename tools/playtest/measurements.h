#pragma once

#include <chrono>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/render/graphics.h"

namespace playtest {

/// Real time since it was made.
class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
  }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// `share` is .5 for the median. 0 when there are no samples.
double Percentile(std::vector<double> samples, double share);
double ResidentMegabytes();

/// What the frames of a stretch of play cost: the game's own work, the whole frame with drawing, and the busiest frame.
class FrameCosts {
 public:
  /// Reads what the last frame drew, so call it once the frame is done.
  void Add(double logicMilliseconds, double frameMilliseconds);
  /// Writes `load_ms`, the frames' costs and `rss_mb` into `report`, in the order that a level's report has them.
  void Report(double buildMilliseconds, nlohmann::ordered_json& report) const;

 private:
  std::vector<double> _logicMilliseconds;
  std::vector<double> _frameMilliseconds;
  engine::FrameStats _busiest;
};

}  // namespace playtest
