// Units are about a metre over two: the roller's drum is half a unit wide. Floors are at y = 0, and +z runs away from
// the viewer.
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts {

inline constexpr float kDrumRadius = .27f;
inline constexpr float kDrumLength = 1.04f;

/// The sticky roll, along z about the origin.
art::Model RollerDrum(art::Paint ends);
/// What carries the drum with each of the three tools, about the drum's axle, which runs along x; its front is +z.
art::Model RollerFrame(int tool);

/// Loose dirt, each about 0.1 across and resting on y = 0.
enum class Litter { CerealRing, Popcorn, Crumb, Fluff, Hair };
art::Model LitterPiece(Litter kind, int seed);

/// A braided oval rug of those half extents, lying on the floor.
art::Model BraidedRug(engine::Vec2 halfSize, const std::array<uint32_t, 4>& braids);
/// A sofa of about 3.6 x 3, standing on the origin and facing the viewer.
art::Model Sofa(art::Paint velvet, art::Paint deep, art::Paint piping);
art::Model Pillow();

/// The height of a duvet's upper side over a point of the floor, and the duvet of that shape.
float DuvetHeight(engine::Vec2 floorPoint);
inline constexpr engine::Vec2 kDuvetHalfSize{2.05f, 2.6f};
art::Model Duvet(art::Paint cover);
/// The bed under the duvet: its frame, headboard and pillows.
art::Model Bed(art::Paint wood, art::Paint pillows);

}  // namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts
