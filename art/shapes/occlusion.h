#pragma once

#include <vector>

#include "art/shapes/model.h"

namespace art {

/// Bakes soft contact shade into the vertices of models that share one space, as they shade each other and themselves.
/// This is what grounds a set: bake everything that stands still together, floors and walls included. Only what lies in
/// `region` gives shade, and `reach` is how far that spreads. Shade lives in vertices, so large faces need dividing.
/// `casters` only give shade and are left as they are.
void BakeOcclusion(const std::vector<Model*>& models, const engine::Bounds& region, float reach = .75f,
                   const std::vector<const Model*>& casters = {});

/// For something that moves, such as a tool: it shades only itself.
Model SelfShaded(Model model);

}  // namespace art
