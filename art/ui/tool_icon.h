#pragma once

#include "engine/core/mesh.h"
#include "engine/ui/sprite.h"

namespace art {

/// A portrait of a model as seen from -z after `pose`, fitted into a square, as a sticker with a white outline. It is
/// drawn when first shown, from the mesh's own paint, and does not depend on the scene or its lighting.
engine::ui::SpritePtr ToolIcon(engine::MeshPtr mesh, const engine::Mat4& pose = engine::Mat4(1));

}  // namespace art
