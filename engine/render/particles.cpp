/*
 * Simulates emitters on the CPU and turns their particles into quads and trail segments. After
 * each frame the living particles advance, then emission adds new ones, then the expired are
 * erased. Places and velocities are kept in the frame that `Frame` gives, the emitter's or the
 * world's, and go back to world space only when quads and trails are appended. Both rates feed one
 * running debt, while bursts are counted from the clock.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/lighting.h"
#include "engine/render/running_list.h"

namespace engine {
namespace {

constexpr float kThinnestFlutter = .12f;  // paper seen edge on must not blink out
constexpr float kSunLift = .45f;          // how far a lit ball's sunny side goes towards white

float Draw(Range range, Rng& rng) { return rng.Range(range.min, range.max); }

/// A birthplace and a heading, in the emitter's space.
Ray Draw(const EmitterShape& shape, Rng& rng) {
  switch (shape.kind) {
    case EmitterShape::Kind::Cone: {
      const Vec2 spot = rng.InCircle();
      // The tilt grows with distance from the axis: at 25 degrees, a particle born halfway out
      // leans 12.5. A radius of 0 still gives a spreading cone, from a single point.
      const float tilt = glm::radians(shape.angle) * glm::length(spot);
      return {Vec3(spot * shape.radius, 0), Vec3(Normalize(spot) * std::sin(tilt), std::cos(tilt))};
    }
    case EmitterShape::Kind::Sphere: {
      const Vec3 spot = rng.InSphere();
      return {spot * shape.radius, Normalize(spot)};
    }
    case EmitterShape::Kind::Circle: {
      const Vec3 spot(rng.InCircle(), 0);
      return {spot * shape.radius, Normalize(spot)};
    }
    case EmitterShape::Kind::Box:
      break;
  }
  const Vec3 spot{rng.Value(), rng.Value(), rng.Value()};
  return {(spot - .5f) * shape.size, kForward};
}

/// A smooth meander of about unit speed.
Vec3 Drift(float age, float phase) { return glm::sin(Vec3(2.3f, 1.7f, 2.9f) * age + Vec3(1, 7, 13) * phase) * .8f; }

}  // namespace

// Restarts the clock and the debt but leaves living particles alone. Resetting the position keeps
// a move made while stopped from counting as a stroke.
void Particles::Play() {
  _isPlaying = true;
  _playedSeconds = 0;
  _owed = 0;
  _lastPosition = GetObject().Position();
}

void Particles::Stop() { _isPlaying = false; }
void Particles::Clear() { _particles.clear(); }

void Particles::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    if (!Spawn(Vec3(0))) return;
  }
}

bool Particles::IsEmitting() const { return _isPlaying && _isEmissionOn; }
bool Particles::IsAlive() const { return IsEmitting() || !_particles.empty(); }
int Particles::Count() const { return static_cast<int>(_particles.size()); }

std::span<Particles* const> Particles::All() { return RunningList<Particles>(); }

uint64_t Particles::NextSeed() {
  static Rng seeds;
  return seeds.Next();
}

void Particles::OnEnable() {
  RunningList<Particles>().push_back(this);
  if (_playsOnEnable) Play();
}

void Particles::OnDisable() {
  std::erase(RunningList<Particles>(), this);
  Stop();
  Clear();
}

void Particles::OnAfterFrame() {
  const float seconds =
      (_isUnscaled ? std::min(Time::UnscaledDelta(), Time::kLongestFrame) : Time::Delta()) * _simulationSpeed;
  if (seconds <= 0 || (!_isPlaying && _particles.empty())) return;
  const Forces forces = CurrentForces();
  // Living particles move before births, because `RunEmission` already advances the newborn by
  // their part of the frame; the other order would move those twice.
  for (Particle& particle : _particles) Advance(particle, forces, seconds);
  if (_isPlaying) RunEmission(seconds);
  // Erased last, so the expired still count against `_maxCount` during this frame's emission.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Particles::Placement Particles::Frame() const {
  return _followsEmitter ? Placement{GetObject().Position(), GetObject().Rotation()} : Placement{};
}

Particles::Forces Particles::CurrentForces() const {
  const Placement frame = Frame();
  // The conjugate of a unit quaternion is its inverse, so this turns the world's acceleration into
  // the particles' frame.
  return {glm::conjugate(frame.rotation) * _acceleration, frame.FromWorld(GetObject().Position())};
}

void Particles::RunEmission(float seconds) {
  const Vec3 position = GetObject().Position();
  // Updated before the early returns below, so that movement during the delay or with the tap
  // closed is not saved up.
  const Vec3 previous = std::exchange(_lastPosition, position);
  // An emitter is often put in its place just after it was switched on, and that is no stroke.
  const Vec3 moved = _playedSeconds > 0 ? position - previous : Vec3(0);
  // Only time after the delay counts: with a delay of 1, a step from .9 to 1.1 seconds gives 0 to
  // .1.
  const float from = std::max(_playedSeconds - _startDelay, 0.f);
  _playedSeconds += seconds;
  const float to = _playedSeconds - _startDelay;
  if (to <= 0) return;
  // Playing ends here, but the rest of this call still emits what the final stretch has earned.
  if (!_loops && to >= _duration) _isPlaying = false;
  if (!_isEmissionOn) return;

  Emit(CountBursts(from, to));
  // Without looping, the time is cut at the duration: a step from .95 to 1.05 in a round of 1
  // second earns .05 seconds of the rate.
  _owed += _rate * ((_loops ? to : std::min(to, _duration)) - from) + _ratePerUnitMoved * glm::length(moved);
  const int count = static_cast<int>(_owed);
  // A debt of 2.7 gives two births and keeps .7. The whole part is spent even when there is no
  // room, so a full emitter builds up no backlog.
  _owed -= count;
  // Births are spread over the frame and along the emitter's way, so that a jet is a stream and not a row of puffs.
  const Forces forces = CurrentForces();
  for (int i = 0; i < count; ++i) {
    // Four births get .75, .5, .25 and 0 of the frame, oldest first.
    const float ago = 1 - (i + 1.f) / count;
    // Use the pointer before the next `Spawn`, which may move the vector's storage.
    Particle* particle = Spawn(_followsEmitter ? Vec3(0) : -moved * ago);
    if (!particle) return;
    Advance(*particle, forces, seconds * ago);
  }
}

int Particles::CountBursts(float from, float to) const {
  int count = 0;
  for (const Burst& burst : _bursts) {
    // Counts firings strictly before a time, so the difference takes in `from` but not `to`, and a
    // burst at 0 goes off in the first step. Looping every second, a burst at .25 has fired
    // ceil(2.25) = 3 times before 2.5, so long frames lose none.
    const auto timesBefore = [&](float time) {
      if (time <= burst.time) return 0;
      return _loops && _duration > 0 ? static_cast<int>(std::ceil((time - burst.time) / _duration)) : 1;
    };
    count += burst.count * (timesBefore(to) - timesBefore(from));
  }
  return count;
}

Particles::Particle* Particles::Spawn(Vec3 shift) {
  if (Count() >= _maxCount) return nullptr;
  const Placement frame = Frame();
  const Ray birth = Draw(_shape, _rng);
  // When the particles follow the emitter the two rotations cancel out, leaving the shape's own
  // direction.
  const Vec3 heading = glm::conjugate(frame.rotation) * GetObject().Rotation() * birth.direction;
  // Braced initialisers run in order, so moving or adding a draw changes the random values of all
  // that follow.
  Particle& particle = _particles.emplace_back(Particle{
      .position = frame.FromWorld(GetObject().ToWorld(birth.origin) + shift),
      .velocity = heading * Draw(_speed, _rng),
      .lifetime = Draw(_lifetime, _rng),
      .size = Draw(_size, _rng),
      .angle = Draw(_angle, _rng),
      .spin = Draw(_spin, _rng),
      .flutter = Draw(_flutter, _rng),
      .phase = _rng.Range(0, kTau),
      .color = _colors.empty() ? kWhite : _rng.Pick(_colors),
  });
  // Points not yet laid sit at the birthplace, so a young trail reaches back to there.
  particle.trail.fill(particle.position);
  return &particle;
}

void Particles::Advance(Particle& particle, const Forces& forces, float seconds) const {
  particle.age += seconds;
  particle.velocity += forces.acceleration * seconds;
  if (_attraction != 0) particle.velocity += Normalize(forces.attractor - particle.position) * (_attraction * seconds);
  // Dividing keeps a long step from reversing the motion: a drag of 2 over .5 seconds halves the
  // speed.
  particle.velocity /= 1 + _drag * seconds;
  particle.position += particle.velocity * seconds;
  // Added to the position and not the velocity, so drag does not damp it and it does not build up.
  if (_wander != 0) particle.position += Drift(particle.age, particle.phase) * (_wander * seconds);
  particle.angle += particle.spin * seconds;

  // Eight points have seven gaps: a trail of .7 seconds lays one every .1. At most one is laid a
  // step.
  if (_trail.seconds > 0 && particle.age - particle.trailAge >= _trail.seconds / (kTrailPoints - 1)) {
    std::shift_right(particle.trail.begin(), particle.trail.end(), 1);
    particle.trail[0] = particle.position;
    particle.trailAge = particle.age;
  }
}

float Particles::SizeOf(const Particle& particle) const {
  return particle.size * (_sizeOverLife.IsEmpty() ? 1 : _sizeOverLife(InverseLerp(0, particle.lifetime, particle.age)));
}

Color Particles::ColorOf(const Particle& particle) const {
  return particle.color * _colorOverLife(InverseLerp(0, particle.lifetime, particle.age));
}

Vec3 Particles::ToSun() const {
  const Light* sun = Lighting::Current().sun.Get();
  return sun ? -sun->GetObject().Forward() : kUp;
}

Color Particles::Lit(Color color, Vec3 position, Vec3 toSun) const {
  if (_litBallRadius <= 0) return color;
  Vec3 out = (position - GetObject().Position()) / _litBallRadius;
  if (const float reach = glm::length(out); reach > 1) out /= reach;  // beyond the ball, as on its surface
  const float facing = glm::dot(out, toSun);  // -1 on the far side, 0 in the middle, 1 facing the sun
  const Color lit = facing > 0 ? Lerp(color, kWhite, kSunLift * facing) : Lerp(color, color * _shade, -facing);
  // Both blends also change alpha, so the particle's own opacity is put back.
  return lit.WithAlpha(color.a);
}

void Particles::AppendQuads(std::vector<ParticleQuad>& quads) const {
  const Placement frame = Frame();
  const Vec3 toSun = ToSun();
  for (const Particle& particle : _particles) {
    Vec2 size(SizeOf(particle));
    if (particle.flutter != 0) {
      // The absolute cosine repeats every half turn, so a flutter of 2 narrows the sprite twice a
      // second.
      size.y *= std::max(std::abs(std::cos(particle.phase + kPi * particle.flutter * particle.age)), kThinnestFlutter);
    }
    const Vec3 position = frame.ToWorld(particle.position);
    quads.push_back(
        {position, frame.rotation * particle.velocity, size, particle.angle, Lit(ColorOf(particle), position, toSun)});
  }
}

void Particles::AppendTrails(std::vector<TrailSegment>& segments) const {
  if (_trail.seconds <= 0) return;
  const Placement frame = Frame();
  const Vec3 toSun = ToSun();
  const float interval = _trail.seconds / (kTrailPoints - 1);
  for (const Particle& particle : _particles) {
    const float width = SizeOf(particle) * _trail.width;
    // The particle's phase is random, so it serves to choose its own trail colour.
    const Color tint = _trail.otherColor ? Lerp(_trail.color, *_trail.otherColor, particle.phase / kTau) : _trail.color;
    // Lit once, at the particle, for the whole ribbon.
    const Color color = Lit(ColorOf(particle) * tint, frame.ToWorld(particle.position), toSun);
    TrailSegment::End last{frame.ToWorld(particle.position), frame.rotation * particle.velocity, width, color};
    for (int i = 0; i < kTrailPoints; ++i) {
      const Vec3 position = frame.ToWorld(particle.trail[i]);
      // A stretch of no length would have no direction.
      if (position == last.position) continue;
      // The tail tapers by the age of each point, so it shortens smoothly and not a point at a time.
      const float left = 1 - Clamp01((particle.age - particle.trailAge + i * interval) / _trail.seconds);
      const TrailSegment::End next{position, last.position - position, width * left, color.WithAlpha(color.a * left)};
      // Each segment starts at the very end where the previous one stopped, so the ribbon has no
      // gaps.
      segments.push_back({std::exchange(last, next), next});
    }
  }
}

}  // namespace engine
