/*
 * Flattens the scene's renderers into items, each with a run of copies in one shared array. For
 * each renderer that has geometry on the wanted layers, Add picks its coats, gets its mesh from
 * Posed, which blends and bends it on the CPU where needed, and adds a copy per instance. Two
 * fingerprints come out of this: `look` tells which items can share a draw call, and `shape` tells
 * when a shadow has to change. Gather and GatherTree both start by emptying the arrays, so items
 * and copies from an earlier call must not be kept.
 */
#include "engine/render/gl/draw_list.h"

#include "engine/paint/paintable.h"
#include "engine/render/deformers.h"
#include "engine/render/gl/fingerprint.h"

namespace engine::gl {
namespace {

constexpr float kFullBlendWeight = 100;

/// A new mesh may get the address of one that was freed, so that alone does not tell them apart.
uint64_t FingerprintOf(const Mesh& mesh) {
  return Fingerprint(&mesh, mesh.Version(), mesh.GetBounds(), mesh.Data().indices.size());
}

// A `share` of 1 applies the shape in full. The shape may hold fewer positions or normals than
// there are vertices, or none, and the remaining vertices stay as they are.
void Blend(std::span<Vertex> vertices, const BlendShape& shape, float share) {
  for (size_t i = 0; i < std::min(vertices.size(), shape.positions.size()); ++i) {
    vertices[i].position += shape.positions[i] * share;
  }
  for (size_t i = 0; i < std::min(vertices.size(), shape.normals.size()); ++i) {
    vertices[i].normal += shape.normals[i] * share;
  }
}

/// Those that run, or are about to, then nulls.
std::array<Paintable*, 2> WornCoats(const MeshRenderer& renderer, std::span<Paintable* const> alsoShowing) {
  std::array<Paintable*, 2> coats{};
  size_t count = 0;
  for (const Ref<Paintable>& coat : renderer._coats) {
    const bool shows = coat && (coat->IsRunning() || std::ranges::find(alsoShowing, coat.Get()) != alsoShowing.end());
    // Takes two at most, in the renderer's order; further ones are left out.
    if (count < coats.size() && shows && !coat->Mask().empty()) coats[count++] = coat.Get();
  }
  return coats;
}

/// A bare coat would show nothing, at the cost of shading one.
std::array<Paintable*, 2> ShowingCoats(const std::array<Paintable*, 2>& worn) {
  std::array<Paintable*, 2> showing{};
  // This closes gaps too: a bare first coat and a painted second give the second, then null.
  std::ranges::copy_if(worn, showing.begin(), [](const Paintable* coat) { return coat && !coat->IsBare(); });
  return showing;
}

/// The components of type T that would run under `root` were it active.
template <class T>
std::vector<T*> WouldRun(const Object& root) {
  std::vector<T*> found;
  // The root's own components are read directly, with no test of whether it is active; whether
  // each is enabled is checked at the end, for these and the children's alike.
  for (int i = 0; i < root.ComponentCount(); ++i) {
    if (auto* match = dynamic_cast<T*>(&root.ComponentAt(i))) found.push_back(match);
  }
  for (const Object* child : root.Children())
    std::ranges::copy(child->GetAllInActiveChildren<T>(), back_inserter(found));
  std::erase_if(found, [](const T* component) { return !component->IsEnabled(); });
  return found;
}

bool IsDrawn(const MeshRenderer& renderer, LayerMask layers) {
  const bool hasGeometry = renderer._mesh && !renderer._mesh->Data().indices.empty();
  return hasGeometry && Includes(layers, renderer.GetObject().Layer());
}

float MeanSize(Vec3 scale) { return glm::dot(glm::abs(scale), Vec3(1.f / 3)); }

}  // namespace

void DrawList::Gather(LayerMask layers) {
  _items.clear();
  _copies.clear();
  _poses.DropDead();
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    if (IsDrawn(*renderer, layers)) Add(*renderer);
  }
}

void DrawList::GatherTree(const Object& root, LayerMask layers) {
  _items.clear();
  _copies.clear();
  _poses.DropDead();
  const std::vector<Paintable*> coats = WouldRun<Paintable>(root);
  for (const MeshRenderer* renderer : WouldRun<MeshRenderer>(root)) {
    if (IsDrawn(*renderer, layers)) Add(*renderer, coats);
  }
}

// Few meshes bend and they are small, so it is done here, once, and shadows and bounds need know nothing of it.
const Mesh& DrawList::Posed(const MeshRenderer& renderer) {
  const auto bendsIt = [&](const Deformer* deformer) {
    return &deformer->GetObject() == &renderer.GetObject() && !deformer->IsNeutral();
  };
  const MeshData& rest = renderer._mesh->Data();
  // Weights without a matching shape are dropped: five weights on a mesh with three shapes count
  // as three.
  const auto weights = renderer.BlendWeights().first(std::min(renderer.BlendWeights().size(), rest.blendShapes.size()));
  const bool isBent = std::ranges::any_of(Deformer::All(), bendsIt);
  // An undeformed renderer uses the shared mesh itself, so its look can match that of others with
  // the same mesh; a posed one has a mesh of its own.
  if (!isBent && std::ranges::all_of(weights, [](float weight) { return weight == 0; })) return *renderer._mesh;

  uint64_t source = Fingerprint(FingerprintOf(*renderer._mesh), isBent);
  for (const float weight : weights) source = Fingerprint(source, weight);
  Pose& pose = _poses[renderer];
  // The source covers the mesh, its weights and whether anything bends it, but not the deformers'
  // settings, so a bent mesh is rebuilt on every call. The exchange stands first so that the new
  // source is stored in either case.
  if (std::exchange(pose.source, source) == source && !isBent) return pose.mesh;
  pose.mesh.Edit([&](MeshData& data) {
    // Starts from the rest shape each time, or the offsets would pile up from one pose to the
    // next. Deformers run after the blending and so bend the blended vertices.
    data.vertices = rest.vertices;
    data.indices = rest.indices;
    for (size_t i = 0; i < weights.size(); ++i) {
      if (weights[i] != 0) Blend(data.vertices, rest.blendShapes[i], weights[i] / kFullBlendWeight);
    }
    for (const Deformer* deformer : Deformer::All()) {
      if (bendsIt(deformer)) deformer->Bend(data.vertices);
    }
  });
  return pose.mesh;
}

void DrawList::Add(const MeshRenderer& renderer, std::span<Paintable* const> alsoShowing) {
  const Object& object = renderer.GetObject();
  const Material& material = renderer._material;
  const std::array<Paintable*, 2> worn = WornCoats(renderer, alsoShowing);
  Item item{.renderer = &renderer,
            .mesh = &Posed(renderer),
            .coats = ShowingCoats(worn),
            .layer = object.Layer(),
            .firstCopy = static_cast<int>(_copies.size())};
  // The material's colour is left out because each instance carries its own, so items that differ
  // only in tint still share a call.
  item.look =
      Fingerprint(item.mesh, item.coats, material.shading, material.blending, material.texture.get(), material.tiling,
                  material.offset, material.glow, material.isDoubleSided, renderer._receivesShadow);
  // A cutout's shadow depends on its texture and tiling, so its whole look goes in; for others 0
  // takes that place, and a change of glow, say, leaves the shape alone.
  item.shape = Fingerprint(FingerprintOf(*item.mesh), item.IsCutout() ? item.look : 0, material.isDoubleSided);

  // A coat's noise grows with its object, as its mask does; bubbles and weave keep their size in the world.
  const float grain = worn[0] ? 1 : MeanSize(object.WorldScale());  // not by bareness, or the weave would jump
  if (renderer._instances.empty()) AddCopy(item, object.WorldMatrix(), material.color, {0, 0, 0, grain});
  for (const MeshInstance& instance : renderer._instances) {
    if (instance.scale == Vec3(0)) continue;
    AddCopy(item, object.WorldMatrix() * instance.Matrix(), material.color * instance.color,
            Vec4(instance.position, MeanSize(instance.scale)) * grain);
  }
  // CopiesOf indexes `_copies` at `firstCopy`, which can lie past the end for an item without
  // copies, so such items are not kept.
  if (item.copyCount > 0) _items.push_back(item);
}

void DrawList::AddCopy(Item& item, const Mat4& matrix, Color color, Vec4 grain) {
  const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
  // Sums the areas spanned by each pair of axes, so that flat things still count: a scale of 2, 3,
  // 0 gives 6 and stays, while 2, 0, 0 gives 0 and is dropped.
  const Vec3 sides = glm::abs(glm::cross(x, y)) + glm::abs(glm::cross(y, z)) + glm::abs(glm::cross(z, x));
  const Bounds bounds = item.mesh->GetBounds().Transformed(matrix);
  const bool hasArea = sides.x + sides.y + sides.z > 1e-12f;
  // A coat that shows keeps even a fully transparent item in the list.
  const bool isFadedOut = color.a <= 0 && !item.IsSolid() && !item.coats[0];
  if (!hasArea || isFadedOut || !std::isfinite(glm::length(bounds.Size()))) return;

  // The last row of an affine matrix is 0, 0, 0, 1, so three rows are enough; transposing makes
  // them columns, which can be picked by index.
  const Mat4 rows = glm::transpose(matrix);
  const Instance instance{{rows[0], rows[1], rows[2]}, {color.Linear(), Clamp01(color.a)}, grain};
  // A negative determinant marks a mirrored copy: a scale of -1, 1, 1 gives -1, while flipping two
  // axes gives 1 and keeps the winding.
  _copies.push_back({instance, bounds, glm::dot(glm::cross(x, y), z) < 0});
  ++item.copyCount;
  item.bounds.Include(bounds.min);
  item.bounds.Include(bounds.max);
  // Folds in the placement of each copy but not its colour, so moving one changes the shape and
  // tinting it does not.
  item.shape = Fingerprint(item.shape, instance.rows);
}

}  // namespace engine::gl
