/*
 * Averages the frame rate over windows of about a second while a level runs, and turns each window
 * into a suggested ratio for the 3D picture. The mean of these is applied at the next level start,
 * or shortly into the first level, and measuring then begins afresh at the new ratio.
 */
#include "game/core/screen_fitting/resolution_optimizer.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "game/core/level_manager.h"
#include "game/screens/base_ui.h"
#include "game/screens/bubbles/floating_3d_item_overlay_uis_handler.h"

using namespace engine;
using Managers::LevelManager;

namespace Utilities {
namespace {

constexpr float kFirstMeasurementSeconds = 1.5f;
constexpr float kRefitDelay = .1f;
constexpr float kRoundingSlack = .01f;  // pixels: a steady 59.99999 frames a second must not cost one

}  // namespace

void ResolutionOptimizer::OnCreate() {
  LevelManager::LevelSessionStarted.Add(this, &ResolutionOptimizer::OnLevelSessionStarted);
  LevelManager::LevelSessionCompleted.Add(this, [this] { SetEnabled(false); });
  SetEnabled(false);
}

void ResolutionOptimizer::OnLevelSessionStarted() {
  if (std::exchange(_isFirstLevel, false)) {
    // Nothing has been measured yet, so the first level waits long enough for one window of just
    // over a second to finish.
    After(kFirstMeasurementSeconds, [this] { ApplyResolution(); });
  } else {
    ApplyResolution();
  }
  SetEnabled(true);
}

void ResolutionOptimizer::OnFrame() {
  const float frameTime = Time::UnscaledDelta();
  // A frame without duration would divide by zero below.
  if (frameTime <= 0) return;
  _timePassed += frameTime;
  _totalRate += 1 / frameTime;
  ++_count;
  if (_timePassed <= 1) return;

  const float frameRate = _totalRate / static_cast<float>(_count);
  _timePassed = _totalRate = 0;
  _count = 0;
  // Scales the current ratio by how far the rate is from the target: 45 frames at ratio .8 with a
  // target of 60 suggest .6. A rate above the target can suggest more than 1.
  const float suggestion = std::max(frameRate * CurrentSetRatio / static_cast<float>(_targetFrameRate), _minRatio);
  // A running mean without a list. After a change the item count is 0, so the first suggestion
  // replaces the old mean entirely.
  AverageRatio += (suggestion - AverageRatio) / static_cast<float>(++_avg_ratioItemCount);
}

void ResolutionOptimizer::SetLowestQualityLevel() {
  auto* optimizer = Scene::Find<ResolutionOptimizer>();
  if (!optimizer) {
    Log::Warning("No resolution optimizer: the quality level stays as it is");
    return;
  }
  optimizer->SetRatio(std::min(optimizer->_minSetRatio, optimizer->_minRatio));
}

void ResolutionOptimizer::ApplyResolution() {
  if (AverageRatio <= 0) return;
  // The smaller value wins, so a better average later can't enlarge the picture.
  SetRatio(std::min(_minSetRatio, AverageRatio));
}

void ResolutionOptimizer::SetRatio(float ratio) {
  CurrentSetRatio = _minSetRatio = ratio;
  // The stored ratio may exceed 1, but the picture never gets larger than the screen.
  Graphics::SetResolution(Vec2(Screen::PixelSize()) * std::min(CurrentSetRatio, 1.f) + kRoundingSlack);
  _avg_ratioItemCount = 0;
  After(kRefitDelay, [] {
    UI::Overlays::Floating3DItemOverlayUIsHandler::UpdateBorders();
    UI::Overlays::OverlayUI::UpdateOverlays();
  });
}

}  // namespace Utilities
