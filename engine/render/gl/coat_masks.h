#pragma once

#include <optional>

#include "engine/paint/paintable.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/side_table.h"

namespace engine::gl {

/// The coats' masks on the GPU.
class CoatMasks {
 public:
  /// Uploads what was painted since the last time.
  void Bind(Unit unit, Paintable& coat);
  void DropDead() { _masks.DropDead(); }

 private:
  struct Mask {
    IVec2 size{0};
    std::optional<Handle<Kind::Texture>> texture;
  };

  SideTable<Mask> _masks;
};

}  // namespace engine::gl
