#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/graphics.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/measurements.h"
#include "tools/playtest/screens.h"

namespace playtest {

using namespace engine;

namespace {

/// Long enough for the median of a screen at rest.
constexpr double kMeasuredSeconds = 2;

/// What a screen costs from the moment it begins to open: the longest the game stalls, the work done before the first
/// frame counted into that frame, and every frame from there on. Unless the screen says when it begins to open, from
/// launch.
class ScreenMeter : public Tracked {
 public:
  explicit ScreenMeter(Driver& driver) {
    ScreenOpening().Add(this, [this] { _record = {}; });
    driver.Stepped.Add(this, &ScreenMeter::Measure);
  }

  nlohmann::ordered_json Report(const std::string& name) const {
    nlohmann::ordered_json report = {{"id", name}, {"finished", true}};
    _record.costs.Report(_record.longestMilliseconds, report);
    return report;
  }

 private:
  struct Record {
    Stopwatch opening;
    bool isOpening = true;
    double longestMilliseconds = 0;
    FrameCosts costs;
  };

  void Measure(const Driver::FrameCost& cost) {
    const double drawing = cost.totalMilliseconds - cost.logicMilliseconds;
    const double logic =
        std::exchange(_record.isOpening, false) ? _record.opening.Milliseconds() - drawing : cost.logicMilliseconds;
    _record.longestMilliseconds = std::max(_record.longestMilliseconds, logic);
    _record.costs.Add(logic, logic + drawing);
  }

  Record _record;
};

void WriteReport(const std::filesystem::path& file, const nlohmann::ordered_json& report) {
  if (!(std::ofstream(file) << nlohmann::ordered_json::array({report}).dump(2) << std::endl)) {
    throw std::runtime_error("Could not write " + file.string());
  }
}

}  // namespace

bool ShowScreen(const Options& options) {
  if (options.operands.empty()) {
    for (const NamedScreen& screen : AllScreens()) fmt::print("{}\n", screen.name);
    return true;
  }
  const std::string& name = options.operands.front();
  const std::span<const NamedScreen> screens = AllScreens();
  const auto screen = std::ranges::find(screens, name, &NamedScreen::name);
  if (screen == screens.end()) throw UsageError(fmt::format("There is no screen \"{}\"", name));

  if (options.operands.size() > 1) {
    if (!screen->checkSetting) throw UsageError(fmt::format("{} takes nothing after its name", name));
    screen->checkSetting(options.operands[1]);
  }
  ScreenSettings().assign(options.operands.begin() + 1, options.operands.end());
  const bool isInWindow = options.shots.empty() && options.report.empty();
  Driver driver(options, isInWindow ? Display::Window : Display::Offscreen);
  std::optional<ScreenMeter> meter;
  if (!options.report.empty()) meter.emplace(driver);
  screen->open(driver);
  if (isInWindow) {
    driver.HandOverToWindow();
    return true;
  }
  if (!options.shots.empty()) {
    SaveShot(options.shots / (name + ".png"));
    // What the picture cost, shadows and UI included, to hold against the frame budget.
    const FrameStats cost = Graphics::LastFrame();
    fmt::print("{}: {} triangles, {} draw calls\n", name, cost.triangles, cost.drawCalls);
  }
  if (meter) {
    driver.Wait(kMeasuredSeconds);
    const nlohmann::ordered_json report = meter->Report(name);
    fmt::print("{}\n", report.dump());
    WriteReport(options.report, report);
  }
  return true;
}

}  // namespace playtest
