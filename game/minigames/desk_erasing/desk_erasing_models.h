// A desk lies with its top at y = 0, centred on the origin, x across and z away from the viewer. A board stands in the
// xy plane at z = 0, its writing face towards -z. Erasers rest on their rubbing face at y = 0.
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts {

/// Half the writing surface of each: the desk's top in x and z, the board's face in x and y.
inline constexpr engine::Vec2 kDeskTop{1.12f, 1.22f};
inline constexpr engine::Vec2 kBoardFace{1.2f, 1.25f};

/// A school desk: a wooden top with a pencil groove at the back, a coloured edge band, a book shelf and steel legs.
art::Model SchoolDesk(art::Paint wood, art::Paint steel);
/// A chalkboard in a wooden frame, with a chalk tray along its foot.
art::Model Blackboard(art::Paint board, art::Paint frame);

/// The three desk erasers of the tool box, about 0.5 by 0.3: a sleeved block, a round puck and a heart.
art::Model DeskEraser(int skin);
/// A felt board eraser with a wooden back and a grip, about 0.6 by 0.26.
art::Model BoardEraser();

/// A pencil along x, its point at +x.
art::Model Pencil(art::Paint body);
/// A closed book lying flat.
art::Model Book(art::Paint cover, engine::Vec3 halfSize);
/// A red apple.
art::Model Apple();
/// A stick of chalk along x.
art::Model Chalk(art::Paint colour);

}  // namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts
