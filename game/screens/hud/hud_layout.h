// Where the HUD's parts are, for whatever has to line up with them or keep clear. Screen units.
#pragma once

#include <cmath>

#include "engine/ui/rect.h"

namespace UI::hud_layout {

inline constexpr float kButtonSize = 120;
inline constexpr float kTopRow = -104;
inline constexpr float kButtonPitch = 140;

/// A round button's place in the grid at the top left.
constexpr engine::ui::Place ButtonPlace(int column, int row) {
  return {engine::ui::kTopLeft, {96 + kButtonPitch * column, kTopRow - kButtonPitch * row}, {kButtonSize, kButtonSize}};
}

inline constexpr engine::ui::Place kSettingsButton = ButtonPlace(0, 0);
inline constexpr engine::ui::Place kRestartButton = ButtonPlace(1, 0);
inline constexpr engine::ui::Place kVibrationButton = ButtonPlace(0, 1);
inline constexpr engine::ui::Place kLevelSelectionButton = ButtonPlace(0, 2);

/// The side of the largest square in the top-left corner that the round Settings button leaves free.
inline float FreeCornerSide() {
  const float x = kSettingsButton.position.x, y = -kSettingsButton.position.y, radius = kButtonSize / 2;
  // The square's inner corner (side, side) lies on the button's circle.
  return (x + y - std::sqrt(2 * radius * radius - (x - y) * (x - y))) / 2;
}

/// From the top right corner.
inline constexpr engine::Vec2 kMoneyCounter{-156, kTopRow};
inline constexpr engine::Vec2 kKeySlots{-164, -222};
/// The key slots' tray, its white rim included.
inline constexpr engine::Vec2 kKeySlotsTray{268, 96};

}  // namespace UI::hud_layout
