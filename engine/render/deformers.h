// Deformers bend the mesh of the renderer on their object, in its local space, while they run. They change only the
// picture, on game time, and their fields may change every frame.
#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A travelling sine wave. Zero length or zero height leaves the mesh as it is.
class WaveDeformer : public Component {
 public:
  float _waveLength = 1;
  float _steepness = .1f;  ///< The crest's height as a share of the wave length.
  float _speed = 0;        ///< Waves a second.
  float _offset = 0;       ///< In waves.
  Vec3 _travel = kRight;
  Vec3 _lift = kUp;
};

/// A smooth, drifting wobble. Zero magnitude leaves the mesh as it is.
class NoiseDeformer : public Component {
 public:
  float _magnitudeScalar = 0;  ///< The farthest a vertex strays.
  float _frequencyScalar = 2;  ///< Ripples a unit.
  float _offsetSpeedScalar = 1;
  Vec3 _axes{1};  ///< Scales the straying along each axis.
};

}  // namespace engine
