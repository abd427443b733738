// Ready-made particle effects. Each adds a child at the parent's origin and returns it for further tuning. `extent` is
// about the radius that it covers, and sets its sizes and speeds too: 1 suits a hero object, 400 a screen's canvas.
//
// Streams start with their tap closed (`_isEmissionOn`); bursts play whenever their object is switched on.
#pragma once

#include <string>

#include "art/effects/particle_sprites.h"
#include "engine/render/particles.h"

namespace art {

/// A blank stream of that sprite, which pops in and shrinks away.
engine::Particles& AddStream(engine::Object& parent, std::string name, ParticleSprite sprite, float rate);
/// A blank burst, flying outward and slowing down.
engine::Particles& AddBurst(engine::Object& parent, std::string name, ParticleSprite sprite, int count);

// Streams.

/// Soap bubbles that drift up.
engine::Particles& AddBubbles(engine::Object& parent, float extent);
/// Glints that twinkle in place over a disc in the xy plane.
engine::Particles& AddTwinkles(engine::Object& parent, float extent);
/// A jet along +z that carries about `length` and fans out by `angle`.
engine::Particles& AddJet(engine::Object& parent, ParticleSprite sprite, float length, float angle);
/// Drops that leap up from a point and fall.
engine::Particles& AddSplash(engine::Object& parent, float extent);
/// Soft clouds that swell and fade.
engine::Particles& AddDust(engine::Object& parent, float extent, engine::Color color);
/// Streaks of air drawn in to the origin from `extent` along +z.
engine::Particles& AddSuction(engine::Object& parent, float extent);

// Bursts. These return an inactive object.

/// Paper and curls thrown up, to flutter down.
engine::Object& AddConfetti(engine::Object& parent, float extent, bool isUnscaled = false);
/// The shine of a finished job: a ring, flying stars, bubbles and lasting glints. Put it just in front of the object.
engine::Object& AddCleanShine(engine::Object& parent, engine::Vec3 position, float extent);

}  // namespace art
