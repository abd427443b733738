/*
 * Gathers the cost of each frame and boils it down to a level's figures when the report is
 * written. Samples are kept whole until then, since a percentile needs them all.
 */
#include "tools/playtest/measurements.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace playtest {

using engine::Graphics;

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  // Picks an actual sample and does not interpolate: the median of 10 lies at .5 * 9 = 4.5,
  // rounded to index 5, the sixth smallest. The reordering below touches only the by-value copy.
  const auto chosen = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
  std::ranges::nth_element(samples, chosen);
  return *chosen;
}

double ResidentMegabytes() {
  double mappedPages = 0, residentPages = 0;
  // The counts are in pages, and stay 0 if the file cannot be read.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void FrameCosts::Add(double logicMilliseconds, double frameMilliseconds) {
  _logicMilliseconds.push_back(logicMilliseconds);
  _frameMilliseconds.push_back(frameMilliseconds);
  // Each maximum stands alone, so the two may come from different frames.
  _busiest.drawCalls = std::max(_busiest.drawCalls, Graphics::LastFrame().drawCalls);
  _busiest.triangles = std::max(_busiest.triangles, Graphics::LastFrame().triangles);
}

void FrameCosts::Report(double buildMilliseconds, nlohmann::ordered_json& report) const {
  const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
  report["load_ms"] = rounded(buildMilliseconds);
  report["logic_ms_median"] = rounded(Percentile(_logicMilliseconds, .5));
  report["logic_ms_p99"] = rounded(Percentile(_logicMilliseconds, .99));
  report["frame_ms_median"] = rounded(Percentile(_frameMilliseconds, .5));
  report["draw_calls"] = _busiest.drawCalls;
  report["triangles"] = _busiest.triangles;
  report["rss_mb"] = rounded(ResidentMegabytes());
}

}  // namespace playtest
