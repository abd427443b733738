// The wheel faces the viewer (-z), centred on the origin, with a rim of radius `kRimRadius`.
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts {

inline constexpr float kRimRadius = 1.15f;
inline constexpr float kRimThickness = .17f;
inline constexpr float kHubRadius = .42f;

/// Whether a point of the wheel's plane lies on the wheel, within `slack` of its outline.
bool IsOnWheel(engine::Vec2 point, float slack = 0);

/// Rim, three spokes, the hub with its horn pad, and the column behind.
art::Model SteeringWheel(art::Paint rim, art::Paint trim);
/// The dashboard behind the wheel, its dials and vents, facing the viewer; its top edge at y = `kDashTop`.
inline constexpr float kDashTop = 1.75f;
art::Model Dashboard(art::Paint body, art::Paint trim);
/// A cloth of look `tool`, held flat against the wheel: its face lies in the xy plane, toward +z.
art::Model Cloth(int tool);

}  // namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts
