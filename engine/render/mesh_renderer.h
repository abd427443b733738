#pragma once

#include <span>
#include <vector>

#include "engine/core/mesh.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Paintable;

/// One copy of a mesh, in the renderer's local space.
struct MeshInstance {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};  ///< Zero hides it.
  Color color = kWhite;

  Mat4 Matrix() const;
};

/// Draws a mesh where its object is. Renderers that share a mesh and differ at most in colour go in one draw call.
/// Fields may change at any time.
class MeshRenderer : public Component {
 public:
  explicit MeshRenderer(MeshPtr mesh = nullptr, Material material = {})
      : _mesh(std::move(mesh)), _material(std::move(material)) {}

  // Set by the scene.
  MeshPtr _mesh;
  Material _material;
  bool _castsShadow = true;  ///< Transparent things never do.
  bool _receivesShadow = true;
  /// Dirt and foam on this mesh, lowest first, at most two. One that is not running is not drawn.
  std::vector<Ref<Paintable>> _coats;
  /// When not empty, these copies are drawn in place of the single mesh.
  std::vector<MeshInstance> _instances;

  /// 0 to 100.
  float BlendWeight(int shape) const;
  void SetBlendWeight(int shape, float weight);

  /// Of the mesh at rest, or of all its copies. Empty without a mesh.
  Bounds WorldBounds() const;

  // For the renderer.

  /// The running ones, in the order in which they started.
  static std::span<MeshRenderer* const> All();
  std::span<const float> BlendWeights() const { return _blendWeights; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<float> _blendWeights;
};

}  // namespace engine
