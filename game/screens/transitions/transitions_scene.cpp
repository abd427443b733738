/*
 * Builds the transition screens, each filed under its type. Most are one-shot particle showers
 * that differ only in sprite, motion, count, size and colour; one is a foam wall moved by an
 * animation clip, and one is a plain fade. Showers and foam are also given what tells their screen
 * to close: a particle system to time it by, or an event at the clip's end.
 */
#include "art/effects/effects.h"
#include "engine/core/enum_names.h"
#include "game/screens/scene_helpers.h"
#include "game/screens/screen_builders.h"
#include "game/screens/transitions/transitions.h"

namespace UI {

using namespace engine;
using namespace art;
using namespace Transition;
using Type = Enums::TransitionParticleTypes;

namespace {

template <class Screen>
Screen& AddTransition(Object& root, Type type) {
  return AddKeyedScreen<Screen>(root, std::string(EnumName(type)), type, canvas_order::kTransitions);
}

enum class Motion { Rise, Fall, Burst, Swirl };

struct Shower {
  ParticleSprite sprite;
  Motion motion;
  int count;
  Range size;
  std::vector<Color> colors;
};

Particles& AddShower(Object& screen, const Shower& shower) {
  constexpr float kEmissionSeconds = .35f;
  const bool isUpward = shower.motion == Motion::Rise;
  const bool isVertical = isUpward || shower.motion == Motion::Fall;
  // The second anchor coordinate is 0 for Rise, 1 for Fall and .5 otherwise, so showers start at
  // the bottom, the top or the centre.
  Object& origin = ui::AddRect(screen, "Origin", {.anchor = ui::Anchor::At(.5f, isVertical ? !isUpward : .5f)});
  // Turns a total into a rate: 70 particles over .35 seconds are emitted at 200 a second. With
  // looping off, that makes about 70 in all.
  Particles& particles = AddStream(origin, "Particles", shower.sprite, shower.count / kEmissionSeconds);
  particles._loops = false;
  particles._isEmissionOn = particles._isUnscaled = true;
  particles._duration = kEmissionSeconds;
  particles._lifetime = {.6f, 1};
  particles._size = shower.size;
  particles._colors = shower.colors;
  particles._speed = {900, 2600};
  if (shower.sprite == ParticleSprite::Drop) particles._stretch = .04f;
  if (shower.sprite == ParticleSprite::Star || shower.sprite == ParticleSprite::Coin) particles._spin = {-260, 260};

  if (isVertical) {
    particles.GetObject().SetLocalRotation(LookRotation(isUpward ? kUp : -kUp));
    particles._shape = {.kind = EmitterShape::Kind::Box, .size = {1100, 0, 200}};
    particles._wander = 120;
  } else {
    particles._shape = {.kind = EmitterShape::Kind::Circle, .radius = 160};
    particles._drag = 1.6f;
  }
  if (shower.motion == Motion::Swirl) {
    // Particles already in the air turn with the revolving origin; without this they would keep to
    // their own paths and form no vortex.
    particles._followsEmitter = true;
    Revolve(origin, 1.1f);
  }
  return particles;
}

void AddParticleTransition(Object& root, Type type, const Shower& main) {
  auto& transition = AddTransition<MinigameTransitionParticleUI>(root, type);
  // This system times the closing: .35 seconds of emission plus a longest life of 1 gives 1.35
  // seconds. The sparkles below share both values, so they are gone by then too.
  transition._particleSystem = AddShower(transition.GetObject(), main);
  AddShower(transition.GetObject(), {ParticleSprite::Sparkle, main.motion, 22, {50, 130}, {kWhite, Rgb(0xFFF3B0)}});
}

constexpr Color kSuds = Rgb(0xE4F5FF);
constexpr Vec2 kCrestSize{1080, 340};

/// Three rows of suds, palest in front, that end in a straight edge at the bottom.
void DrawCrest(Sketch& sketch) {
  Rng rng(4);
  float height = 130;
  // The rows start at heights 130, 210 and 290, each covering the foot of the one before. The last
  // has the foam's own colour, so the crest runs into the wall without a seam.
  for (const Color color : {Rgb(0x7FCBFF), Rgb(0xB5E2FF), kSuds}) {
    sketch.Box({0, height}, kCrestSize).Fill(color);
    for (float x = rng.Range(-40, 0); x < kCrestSize.x + 60; x += rng.Range(90, 140)) {
      const float radius = rng.Range(62, 104);
      const Vec2 center(x, height + rng.Range(-20, 20));
      sketch.Circle(center, radius).Fill(color);
      sketch.Arc(center, radius * .74f, 215, 262).Stroke(kWhite, 11);
    }
    height += 80;
  }
}

/// A wall of foam that rises over the screen, hides all of it around half a second in, and leaves by the top.
void AddFoamWipe(Object& root, Type type) {
  constexpr float kSeconds = 1.05f;
  auto& transition = AddTransition<TransitionAnimationUI>(root, type);
  Object& screen = transition.GetObject();
  ui::Image& foam = ui::AddColor(screen, "Foam", kSuds);
  foam._takesTouches = true;
  const ui::SpritePtr crest = ui::MakeSprite(kCrestSize, DrawCrest);
  ui::AddImage(foam.GetObject(), "Crest", crest, {.anchor = ui::kTop, .position = {0, -4}, .pivot = {.5f, 0}});
  // The same sprite turned half round about the middle of its straight edge, so the suds hang
  // below the foam. The 4 units of overlap keep a gap from showing.
  ui::AddImage(foam.GetObject(), "Tail", crest, {.anchor = ui::kBottom, .position = {0, 4}, .pivot = {.5f, 0}})
      .GetObject()
      .SetLocalEulerAngles({0, 0, 180});
  // Replaces the usual lifetime: the last bubble is emitted at .35 and lives .7 seconds, so it
  // dies at 1.05, just as the clip ends.
  AddShower(screen, {ParticleSprite::Bubble, Motion::Rise, 40, {120, 340}, {Rgb(0x8FD0FF), Rgb(0xC9B0FF)}})._lifetime =
      .7f;

  auto& rect = *foam.GetObject().Get<ui::Rect>();
  // In screen heights: the wall starts 1.25 below, covers the screen exactly from .42 to .58
  // seconds, and ends 1.25 above. The extra quarter makes room for the crest and the tail.
  const Curve rise{{0, -1.25f}, {.42f, 0, Ease::OutSine}, {.58f, 0}, {kSeconds, 1.25f, Ease::InSine}};
  const auto place = [&rect, rise](float time) { rect._anchor = {{0, rise(time)}, {1, rise(time) + 1}}; };
  auto& detector = screen.Add<Utilities::AnimEventTriggerDetector>();
  transition._animEventTriggerDetector = detector;
  // `TransitionAnimationUI` triggers the state and recognises the event by these two names; if
  // they differed, the screen would not play or not close.
  transition._animator = AddUnscaledAnimator(screen).AddTriggeredState(
      "Play", Clip(kSeconds).Track(rect, place).Event(kSeconds, Relay(detector, "AnimFinish")));
}

}  // namespace

void BuildTransitions(Object& root) {
  using enum ParticleSprite;
  const std::vector water{Rgb(0xBDEBFF), Rgb(0x6CCBFF), Rgb(0x35A8FF)};
  const std::vector gold{Rgb(0xFFE352), Rgb(0xFFC21E)};
  const std::vector fire{Rgb(0xFF5A3C), Rgb(0xFF9A24), Rgb(0xFFD226)};
  // Light enough to leave the finished level in view.
  AddParticleTransition(root, Type::HeavenParticles, {Bubble, Motion::Rise, 30, {60, 210}, {kWhite}});
  AddParticleTransition(root, Type::HellParticles, {Cloud, Motion::Rise, 70, {180, 420}, fire});
  AddParticleTransition(root, Type::GoldenKeyParticles, {Star, Motion::Burst, 70, {60, 160}, gold});
  AddParticleTransition(root, Type::CoinParticles, {Coin, Motion::Fall, 70, {80, 150}, {kWhite}});
  AddParticleTransition(root, Type::WaterShowerParticles, {Drop, Motion::Fall, 170, {26, 60}, water});
  AddParticleTransition(root, Type::WaterSplashParticles, {Drop, Motion::Burst, 150, {30, 80}, water});
  AddParticleTransition(root, Type::WaterSpreadParticles, {Puff, Motion::Burst, 110, {90, 260}, water});
  AddParticleTransition(root, Type::WaterVortexParticles, {Bubble, Motion::Swirl, 100, {70, 220}, water});
  AddFoamWipe(root, Type::BubbleSplashParticles);

  auto& fade = AddTransition<AlphaTweenTransitionUI>(root, Type::AlphaTransition);
  fade._image = AddDimmer(fade.GetObject());
}

}  // namespace UI
