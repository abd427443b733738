// The seat stands on the origin facing the viewer (-z); the top of its cushion is about kCushionTop high.
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::Glimwasher_Minigame::Glimwasher_Scripts {

inline constexpr float kCushionTop = .62f;

struct SeatPaint {
  art::Paint cloth;    ///< The quilted middle.
  art::Paint bolster;  ///< The raised sides and the back's rim.
  art::Paint stitch;
};

/// The cushion alone, so that dirt can lie on it: about 2.1 wide and 1.9 deep.
art::Model SeatCushion(const SeatPaint& paint);
/// Back, headrest and its posts, the rails and the seat belt's buckle.
art::Model SeatFrame(const SeatPaint& paint);
struct CabinPaint {
  art::Paint trim;    ///< The moulded plastic of the door and the console.
  art::Paint insert;  ///< The door's cloth insert, in the seat's colours.
  art::Paint accent;  ///< The armrest's top and the cup.
};

/// The door on the seat's left, its inner face about x -1.4: armrest, handle, pocket, speaker and window.
art::Model CarDoor(const CabinPaint& paint);
/// The centre console on the seat's right, with a cup in its holder.
art::Model CentreConsole(const CabinPaint& paint);

/// A ribbed rubber mat in front of the seat, and a juice box dropped on it.
art::Model FloorMat(const CabinPaint& paint);

/// A foam hose's wand, its nozzle at the origin pointing down.
art::Model FoamWand();
/// An upholstery vacuum's wide head, its mouth at the origin, with its wand rising toward the viewer's right.
art::Model UpholsteryVacuum();
/// A dome of bubbles about .3 across, resting on the origin.
art::Model FoamHeap(int seed);

/// A flat splash of grime about .3 across, lying on the origin.
art::Model StainBlob(int seed);

}  // namespace MiniGame::Glimwasher_Minigame::Glimwasher_Scripts
