#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"

namespace engine {

/// Each particle draws its own value between the two.
struct Range {
  Range(float value = 0) : min(value), max(value) {}
  Range(float from, float to) : min(from), max(to) {}

  float min;
  float max;
};

/// Where particles are born, in the object's local space, and which way they fly.
struct EmitterShape {
  enum class Kind {
    Cone,    ///< From a disc in the xy plane, along +z, spreading by up to `angle`.
    Sphere,  ///< From anywhere inside, outward.
    Circle,  ///< From anywhere on a disc in the xy plane, outward.
    Box,     ///< From anywhere inside, along +z.
  };

  Kind kind = Kind::Cone;
  float radius = 0;
  float angle = 25;
  Vec3 size{1};
};

struct Burst {
  float time = 0;
  int count = 0;
};

/// A ribbon behind each particle.
struct Trail {
  float seconds = 0;  ///< 0 means none.
  float width = 1;    ///< As a share of the particle's size.
  Color color = kWhite;
  /// If set, each trail takes a colour of its own between `color` and this one.
  std::optional<Color> otherColor;
};

/// One particle as it is to be drawn.
struct ParticleQuad {
  Vec3 position;  ///< In the world.
  Vec3 velocity;
  Vec2 size;    ///< Before `_stretch`, which depends on the view.
  float angle;  ///< Degrees, anticlockwise.
  Color color;
};

/// One stretch of a trail as it is to be drawn, from the end nearer its particle.
struct TrailSegment {
  struct End {
    Vec3 position;  ///< In the world.
    Vec3 direction;
    float width;
    Color color;
  };
  End from;
  End to;
};

/// Sprites that face the camera, drawn in one call and hidden by what stands in front of them. Under a canvas they
/// are part of the UI, in its units. They use a random source of their own. Fields may change at any time; switching
/// the object off clears the particles, and switching it on plays them anew.
class Particles : public Component {
 public:
  // When.
  bool _playsOnEnable = true;
  bool _loops = true;
  float _duration = 1;  ///< Of one round of emission.
  float _startDelay = 0;
  float _rate = 0;  ///< A second.
  float _ratePerUnitMoved = 0;
  std::vector<Burst> _bursts;
  bool _isEmissionOn = true;  ///< The tap: off lets the living ones finish.
  int _maxCount = 500;
  bool _isUnscaled = false;
  float _simulationSpeed = 1;  ///< Runs their own clock faster or slower: births, motion and ageing alike.

  // Birth.
  EmitterShape _shape;
  Range _lifetime = 1;
  Range _speed = 1;   ///< Negative flies against the shape's direction.
  Range _size = .1f;  ///< Full width, in world units whatever the object's scale.
  Range _angle = 0;
  Range _spin = 0;                     ///< Degrees a second.
  std::vector<Color> _colors{kWhite};  ///< One is picked.

  // Life.
  bool _followsEmitter = false;  ///< Otherwise they stay behind in the world.
  Vec3 _acceleration{0};         ///< In the world.
  float _drag = 0;
  float _wander = 0;      ///< Speed of a smooth random drift.
  float _attraction = 0;  ///< Acceleration toward the object's origin: suction.
  Curve _sizeOverLife;    ///< Over [0, 1]; empty means 1.
  Gradient _colorOverLife;

  // Look.
  TexturePtr _texture;  ///< None means a soft dot.
  bool _isAdditive = false;
  float _stretch = 0;  ///< Lengthens the sprite's x along its motion by this many seconds of it.
  Range _flutter = 0;  ///< Flips a second, as paper does.
  Trail _trail;
  /// Shades a soft mass, such as a cloud, as a ball of this radius round the emitter: each particle and its trail take
  /// the scene's sun as the ball would where they are, paler on the sunny side, their own colour in the middle and
  /// `_shade` times it on the far side. 0 leaves them unlit.
  float _litBallRadius = 0;
  Color _shade{.7f, .6f, .8f, 1};

  void Play();
  /// Ends emission; the living ones finish.
  void Stop();
  void Clear();
  /// At once, playing or not.
  void Emit(int count);

  /// Playing, with the tap open.
  bool IsEmitting() const;
  /// Emitting, or some are still alive.
  bool IsAlive() const;
  int Count() const;

  /// For the renderers.
  void AppendQuads(std::vector<ParticleQuad>& quads) const;
  void AppendTrails(std::vector<TrailSegment>& segments) const;
  /// The running ones, in the order in which they started.
  static std::span<Particles* const> All();

 private:
  static constexpr int kTrailPoints = 8;

  /// Places and velocities are in the frame that `Frame` gives.
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime;
    float size;
    float angle;
    float spin;
    float flutter;
    float phase;  // sets its flutter and drift apart from the others'
    Color color;
    float trailAge = 0;                    // when `trail[0]` was laid
    std::array<Vec3, kTrailPoints> trail;  // newest first
  };

  struct Placement {
    Vec3 origin{0};
    Quat rotation = kNoRotation;

    Vec3 ToWorld(Vec3 point) const { return origin + rotation * point; }
    Vec3 FromWorld(Vec3 point) const { return glm::conjugate(rotation) * (point - origin); }
  };

  /// What pushes every particle, in their frame.
  struct Forces {
    Vec3 acceleration;
    Vec3 attractor;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;

  static uint64_t NextSeed();
  /// The emitter's, without its scale, when the particles follow it; otherwise the world's.
  Placement Frame() const;
  Forces CurrentForces() const;
  void RunEmission(float seconds);
  int CountBursts(float from, float to) const;
  /// Null when there is no room. `shift` moves its birthplace, in the world.
  Particle* Spawn(Vec3 shift);
  void Advance(Particle& particle, const Forces& forces, float seconds) const;
  float SizeOf(const Particle& particle) const;
  /// What `_litBallRadius` does to a colour at that place in the world; `toSun` is a unit vector.
  Color Lit(Color color, Vec3 position, Vec3 toSun) const;
  Vec3 ToSun() const;
  Color ColorOf(const Particle& particle) const;

  std::vector<Particle> _particles;
  Rng _rng{NextSeed()};
  bool _isPlaying = false;
  float _playedSeconds = 0;
  float _owed = 0;  // the share of a particle that the rates have earned
  Vec3 _lastPosition{0};
};

}  // namespace engine
