// The shop rooms' furniture. Each piece stands on y = 0, is about a unit across, and faces the viewer; the set is
// scaled up to the room's size.
#pragma once

#include "art/shapes/model.h"

namespace ShopMeta {

/// The paints that make a piece belong to its room, or to its epic form.
struct RoomStyle {
  art::Paint stone;
  art::Paint trim;
  art::Paint accent;
  art::Paint liquid;  ///< Water in heaven, lava in hell.
  bool isHeaven = true;
};

RoomStyle HeavenStyle();
RoomStyle HellStyle();
/// The same room, in gold.
RoomStyle EpicStyle(const RoomStyle& style);

art::Model Fountain(const RoomStyle& style);
art::Model Gate(const RoomStyle& style);
art::Model Temple(const RoomStyle& style);
art::Model Rainbow(const RoomStyle& style);
art::Model StarTree(const RoomStyle& style);
art::Model Cauldron(const RoomStyle& style);
art::Model Throne(const RoomStyle& style);
/// What crowns an epic piece `height` tall: a halo and wings in heaven, horns and flames in hell.
art::Model EpicOrnament(const RoomStyle& style, float height);

/// A lumpy puff about .2 across, of cloud in heaven and smoke in hell: the cloud group's open scale makes it cover a
/// piece.
art::Model CloudPuff(const RoomStyle& style, int seed);
/// What ties a locked piece's cloud, `height` tall, up like a present: two bands over the dome and a bow on top.
art::Model Ribbon(const RoomStyle& style, float height);
/// What a piece stands on, a unit and a half across: a cloud island in heaven, a cracked rock in hell.
art::Model Plinth(const RoomStyle& style, int seed);
/// Flat stones along the line from `from` to `to`, on the ground.
art::Model SteppingStones(const RoomStyle& style, engine::Vec3 from, engine::Vec3 to);
/// The ground of the room, over x and z.
art::Model Ground(const RoomStyle& style, const engine::Area& extent);
/// Low scenery about the ground: cloud banks in heaven, rocks and lava pools in hell.
art::Model Scenery(const RoomStyle& style);
/// Hell's lava, to be drawn unlit: a river at the back, pools at the sides and cracks over the floor.
art::Model Lava();
/// Small props beside and behind each plinth, so that a room with nothing bought yet is already a place: lamps and
/// cloud tufts in heaven, ember crystals and smouldering rocks in hell.
art::Model Dressing(const RoomStyle& style, const std::vector<engine::Vec3>& spots);

}  // namespace ShopMeta
