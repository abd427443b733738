// The fan's room. The ceiling fan turns about y at the origin of its rotor; the room's back wall faces the viewer.
#pragma once

#include "art/shapes/model.h"

namespace Minigame::FanCleaning {

/// What does not turn: the ceiling's rose, the rod and the motor's cap, hanging from y = `drop` down to 0.
art::Model FanMount(float drop);
/// Blades, their irons and the motor's skirt, about the origin. `kBladeReach` is the tips' radius.
inline constexpr float kBladeReach = 1.55f;
art::Model FanRotor();
/// The lamp under the motor, which is also the fan's switch light.
art::Model FanLamp();

/// A puff of smell about a unit across, and the faces on its front: grinning, or startled once the draught takes it.
art::Model SmellCloud(int seed);
art::Model CloudFace(bool isStartled);

/// A basket of washing with a sock over its rim, standing on y = 0.
art::Model LaundryBasket();
/// A window frame around an opening of `size`, centred on the origin in the xy plane, with a sill toward the viewer.
art::Model WindowFrame(engine::Vec2 size);
/// What is seen through it: sky, a hill and a tree, on a sheet in the xy plane.
art::Model GardenView(engine::Vec2 size);
/// Hangs down from its top edge, `width` wide along x toward `side` (1 or -1), with folds toward the viewer.
art::Model Curtain(float width, float height, art::Paint paint, float side);
/// A low chest of drawers with a lamp on it, its back against z = .25.
art::Model Dresser();
/// A framed picture of a sun, to hang on the wall.
art::Model WallPicture();

}  // namespace Minigame::FanCleaning
