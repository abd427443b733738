#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/side_table.h"
#include "engine/render/mesh_renderer.h"

namespace engine::gl {

/// A mesh at one place in the world.
struct Copy {
  Instance instance;
  Bounds bounds;
  bool isMirrored;
};

/// One running renderer, ready to draw.
struct Item {
  const MeshRenderer* renderer;
  const Mesh* mesh;                 ///< Blended and bent, if the renderer asks for that.
  std::array<Paintable*, 2> coats;  ///< Those that show, then nulls.
  int layer;
  Bounds bounds;
  uint64_t look;   ///< Equal for items that can share a draw call.
  uint64_t shape;  ///< Changes whenever its shadow would.
  int firstCopy;
  int copyCount;

  const Material& GetMaterial() const { return renderer->_material; }
  bool IsSolid() const {
    return GetMaterial().blending == Blending::Opaque || GetMaterial().blending == Blending::Cutout;
  }
  bool IsCutout() const { return GetMaterial().blending == Blending::Cutout && GetMaterial().texture; }
};

/// Everything there is to draw at one moment, gathered once for all cameras and shadows.
class DrawList {
 public:
  /// What it holds is valid until the scene next changes.
  void Gather(LayerMask layers);
  /// Only what `root` holds, drawn as it would be were `root` active, whether or not it is.
  void GatherTree(const Object& root, LayerMask layers);

  std::span<const Item> Items() const { return _items; }
  std::span<const Copy> CopiesOf(const Item& item) const { return {&_copies[item.firstCopy], size_t(item.copyCount)}; }

 private:
  struct Pose {
    Mesh mesh{{}};
    uint64_t source = 0;  // fingerprint of what it was made from
  };

  const Mesh& Posed(const MeshRenderer& renderer);
  /// Coats show while they run, and so do those of `alsoShowing`.
  void Add(const MeshRenderer& renderer, std::span<Paintable* const> alsoShowing = {});
  void AddCopy(Item& item, const Mat4& matrix, Color color, Vec4 grain);

  std::vector<Item> _items;
  std::vector<Copy> _copies;
  SideTable<Pose> _poses;
};

}  // namespace engine::gl
