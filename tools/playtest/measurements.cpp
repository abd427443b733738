#include "tools/playtest/measurements.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace playtest {

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  const auto chosen = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
  std::ranges::nth_element(samples, chosen);
  return *chosen;
}

double ResidentMegabytes() {
  double mappedPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace playtest
