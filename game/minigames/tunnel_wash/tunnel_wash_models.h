// The car is 3.8 long with its nose at -x, stands on y = 0 and is 1.6 wide. The wash tunnel runs along x.
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts {

/// Negative inside the car's shell, wheels left out: what the brush can reach, and where mud lies.
float CarShape(engine::Vec3 p);
/// Shell, windows, lamps and bumpers, without the wheels.
art::Model CarBody(art::Paint paint);
/// Centred on its axle, which runs along z.
art::Model CarWheel(art::Paint rim);

/// The brush's radius to the tips of its bristles, and half its length.
inline constexpr float kRollerRadius = .46f;
inline constexpr float kRollerHalfLength = 1.05f;
/// Bristles about an axle along z through the origin.
art::Model Roller(art::Paint dark, art::Paint light);
/// The two posts and the beam that the brush rides in, standing on the origin, `height` tall.
art::Model Gantry(float height, art::Paint frame);
/// A gateway of pipe over the line, standing on the origin, with nozzles on its inner side.
art::Model SprayArch(float height, art::Paint pipe, art::Paint nozzle);
/// A drier's hood with its fans, at that height over the line.
art::Model DrierHood(float height, art::Paint shell);
/// A traffic cone, about .6 tall.
art::Model TrafficCone();
/// The two rails that carry the car along x, `length` long, centred on the origin.
art::Model Track(float length);

}  // namespace MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts
