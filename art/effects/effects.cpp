/*
 * Makes ready-made particle effects. AddEmitter sets a texture and a default size curve, AddStream
 * and AddBurst turn that into a continuous or a one-time emitter, and the named effects then
 * overwrite what differs. Sizes and most speeds and accelerations are multiplied by the caller's
 * extent or length, so an effect keeps its look at another scale. Streams start with emission off
 * and wait for _isEmissionOn; confetti and the clean shine start as inactive objects and wait to
 * be activated.
 */
#include "art/effects/effects.h"

#include "art/palette.h"

namespace art {

using namespace engine;
using Shape = EmitterShape::Kind;

namespace {

Range Scaled(float min, float max, float extent) { return {min * extent, max * extent}; }

// Rises to the peak in the first 15% of a life and then falls to nothing, slowly at first.
Gradient FadeOut(float peak = 1) {
  return {{0, kWhite.WithAlpha(0)}, {.15f, kWhite.WithAlpha(peak)}, {1, kWhite.WithAlpha(0), Ease::InQuad}};
}

Particles& AddEmitter(Object& parent, std::string name, ParticleSprite sprite) {
  auto& particles = parent.AddChild(std::move(name)).Add<Particles>();
  particles._texture = TextureOf(sprite);
  particles._sizeOverLife = {{0, .2f}, {.15f, 1, Ease::OutQuad}, {.75f, 1}, {1, 0, Ease::InQuad}};
  return particles;
}

}  // namespace

Particles& AddStream(Object& parent, std::string name, ParticleSprite sprite, float rate) {
  Particles& stream = AddEmitter(parent, std::move(name), sprite);
  stream._rate = rate;
  stream._isEmissionOn = false;
  return stream;
}

Particles& AddBurst(Object& parent, std::string name, ParticleSprite sprite, int count) {
  Particles& burst = AddEmitter(parent, std::move(name), sprite);
  burst._loops = false;
  // The whole count comes at time 0, and only once, as the emitter does not loop.
  burst._bursts = {{0, count}};
  burst._shape.kind = Shape::Sphere;
  burst._drag = 3;
  return burst;
}

Particles& AddBubbles(Object& parent, float extent) {
  Particles& bubbles = AddStream(parent, "Bubbles", ParticleSprite::Bubble, 9);
  bubbles._shape = {.kind = Shape::Sphere, .radius = .5f * extent};
  bubbles._lifetime = {1.2f, 2.4f};
  bubbles._speed = Scaled(.2f, .9f, extent);
  bubbles._size = Scaled(.07f, .22f, extent);
  bubbles._acceleration = kUp * .6f * extent;
  bubbles._drag = 1.2f;
  bubbles._wander = .25f * extent;
  // In the last 4% of its life a bubble swells from 1.1 to 1.4 and is gone, which looks like a
  // pop.
  bubbles._sizeOverLife = {{0, 0}, {.12f, 1, Ease::OutBack}, {.96f, 1.1f}, {1, 1.4f}};
  return bubbles;
}

Particles& AddTwinkles(Object& parent, float extent) {
  Particles& twinkles = AddStream(parent, "Twinkles", ParticleSprite::Sparkle, 12);
  twinkles._shape = {.kind = Shape::Circle, .radius = extent};
  twinkles._lifetime = {.5f, .9f};
  twinkles._speed = 0;
  twinkles._size = Scaled(.18f, .5f, extent);
  twinkles._spin = {-25, 25};
  twinkles._sizeOverLife = {{0, 0}, {.35f, 1, Ease::OutQuad}, {1, 0, Ease::InSine}};
  return twinkles;
}

Particles& AddJet(Object& parent, ParticleSprite sprite, float length, float angle) {
  // Speed is about length / .22 and life about .22, so the flight time cancels out and the reach
  // follows the length. For length 2 that is 8.2 to 10 a second for .19 to .24 seconds, or 1.5 to
  // 2.4 in all.
  constexpr float kFlightSeconds = .22f;
  Particles& jet = AddStream(parent, "Jet", sprite, 260);
  jet._shape = {.kind = Shape::Cone, .radius = .03f * length, .angle = angle};
  jet._lifetime = Scaled(.85f, 1.1f, kFlightSeconds);
  jet._speed = Scaled(.9f, 1.1f, length / kFlightSeconds);
  jet._size = Scaled(.025f, .07f, length);
  jet._sizeOverLife = {{0, .4f}, {1, 1.2f}};
  jet._followsEmitter = true;
  // Streaks are thinner than the other sprites and get their length from the stretch.
  if (sprite == ParticleSprite::Streak) {
    jet._size = Scaled(.014f, .028f, length);
    jet._stretch = .045f;
  }
  return jet;
}

Particles& AddSplash(Object& parent, float extent) {
  Particles& splash = AddStream(parent, "Splash", ParticleSprite::Drop, 70);
  // Turns the emitter's forward axis upwards, since the cone opens along it; the acceleration then
  // pulls the drops back down. At extent 1 a drop shot straight up at 3.8 turns after .29 seconds,
  // at a height of about .56, still within the shortest life of .35.
  splash.GetObject().SetLocalRotation(LookRotation(kUp));
  splash._shape = {.kind = Shape::Cone, .radius = .2f * extent, .angle = 75};
  splash._lifetime = {.35f, .65f};
  splash._speed = Scaled(1.5f, 3.8f, extent);
  splash._size = Scaled(.05f, .14f, extent);
  splash._acceleration = kUp * -13.f * extent;
  splash._stretch = .012f;
  splash._colors = {Rgb(0xBDEBFF), Rgb(0x8AD8FF), kWhite};
  return splash;
}

Particles& AddDust(Object& parent, float extent, Color color) {
  Particles& dust = AddStream(parent, "Dust", ParticleSprite::Cloud, 16);
  dust._shape = {.kind = Shape::Sphere, .radius = .3f * extent};
  dust._lifetime = {.5f, .9f};
  dust._speed = Scaled(.5f, 1.4f, extent);
  dust._size = Scaled(.6f, 1, extent);
  // A random angle hides that the puffs share one picture.
  dust._angle = {0, 360};
  dust._spin = {-50, 50};
  dust._drag = 2;
  dust._colors = {color};
  dust._sizeOverLife = {{0, .4f}, {1, 1.2f, Ease::OutQuad}};
  dust._colorOverLife = FadeOut(.7f);
  return dust;
}

Particles& AddSuction(Object& parent, float extent) {
  // Born on a sheet in front of the nozzle and flying back to it, so the emitter itself stands out there.
  Particles& air = AddStream(parent, "Suction", ParticleSprite::Streak, 60);
  air.GetObject().SetLocalPosition({0, 0, extent * .55f});
  air._shape = {.kind = Shape::Box, .size = Vec3(1.2f, .4f, .9f) * extent};
  air._lifetime = {.16f, .24f};
  // Negative, so the streaks fly backwards to the nozzle. At extent 1 this speed alone carries
  // them .35 to .77, around the .55 they have to cross; _attraction adds to that.
  air._speed = Scaled(-2.2f, -3.2f, extent);
  air._attraction = 14 * extent;
  air._size = Scaled(.03f, .055f, extent);
  air._stretch = .13f;
  air._followsEmitter = true;
  air._colorOverLife = FadeOut(.85f);
  return air;
}

Object& AddConfetti(Object& parent, float extent, bool isUnscaled) {
  struct Kind {
    ParticleSprite sprite;
    int count;
    float size;
  };
  // Inactive, so the bursts wait until the caller activates it.
  Object& confetti = parent.AddInactiveChild("Confetti");
  for (const Kind kind :
       {Kind{ParticleSprite::Paper, 60, .15f}, {ParticleSprite::Curl, 12, .26f}, {ParticleSprite::Dot, 20, .06f}}) {
    Particles& pieces = AddBurst(confetti, "Pieces", kind.sprite, kind.count);
    pieces.GetObject().SetLocalRotation(LookRotation(kUp));
    pieces._shape = {.kind = Shape::Cone, .radius = .3f * extent, .angle = 55};
    pieces._lifetime = {1.8f, 2.8f};
    pieces._speed = Scaled(2, 8, extent);
    // The kind's own size is scaled as well: at extent 1 a paper piece is .105 to .165.
    pieces._size = Scaled(.7f, 1.1f, kind.size * extent);
    pieces._angle = {0, 360};
    pieces._spin = {-200, 200};
    pieces._flutter = {.6f, 2};
    pieces._acceleration = kUp * -3.4f * extent;
    pieces._wander = .25f * extent;
    pieces._colors = {kPartyColors.begin(), kPartyColors.end()};
    // Full size for the first 85% of a life, then shrinking to nothing in place of a fade.
    pieces._sizeOverLife = {{.85f, 1}, {1, 0}};
    // Unscaled pieces keep falling while game time is slowed or stopped.
    pieces._isUnscaled = isUnscaled;
  }
  return confetti;
}

Object& AddCleanShine(Object& parent, Vec3 position, float extent) {
  Object& shine = parent.AddInactiveChild("CleanShine", position);

  Particles& ring = AddBurst(shine, "Ring", ParticleSprite::Ring, 1);
  ring._speed = 0;
  ring._lifetime = .45f;
  ring._size = 2.8f * extent;
  // Grows from .56 to 2.8 extents in .45 seconds, fastest at first; with no speed, the ring
  // spreads only by this growth.
  ring._sizeOverLife = {{0, .2f}, {1, 1, Ease::OutCubic}};
  ring._colorOverLife = FadeOut(.7f);

  Particles& stars = AddBurst(shine, "Stars", ParticleSprite::Star, 18);
  stars._shape = {.kind = Shape::Circle, .radius = .5f * extent};
  stars._lifetime = {.6f, 1};
  stars._speed = Scaled(2, 4, extent);
  stars._size = Scaled(.1f, .22f, extent);
  stars._spin = {-240, 240};
  stars._colors = {Rgb(0xFFE352), Rgb(0xFFD226), kWhite};

  Particles& bubbles = AddBubbles(shine, extent);
  bubbles._shape = {.kind = Shape::Circle, .radius = extent};
  Particles& twinkles = AddTwinkles(shine, extent);
  // AddStream left both with emission off, so it is switched on here and starts with the parent.
  // The burst of 6 fills the first moment, before the rates of 9 and 12 a second have built up.
  for (Particles* lasting : {&bubbles, &twinkles}) {
    lasting->_isEmissionOn = true;
    lasting->_duration = 4;
    lasting->_bursts = {{0, 6}};
  }
  return shine;
}

}  // namespace art
