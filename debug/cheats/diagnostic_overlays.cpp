/*
 * Shows frame rate, resolution and level as read-outs. The displays in Utilities draw red text
 * with ImGui on every GUI pass, while the FPSDisplay outside the namespace writes into a text
 * component on its own object. The two classes of that name are independent: one smooths the frame
 * time continuously, the other sums up rates and reports once per interval.
 */
#include "debug/cheats/diagnostic_overlays.h"

#include <imgui.h>

#include <cmath>

#include "engine/core/enum_names.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "game/core/level_ids.h"
#include "game/core/level_manager.h"
#include "game/core/screen_fitting/resolution_optimizer.h"

using namespace engine;

namespace Utilities {

namespace {
// The share of the gap to the newest frame that is closed each time: from 16 ms, one frame of 36
// ms moves the figure to 18 ms.
constexpr float kSmoothing = .1f;
}  // namespace

void DrawReadOutLabel(const std::string& text) {
  // Two percent of the screen's height in whole pixels: 1920 gives 38.
  const float lineHeight = static_cast<float>(static_cast<int>(2 * Screen::Height()) / 100);
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({Screen::Width(), Screen::Height() / 2});
  ImGui::Begin("##readout", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoBackground);
  ImGui::SetWindowFontScale(lineHeight / engine::ui::ImmediateGui::kFontSize);
  ImGui::SetCursorPos({0, 0});
  // Passed through "%s" so that a percent sign in the text is not taken for a format.
  ImGui::TextColored({1, 0, 0, 1}, "%s", text.c_str());
  ImGui::End();
}

std::string FPSDisplay::FrameLine(float smoothedSeconds) {
  // Needs a time above zero, which OnGui checks beforehand. For .02 it gives "20.0 ms (50 fps)".
  return fmt::format("{:.1f} ms ({:.0f} fps)", smoothedSeconds * 1000, 1 / smoothedSeconds);
}

void FPSDisplay::OnStart() {
  _testName = Application::GetProgram().version + "  " + _buildNote;
  StartRoutine(Android_AutoChooseQualityLevel());
}

Routine FPSDisplay::Android_AutoChooseQualityLevel() {
  // Checks a single time, after a delay that lets the smoothed figure settle. `_fps` is written in
  // OnGui, so the choice rests on the last read-out drawn.
  co_await wait::Seconds(kQualityCheckSeconds);
  if (_fps < kLeastFrameRate) ResolutionOptimizer::SetLowestQualityLevel();
}

// Real frame time, so that the read-out goes on while the game is paused.
void FPSDisplay::OnFrame() { _deltaTime += (Time::UnscaledDelta() - _deltaTime) * kSmoothing; }

void FPSDisplay::OnGui() {
  // Until a frame with a real duration has been counted there is nothing to divide by.
  if (_deltaTime <= 0) return;
  _fps = 1 / _deltaTime;
  const IVec2 resolution = Graphics::Resolution();
  DrawReadOutLabel(fmt::format("\n \n \n \n{}\nRESOLUTION : {} x {}\n Avg Ratio : {}\n BUILD : {}",
                               FrameLine(_deltaTime), resolution.x, resolution.y, ResolutionOptimizer::AverageRatio,
                               _testName));
}

void GameNameGuiDisplay::OnGui() {
  // The session may only be asked for once it exists, so nothing is drawn outside a level.
  if (!Managers::LevelManager::HasSession()) return;
  const auto& session = Managers::LevelManager::Session();
  DrawReadOutLabel(
      fmt::format("\n \n \n \nGAME :  {}  {}", EnumName(session.MiniGameType()), LevelName(session.CurrentLevelID())));
}

}  // namespace Utilities

void FPSDisplay::OnStart() {
  uguiText = GetObject().Get<ui::Text>();
  timeleft = updateInterval;
}

// On real time: at time scale 0 the game's frame time is 0 and would give no figure.
void FPSDisplay::OnFrame() {
  const float frame = Time::UnscaledDelta();
  if (frame <= 0) return;
  timeleft -= frame;
  // Adds up rates, not times, so short frames weigh more: 10 ms and 30 ms average to 66.7 FPS,
  // although two frames in 40 ms make 50.
  accum += 1 / frame;
  ++frames;
  if (timeleft > 0) return;
  currentFPS = accum / static_cast<float>(frames);
  average += (std::abs(currentFPS) - average) * .1f;
  // Estimates the median without keeping samples, by stepping towards each new figure. The step is
  // a share of the average, which is why that is updated first, and never goes past the figure.
  // With an average of 60 and a learning rate of .05, a median of 50 moves to 53 when 58 comes in.
  median += (currentFPS < median ? -1.f : 1.f) * std::min(average * medianLearnrate, std::abs(currentFPS - median));
  const float shown = showMedian ? median : currentFPS;
  // Without a text component the figures are still kept up to date, only not shown.
  if (uguiText) uguiText->_text = fmt::format("{:.2f} FPS ({:.1f} ms)", shown, 1000 / shown);
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}
