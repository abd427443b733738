#pragma once

#include <vector>

#include "art/shapes/sculpt.h"
#include "engine/paint/paintable.h"
#include "engine/render/mesh_renderer.h"

namespace art {

/// Gives a coat some body: lumps that swell where the mask under them is coated and melt away where it is bare. Heaps
/// of foam, clods of mud. They are only a picture, and take one draw call.
class CoatLumps : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Paintable> _coat;  ///< With a planar mapping.
  engine::Ref<engine::MeshRenderer> _renderer;
  std::vector<Ball> _lumps;  ///< In the object's space.

 private:
  void OnAfterFrame() override;
};

/// A child with a copy of `shape`, which has radius 1, for each lump. Fill the coat first.
CoatLumps& AddCoatLumps(engine::Object& parent, engine::Paintable& coat, std::vector<Ball> lumps, Model shape,
                        engine::Material material = {});

}  // namespace art
