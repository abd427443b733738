// Coats whose texel density is chosen so that they start with a given count of coated texels: for games that finish
// at a fixed count, so that the count means the same share of dirt whatever the surface's size.
#pragma once

#include <string>
#include <vector>

#include "engine/paint/paintable.h"

namespace art {

struct CoatRecipe {
  std::string name;
  engine::CoatLook look;
  engine::Paintable::Pattern pattern;
};

/// Adds a child of `surface` per recipe, mapped flat over a rectangle of `half` size (see `Paintable::MapPlanar`) and
/// filled, at the density that leaves about `coatedTexels` coated over them all.
std::vector<engine::Ref<engine::Paintable>> AddFittedCoats(engine::Object& surface, engine::Vec2 half, float depth,
                                                           std::vector<CoatRecipe> recipes, float coatedTexels);

}  // namespace art
