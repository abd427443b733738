/*
 * Turns one number per frame into a cloud's look. Each component passes its number through a
 * `GrowthAt`, which is plain arithmetic, and hands the result to `ApplyTo`, which writes it to the
 * particles. One number is summed frame time, the other a slider's value. A finished flag, once
 * set, stays set and ends the writes of simulation speed.
 */
#include "game/minigames/cotton_candy/cotton_candy.h"

#include "engine/core/time.h"

using namespace engine;

namespace {

/// Each frame's growing step, as a share of the frame's time.
constexpr float kGrowingPace = 10;
constexpr float kFastestSimulation = 1.2f;

float MeanOf(Range range) { return (range.min + range.max) / 2; }

}  // namespace

void CottonGrowth::ApplyTo(Particles& particles, bool includingSpeed) const {
  particles._rate = emissionRate;
  // The emitter's object carries the shape's scale: births are placed through it, while sizes ignore it.
  particles.GetObject().SetLocalScale(shapeScale);
  // The trail is timed in seconds, so a share of .12 with lifetimes from 4 to 5.5 gives .12 * 4.75
  // = .57.
  particles._trail.seconds = trailLifetime * MeanOf(particles._lifetime);
  particles._trail.width = trailWidth;
  if (includingSpeed) particles._simulationSpeed = simulationSpeed;
}

CottonGrowth CottonCandy::GrowthAt(float time) const {
  // `MaxCapacity` and the coefficients are divisors, so none may be zero.
  const float across = time / MaxCapacity;
  return {.emissionRate = time,
          .shapeScale = {across, across, _values.InitialZValue + time / ZAxisMultiplier()},
          .trailLifetime = _values.TrailLifeTime + time / LifeTimeMultiplier(),
          .trailWidth = _values.TrailWidth + time / TrailWidthMultiplier(),
          .simulationSpeed = kFastestSimulation - time / SimulationSpeedMultiplier()};
}

void CottonCandy::OnCreate() {
  _cottonCandy = GetObject().Get<Particles>();
  _cottonCandy->_shape.kind = ShapeType;
  _cottonCandy->_colors = {_colors.StartColor};
  _cottonCandy->_trail.color = _colors.TrailColors.Min;
  _cottonCandy->_trail.otherColor = _colors.TrailColors.Max;
}

void CottonCandy::OnFrame() {
  if (_processFinished || !Processing) return;
  // Tested before the time moves on, so the finishing frame still adds one step and applies it
  // without the speed. The time therefore ends a little past `MaxCapacity`.
  if (_time >= MaxCapacity) _processFinished = true;
  _time += Time::Delta() * kGrowingPace * SpeedMultiplier;
  GrowthAt(_time).ApplyTo(*_cottonCandy, !_processFinished);
}

CottonGrowth CottonCandyMachine::GrowthAt(float value) {
  return {.emissionRate = value,
          .shapeScale = {value / 500, value / 500, value / 800 + .5f},
          .trailLifetime = value / 10000 + .03f,
          .trailWidth = value / 6000 + .4f,
          .simulationSpeed = kFastestSimulation - value / 1000};
}

void CottonCandyMachine::OnFrame() {
  hSliderValue = Slider->Value();
  if (hSliderValue >= Slider->_max) _processFinished = true;
  const CottonGrowth growth = GrowthAt(hSliderValue);
  for (Particles* cotton : {FirstCotton.Get(), SecondCotton.Get()}) growth.ApplyTo(*cotton, !_processFinished);
}
