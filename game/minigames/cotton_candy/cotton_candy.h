// Cotton candy grown out of particles: a cloud that grows by itself once switched on, and a machine whose slider grows
// two. Nothing in the game places them; they have a scene of their own.
#pragma once

#include "engine/render/particles.h"
#include "engine/ui/slider.h"

/// What growing sets on a cloud's particles, each frame.
struct CottonGrowth {
  float emissionRate;
  /// Of the emitter's shape: across, across, and along the stick.
  engine::Vec3 shapeScale;
  /// A share of each particle's life.
  float trailLifetime;
  /// A share of each particle's size.
  float trailWidth;
  float simulationSpeed;

  /// On those particles; the speed only if asked, since a finished cloud keeps the one it had.
  void ApplyTo(engine::Particles& particles, bool includingSpeed) const;
};

/// Grows one cloud while `Processing`, until its time reaches `MaxCapacity`.
class CottonCandy : public engine::Component {
 public:
  struct Multipliers {
    float PositionZ = 1;
    float TrailLifeTime = 1;
    float TrailWidth = 1;
    float SimulationSpeed = 1;
  };
  struct CottonParticleValues {
    float InitialZValue = .5f;
    float TrailLifeTime = .03f;
    float TrailWidth = .4f;
    float SimulationSpeed = 1;  ///< Not read.
  };
  struct CottonColors {
    struct TrailColor {
      engine::Color Min = engine::kWhite;
      engine::Color Max = engine::kWhite;
    };
    engine::Color StartColor = engine::kWhite;
    TrailColor TrailColors;
  };

  // Set by the scene.
  engine::Ref<engine::Object> EndTransform;  ///< Not read.
  Multipliers _multiplierCoefficients;
  CottonParticleValues _values;
  CottonColors _colors;
  engine::EmitterShape::Kind ShapeType = engine::EmitterShape::Kind::Sphere;
  /// The growing time at which the cloud is whole.
  float MaxCapacity = 100;
  float SpeedMultiplier = 1;
  /// Set by the scene, or by another component, to grow.
  bool Processing = false;

  float ZAxisMultiplier() const { return MaxCapacity * _multiplierCoefficients.PositionZ; }
  float LifeTimeMultiplier() const { return MaxCapacity * _multiplierCoefficients.TrailLifeTime; }
  float TrailWidthMultiplier() const { return MaxCapacity * _multiplierCoefficients.TrailWidth; }
  float SimulationSpeedMultiplier() const { return MaxCapacity * _multiplierCoefficients.SimulationSpeed; }

  /// What the cloud looks like after `time` of growing.
  CottonGrowth GrowthAt(float time) const;
  float GrowingTime() const { return _time; }
  bool IsFinished() const { return _processFinished; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  engine::Ref<engine::Particles> _cottonCandy;
  bool _processFinished = false;
  float _time = 0;
};

/// Grows two clouds as far as its slider is pushed.
class CottonCandyMachine : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Particles> FirstCotton;
  engine::Ref<engine::Particles> SecondCotton;
  engine::Ref<engine::ui::Slider> Slider;

  /// What both clouds look like with the slider at `value`.
  static CottonGrowth GrowthAt(float value);
  bool IsFinished() const { return _processFinished; }

 private:
  void OnFrame() override;

  float hSliderValue = 5;
  bool _processFinished = false;
};

/// Takes no input: its set-up and its frame are empty.
class CleanerInputsHandler : public engine::Component {
 private:
  void OnStart() override {}
  void OnFrame() override {}
};
