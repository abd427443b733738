// The garden's pieces stand on y = 0. The brooms sweep along +z, their heads across x at the origin; the set faces
// the viewer (-z).
#pragma once

#include "art/shapes/model.h"

namespace CollectGarbage {

/// Half the width of each broom's head.
inline constexpr float kBroomReach = 1.15f;
/// Of the leaf bin's wall, and the height of its rim.
inline constexpr float kBinRadius = 1.1f;
inline constexpr float kBinHeight = 1.9f;

/// A fallen leaf about a unit long, lying flat along z, stalk to -z: a maple, an oval and an oak leaf. Painted white
/// with a darker midrib, to be tinted by its material.
art::Model Leaf(int kind);
/// The tool box's three brooms: a push broom, a twig besom and a fan rake, each with its handle back and up.
art::Model Broom(int tool);
/// A round garden bin for leaves, with handles, a leaf on the front and a face, open at the top and empty.
art::Model LeafBin();
/// The leaves in the bin, a dome as wide as its mouth with its middle at the origin; it rises as the bin fills.
art::Model LeafHeap();
/// A picket fence of that width along x, facing the viewer.
art::Model Fence(float width, art::Paint paint);
/// Round shrubs of that width along x, and a tree with a round crown.
art::Model Hedge(float width, art::Paint paint, int seed);
art::Model Tree(art::Paint crown);
art::Model Pumpkin(float size);
/// A log lying along x, for the edge of a bed.
art::Model Log(float length);

}  // namespace CollectGarbage
