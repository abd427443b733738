#include <fmt/core.h>

#include "engine/render/graphics.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/screens.h"

namespace playtest {

using engine::Display;

bool ShowScreen(const Options& options) {
  if (options.operands.empty()) {
    for (const NamedScreen& screen : AllScreens()) fmt::print("{}\n", screen.name);
    return true;
  }
  const std::string& name = options.operands.front();
  const std::span<const NamedScreen> screens = AllScreens();
  const auto screen = std::ranges::find(screens, name, &NamedScreen::name);
  if (screen == screens.end()) throw UsageError(fmt::format("There is no screen \"{}\"", name));

  ScreenSettings().assign(options.operands.begin() + 1, options.operands.end());
  Driver driver(options, options.shots.empty() ? Display::Window : Display::Offscreen);
  screen->open(driver);
  if (options.shots.empty()) {
    driver.HandOverToWindow();
  } else {
    SaveShot(options.shots / (name + ".png"));
    // What the picture cost, shadows and UI included, to hold against the frame budget.
    const engine::FrameStats cost = engine::Graphics::LastFrame();
    fmt::print("{}: {} triangles, {} draw calls\n", name, cost.triangles, cost.drawCalls);
  }
  return true;
}

}  // namespace playtest
