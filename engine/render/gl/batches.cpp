/*
 * Turns the copies of some items into instanced draw calls. Build culls the copies against the
 * frustum, sorts the rest, starts a batch wherever the look changes and uploads the instances in
 * that sorted order. A batch is a range in that one buffer, so Draw works only with batches of the
 * latest Build.
 */
#include "engine/render/gl/batches.h"

#include <tuple>

namespace engine::gl {

void Batches::Build(const DrawList& list, std::span<const Item* const> items, const Frustum& frustum, Vec4 depthAxis,
                    Order order) {
  const auto middle = [&](const Bounds& box) { return glm::dot(depthAxis, Vec4(box.Center(), 1)); };
  // Solids go by their far side, which puts floors and walls after all that stands before them.
  const auto farSide = [&](const Bounds& box) {
    // Adds half the box's extent along the axis to its middle: a box 4 deep around depth 10 counts
    // as 12.
    return middle(box) + glm::dot(glm::abs(Vec3(depthAxis)), box.Size()) / 2;
  };
  const bool isNearFirst = order == Order::NearToFar;

  _entries.clear();
  for (const Item* item : items) {
    const float itemDepth = isNearFirst ? farSide(item->bounds) : middle(item->bounds);
    for (const Copy& copy : list.CopiesOf(*item)) {
      if (!frustum.Touches(copy.bounds)) continue;
      // Winding is set per draw call, so a mirrored copy gets a look one higher to keep it out of
      // the batches of unmirrored ones.
      _entries.push_back({item, &copy, item->look + copy.isMirrored, itemDepth, middle(copy.bounds)});
    }
  }
  // Ties go by the order of the list, so that things in one plane never flicker.
  if (isNearFirst) {
    std::ranges::sort(_entries, {}, [](const Entry& e) { return std::tuple(e.look, e.depth, e.copy); });
  } else {
    std::ranges::sort(_entries, {}, [](const Entry& e) { return std::tuple(-e.itemDepth, e.item, -e.depth, e.copy); });
  }

  _instances.clear();
  _batches.clear();
  for (int i = 0; i < std::ssize(_entries); ++i) {
    const Entry& entry = _entries[i];
    if (i == 0 || entry.look != _entries[i - 1].look) {
      _batches.push_back({entry.item, entry.copy->isMirrored, entry.itemDepth, i, 0});
    }
    ++_batches.back().count;
    _instances.push_back(entry.copy->instance);
  }
  // Moves only the batch records; `first` still points at the same instances, so their order in
  // the buffer stays valid.
  if (isNearFirst) std::ranges::sort(_batches, {}, [](const Batch& b) { return std::tuple(b.depth, b.item); });
  if (!_instances.empty()) Upload<Instance>(GL_ARRAY_BUFFER, _buffer, _instances);
}

void Batches::Draw(const Batch& batch) const {
  SetEnabled(GL_CULL_FACE, !batch.item->GetMaterial().isDoubleSided);
  glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);  // space is left-handed
  GpuMesh::Draw(*batch.item->mesh, _buffer, batch.first, batch.count);
}

}  // namespace engine::gl
