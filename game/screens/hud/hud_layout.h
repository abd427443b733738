// Where the HUD's parts are, for whatever has to line up with them or keep clear. Screen units.
#pragma once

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

/// From the top right corner.
inline constexpr engine::Vec2 kMoneyCounter{-156, kTopRow};
inline constexpr engine::Vec2 kKeySlots{-164, -222};
/// The key slots' tray, its white rim included.
inline constexpr engine::Vec2 kKeySlotsTray{268, 96};

}  // namespace UI::hud_layout
