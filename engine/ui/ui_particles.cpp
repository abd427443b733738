/*
 * Draws an emitter's particles as quads on the canvas. Each quad is taken as an offset from the
 * emitter, turned into canvas units and drawn about the element's own placement, with the
 * emitter's texture or else a soft white dot.
 */
#include "engine/ui/ui_particles.h"

#include "engine/render/particles.h"
#include "engine/ui/sprite.h"

namespace engine::ui {
namespace {

const Sprite& SoftDot() {
  static const Sprite& dot = *new Sprite({64, 64}, [](Sketch& sketch) {
    sketch.Flood(Ink::Radial({32, 32}, 32, {{0, kWhite}, {.4f, kWhite.WithAlpha(.8f)}, {1, kWhite.WithAlpha(0)}}));
  });
  return dot;
}

}  // namespace

void DrawParticles(Brush& brush, const Element& element) {
  const auto& particles = static_cast<const Particles&>(*element.component);
  static std::vector<ParticleQuad> quads;
  quads.clear();
  particles.AppendQuads(quads);
  if (quads.empty()) return;

  // Particles live in the world, which knows nothing of anchors: only their offsets from the emitter carry over.
  const Object& canvas = element.canvas->GetObject();
  const Mat4 toCanvas = glm::inverse(canvas.WorldMatrix());
  const Vec3 emitter = particles.GetObject().Position();
  Element unturned = element;
  // The offsets come out in the canvas's axes, so the element's own turn and scale must not be
  // applied to them.
  unturned.placement.axes = Placement::Of(canvas).axes;
  brush.Begin(unturned);

  const Patch patch = particles._texture ? Patch{particles._texture.get()} : SoftDot().PatchFor(1);
  for (const ParticleQuad& quad : quads) {
    const Vec2 center = toCanvas * Vec4(quad.position - emitter, 0);
    const Vec2 streak = toCanvas * Vec4(quad.velocity * particles._stretch, 0);
    const Vec2 along = streak == Vec2(0) ? Polar(glm::radians(quad.angle)) : Normalize(streak);
    // Half the length: a particle 10 long with a streak of 30 is drawn 40 long, centred on its
    // position.
    const Vec2 x = (along * quad.size.x + streak) / 2.f;
    const Vec2 y = Vec2(-along.y, along.x) * quad.size.y / 2.f;
    brush.AddQuad(patch, {center - x - y, center + x - y, center + x + y, center - x + y}, quad.color,
                  particles._isAdditive);
  }
}

}  // namespace engine::ui
