#include "engine/render/deformers.h"

#include "engine/core/time.h"
#include "engine/render/running_list.h"

namespace engine {
namespace {

/// One plane wave of displacement.
struct Ripple {
  Vec3 wave;  ///< Radians a unit, along its travel.
  float phase;
  Vec3 swing;
};

void Apply(std::span<const Ripple> ripples, std::span<Vertex> vertices) {
  for (Vertex& vertex : vertices) {
    const Vertex rest = vertex;
    for (const Ripple& ripple : ripples) {
      const float angle = glm::dot(ripple.wave, rest.position) + ripple.phase;
      const Vec3 alongSurface = ripple.wave - rest.normal * glm::dot(ripple.wave, rest.normal);
      vertex.position += ripple.swing * std::sin(angle);
      vertex.normal -= alongSurface * (glm::dot(ripple.swing, rest.normal) * std::cos(angle));
    }
    vertex.normal = Normalize(vertex.normal);
  }
}

}  // namespace

std::span<Deformer* const> Deformer::All() { return RunningList<Deformer>(); }
void Deformer::OnEnable() { RunningList<Deformer>().push_back(this); }
void Deformer::OnDisable() { std::erase(RunningList<Deformer>(), this); }

void WaveDeformer::OnFrame() { _travelled = glm::fract(_travelled + _speed * Time::Delta()); }

void WaveDeformer::Bend(std::span<Vertex> vertices) const {
  const Ripple ripples[] = {{Normalize(_travel) * (kTau / _waveLength), -kTau * (_travelled + _offset),
                             Normalize(_lift) * (_steepness * _waveLength)}};
  Apply(ripples, vertices);
}

void NoiseDeformer::OnFrame() { _drifted += _offsetSpeedScalar * Time::Delta(); }

// Ripples that cross at odd angles and rates never seem to repeat, and unlike lattice noise they give exact normals.
void NoiseDeformer::Bend(std::span<Vertex> vertices) const {
  const float wave = kPi * _frequencyScalar;
  const Vec3 swing = _axes * (_magnitudeScalar * .42f);  // all four at their crests stay within the magnitude
  const Ripple ripples[] = {
      {Vec3(.81f, .47f, -.35f) * wave, 2.9f * _drifted, Vec3(.58f, .58f, .58f) * swing},
      {Vec3(-.52f, .93f, .44f) * wave, 1 - 2.3f * _drifted, Vec3(.58f, -.58f, -.58f) * swing},
      {Vec3(.38f, -.41f, 1.13f) * wave, 2 + 3.7f * _drifted, Vec3(-.58f, .58f, -.58f) * swing},
      {Vec3(-.97f, -.66f, -.71f) * wave, 4 - 3.1f * _drifted, Vec3(-.58f, -.58f, .58f) * swing},
  };
  Apply(ripples, vertices);
}

}  // namespace engine
