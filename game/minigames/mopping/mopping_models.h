// The mop stands on y = 0 with its head round the origin; the set's pieces stand on y = 0 and face the viewer (-z).
#pragma once

#include "art/shapes/model.h"

namespace MopUp {

/// How far the mop's strands reach from its middle along the floor.
inline constexpr float kMopRadius = .6f;

/// The head: a cap and a skirt of thick cotton strands, splayed on the floor.
art::Model MopHead();
/// The pole that rises from the head's cap, with its grip and hanging loop.
art::Model MopPole();
/// A wringer bucket of soapy water.
art::Model MopBucket();
/// A kitchen counter of cupboards against a wall at z = 0, `width` wide.
art::Model Cupboards(float width);
/// A small rug, lying flat.
art::Model DoorMat();

}  // namespace MopUp
