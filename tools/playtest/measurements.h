#pragma once

#include <chrono>
#include <vector>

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

}  // namespace playtest
