/*
 * Places mesh copies, stores blend weights and keeps the list of running renderers, which enabling
 * and disabling maintain.
 */
#include "engine/render/mesh_renderer.h"

#include <stdexcept>

#include "engine/render/running_list.h"

namespace engine {

Mat4 MeshInstance::Matrix() const {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns applies scale before rotation, so each copy stretches along its own axes.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

// A weight that was never set reads as 0, so the list need not match the mesh.
float MeshRenderer::BlendWeight(int shape) const {
  return shape >= 0 && shape < std::ssize(_blendWeights) ? _blendWeights[shape] : 0;
}

void MeshRenderer::SetBlendWeight(int shape, float weight) {
  if (shape < 0) throw std::out_of_range("No such blend shape");
  // Setting shape 3 on an empty list makes four weights, the first three 0.
  if (shape >= std::ssize(_blendWeights)) _blendWeights.resize(shape + 1);
  _blendWeights[shape] = weight;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!_mesh || _mesh->GetBounds().IsEmpty()) return {};
  const Mat4& world = GetObject().WorldMatrix();
  if (_instances.empty()) return _mesh->GetBounds().Transformed(world);
  Bounds all;
  for (const MeshInstance& instance : _instances) {
    // A hidden copy would still add its position as a point and stretch the box.
    if (instance.scale == Vec3(0)) continue;
    const Bounds one = _mesh->GetBounds().Transformed(world * instance.Matrix());
    all.Include(one.min);
    all.Include(one.max);
  }
  return all;
}

std::span<MeshRenderer* const> MeshRenderer::All() { return RunningList<MeshRenderer>(); }
void MeshRenderer::OnEnable() { RunningList<MeshRenderer>().push_back(this); }
void MeshRenderer::OnDisable() { std::erase(RunningList<MeshRenderer>(), this); }

}  // namespace engine
