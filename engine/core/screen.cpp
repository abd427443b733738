/*
 * Fits a picture into the window: FitToWindow stores the window's size and the covered part before
 * it fires Resized, and the other methods compute from that pair.
 */
#include "engine/core/screen.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kSquattest = 4.f / 3;
constexpr float kTallest = 21.f / 9;

IVec2 window{540, 960};
IVec2 covered = window;

}  // namespace

Event<> Screen::Resized;

float Screen::Height() { return std::round(kWidth * static_cast<float>(covered.y) / static_cast<float>(covered.x)); }
IVec2 Screen::PixelOrigin() { return (window - covered) / 2; }
IVec2 Screen::PixelSize() { return covered; }
IVec2 Screen::WindowPixelSize() { return window; }

void Screen::FitToWindow(IVec2 windowPixels) {
  windowPixels = glm::max(windowPixels, 1);
  if (std::exchange(window, windowPixels) == windowPixels) return;
  const Vec2 room = window;
  // A 1000x1000 window is too wide, so room.y / kSquattest caps the width at 750; Height is then
  // 1440.
  covered = glm::max(IVec2(glm::round(glm::min(room, Vec2(room.y / kSquattest, room.x * kTallest)))), 1);
  Guarded("a resize listener", [] { Resized(); });
}

}  // namespace engine
