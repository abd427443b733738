#pragma once

#include <optional>
#include <vector>

#include "engine/paint/paintable.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/side_table.h"

namespace engine::gl {

/// For each texel of `box`, row by row: its level, the mean of the four `reach` away along the axes, and the rise
/// along each axis (half the difference across, offset by a half). The shader then reads in one filtered fetch what
/// took five, and filtering commutes with all of it.
std::vector<uint8_t> Surroundings(std::span<const uint8_t> mask, IVec2 size, int reach, Paintable::TexelBox box);

/// The coats' masks on the GPU.
class CoatMasks {
 public:
  /// How far noise shifts a mask and a lip reaches, in texels. One laid by uv is only padded a little around its
  /// islands.
  static int ReachOf(const Paintable& coat) { return coat.IsPlanar() ? 3 : 2; }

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
