// Deformers bend the mesh of the renderer on their object, in its local space, while they run. They change only the
// picture, on game time, and their fields may change every frame.
#pragma once

#include <span>

#include "engine/core/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Deformer : public Component {
 public:
  /// The running ones, in the order in which they started, which is the order in which they bend.
  static std::span<Deformer* const> All();

  virtual bool IsNeutral() const = 0;
  /// Moves the vertices and turns their normals to match. Not to be called while neutral.
  virtual void Bend(std::span<Vertex> vertices) const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A travelling sine wave. Zero length or zero height leaves the mesh as it is.
class WaveDeformer : public Deformer {
 public:
  float _waveLength = 1;
  float _steepness = .1f;  ///< The crest's height as a share of the wave length.
  float _speed = 0;        ///< Waves a second.
  float _offset = 0;       ///< In waves.
  Vec3 _travel = kRight;
  Vec3 _lift = kUp;

  bool IsNeutral() const override { return _waveLength == 0 || _steepness == 0; }
  void Bend(std::span<Vertex> vertices) const override;

 private:
  void OnFrame() override;

  float _travelled = 0;  // summed, so that a change of speed makes no jump
};

/// A smooth, drifting wobble. Zero magnitude leaves the mesh as it is.
class NoiseDeformer : public Deformer {
 public:
  float _magnitudeScalar = 0;  ///< The farthest a vertex strays.
  float _frequencyScalar = 2;  ///< Ripples a unit.
  float _offsetSpeedScalar = 1;
  Vec3 _axes{1};  ///< Scales the straying along each axis.

  bool IsNeutral() const override { return _magnitudeScalar == 0; }
  void Bend(std::span<Vertex> vertices) const override;

 private:
  void OnFrame() override;

  float _drifted = 0;
};

}  // namespace engine
