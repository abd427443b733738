/*
 * Builds three floating bubbles, two that pay money for a video and one that holds a key, each
 * inside an overlay of its own. `AddBubbleOverlay` makes the overlay and its element, `Inflate`
 * gives the element its film, collider, touch tag, splash and animator, and the caller puts in the
 * prize. "Pop" is registered last, since the money bubbles first add an event to its clip. The
 * state and trigger names must match those that the bubble elements set at run time.
 */
#include "art/effects/effects.h"
#include "art/props/treasure.h"
#include "art/shapes/primitives.h"
#include "game/screens/bubbles/key_bubble.h"
#include "game/screens/bubbles/money_bubble.h"
#include "game/screens/bubbles/overlay_stage.h"
#include "game/screens/scene_helpers.h"

namespace UI::overlay_stage {

using namespace engine;
using namespace art;
using namespace Overlays;
using namespace Overlays::Floating3DItemOverlayUIElements;
using Enums::OverlayTypes;

namespace {

constexpr float kRadius = 118 * kUnit;
// The clip's end, the longest life of a scattered piece and the money bubbles' closing event all
// follow from this.
constexpr float kPopSeconds = .8f;

/// Keeps a piece of UI over a bubble for as long as that can be tapped. A level's touch surface covers the screen and
/// comes before any collider, so this is where the bubble's taps really land.
class BubbleTag : public Component {
 public:
  // Set by the scene.
  Ref<Camera> _camera;
  Ref<Collider> _collider;
  Ref<ui::Rect> _tag;

 private:
  void OnAfterFrame() override {
    // `Burst` disables the collider, so the tag, and the price on a money bubble's tag, goes as
    // soon as the bubble pops rather than when the clip ends.
    _tag->GetObject().SetActive(_collider->IsEnabled());
    _tag->SetScreenPosition(_camera->WorldToScreen(_collider->GetObject().Position()));
  }
};

struct BubbleParts {
  Object& contents;  ///< Inside the film, which has radius 1 there.
  Object& tag;
  Object& splash;
  Clip pop;
};

Object& AddFilm(Object& body, Color tint) {
  // Both meshes are static, so the three bubbles share them and differ only in material.
  static const MeshPtr ball = MakeMesh(Painted(Sphere(1, 28), {0xFFFFFF, 1, 0, .3f}));
  static const MeshPtr card =
      MakeMesh(Sheet({-1, -1, 0}, {0, 2, 0}, {2, 0, 0}, {1, 1}).ProjectUv({.5f, 0, 0}, {0, .5f, 0}));
  Object& film = body.AddChild("Film");
  // Behind the contents, which the flat view does not betray, so that they keep their colours.
  AddProp(film, "Ball", ball, {.blending = Blending::Transparent, .color = tint.WithAlpha(.62f)})
      .SetLocalPosition({0, 0, 2});
  // The card's projected coordinates run from -.5 to .5, as x = -1 gives -.5 and x = 1 gives .5.
  // The offset moves them to 0 to 1, so the sprite fills the card once.
  const Material sheen{.shading = Shading::Unlit,
                       .blending = Blending::Transparent,
                       .texture = TextureOf(ParticleSprite::Bubble),
                       .offset = Vec2(.5f)};
  // Nearer to the camera than the contents, so that the highlight lies over the prize.
  AddProp(film, "Sheen", card, sheen).SetLocalPosition({0, 0, -1.3f}).SetLocalScale(1.08f);
  return film;
}

Particles& AddScatter(Object& splash, ParticleSprite sprite, int count, Range size) {
  Particles& pieces = AddBurst(splash, "Scatter", sprite, count);
  pieces._shape = {.kind = EmitterShape::Kind::Circle, .radius = kRadius};
  // At most .75 s. The splash comes on .04 s into the pop, so its last piece is gone by .79 s,
  // just before the clip switches the splash off at .8 s.
  pieces._lifetime = {.45f, kPopSeconds - .05f};
  pieces._speed = {.3f, .9f};
  pieces._size = {size.min * kUnit, size.max * kUnit};
  pieces._isUnscaled = true;
  return pieces;
}

/// Everything of a bubble but what is in it. The caller finishes the clip `pop` and adds it as the state "Pop".
BubbleParts Inflate(BubbleUIElement& bubble, Camera& camera, Color tint, float speed) {
  Object& root = bubble.GetObject();
  // The collider sits on the root, outside the scaled body, so wobbling and squashing change
  // neither the tap area nor the inset that the floating code takes from its bounds. Its radius is
  // 118 * 1.1 = 129.8 units.
  auto& collider = root.Add<SphereCollider>(kRadius * 1.1f);
  collider._isTrigger = true;
  bubble._collider = collider;
  bubble._colliders = {collider};
  bubble._speed = speed * kUnit;
  bubble._topMargin = 440 * kUnit;
  bubble._bottomMargin = 430 * kUnit;  // the banner and the tool box

  // "Size" holds the radius, which leaves "Body" free for the clips to scale around 1.
  Object& body = root.AddChild("Size").SetLocalScale(kRadius).AddChild("Body");
  Object& film = AddFilm(body, tint);
  // A child of the root and not of the body, which the pop shrinks to nothing while the pieces are
  // still flying.
  Object& splash = root.AddInactiveChild("Splash");
  AddScatter(splash, ParticleSprite::Bubble, 14, {24, 60});
  AddScatter(splash, ParticleSprite::Sparkle, 8, {50, 100});

  Object& canvas = AddScreen(root, "Touch", canvas_order::kBubbles).SetActive(true);
  // The side is 2.2 * 118 = 259.6 units, the collider's diameter, so the touch area just encloses
  // it.
  Object& tag = ui::AddRect(canvas, root.Name() + "Tag", {.size = Vec2(2.2f * kRadius / kUnit)});
  tag.Add<ui::TouchArea>();
  // On the canvas and not on the tag, because it has to keep running while the tag is inactive in
  // order to switch it on again.
  auto& follower = canvas.Add<BubbleTag>();
  follower._camera = camera;
  follower._collider = collider;
  follower._tag = tag.Get<ui::Rect>();

  const Vec3 round(1), wide(1.045f, .955f, 1), squashed(1.22f, .8f, 1);
  const auto sine = Ease::InOutSine;
  // Also undoes a pop, which leaves the film swollen and inactive and the body at scale 0. A
  // bubble that is reset must pass through this state to be seen again.
  const Clip appear = Clip(.6f)
                          .Active(film, {{0, true}})
                          .Active(splash, {{0, false}})
                          .Scale(film, {{0, 1}})
                          .Scale(body, PopIn(0, .6f))
                          .Scale(tag, PopIn(0, .6f));
  // `2.f - wide` mirrors the stretch: (1.045, .955, 1) becomes (.955, 1.045, 1). The loop starts
  // and ends round, so it repeats without a jump.
  const Clip drift =
      Clip(1.6f).Loop().Scale3(body, {{0, round}, {.4f, wide, sine}, {1.2f, 2.f - wide, sine}, {1.6f, round, sine}});
  const Clip hit = Clip(.9f).Scale3(body, {{0, round}, {.1f, squashed, Ease::OutQuad}, {.9f, round, Ease::OutElastic}});
  // "Reset" names no source state, so that it works from "Pop" too, while "Hit" is taken from
  // "Drift". "Pop" has no way out by time.
  bubble._animator = AddUnscaledAnimator(root)
                         .AddStartState("Appear", appear)
                         .AddState("Drift", drift)
                         .AddState("Hit", hit)
                         .OnTrigger("Reset", "", "Appear")
                         .OnTrigger("Hit", "Drift", "Hit")
                         .OnEnd("Appear", "Drift")
                         .OnEnd("Hit", "Drift");
  Clip pop(kPopSeconds);
  // The film swells for .09 s and vanishes. The splash starts at .04 s, while the film is still
  // there to cover its beginning.
  pop.Scale(film, {{0, 1}, {.09f, 1.35f, Ease::OutQuad}})
      .Active(film, {{.09f, false}})
      .Active(splash, {{.04f, true}, {kPopSeconds, false}});
  // The contents hang from the body, so this shrinks the prize once the film has gone.
  pop.Scale(body, {{.09f, 1}, {.3f, 0, Ease::InBack}});
  return {body.AddChild("Contents"), tag, splash, std::move(pop)};
}

// Both objects start inactive: opening the overlay activates the outer one, and `StartFloating`
// the inner one.
template <class Overlay, class Element>
Element& AddBubbleOverlay(Object& layer, const std::string& name, OverlayTypes type) {
  auto& overlay = layer.AddInactiveChild(name + "Overlay").template Add<Overlay>();
  auto& bubble = overlay.GetObject().AddInactiveChild(name).template Add<Element>();
  overlay._type = type;
  overlay.Floating3DItemOverlayUiElement = bubble;
  return bubble;
}

void AddKeyBubble(Object& layer, Camera& camera, const MeshPtr& key) {
  auto& bubble = AddBubbleOverlay<Floating3DRewardedKeyBubbleOverlayUI, Floating3DRewardedKeyBubbleUIElement>(
      layer, "KeyBubble", OverlayTypes::Floating3DRewardedKeyOverlayUI);
  const BubbleParts parts = Inflate(bubble, camera, Rgb(0x2F9BFF), 150);
  Object& prize =
      AddProp(parts.contents, "Key", key, {.glow = .15f}).SetLocalScale(1.45f).SetLocalEulerAngles({0, 0, 35});
  bubble._keyObject = Hover(prize, .05f, {0, 30, 8});
  // Unlike the money bubbles' clip, this one carries no event, so the end of the pop does not
  // close the key's overlay.
  bubble._animator->AddTriggeredState("Pop", parts.pop);
}

void AddMoneyBubble(Object& layer, Camera& camera, OverlayTypes type) {
  const bool isPrimary = type == OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
  auto& bubble = AddBubbleOverlay<Floating3DRewardedMoneyBubbleOverlayUI, Floating3DRewardedMoneyBubbleUIElement>(
      layer, isPrimary ? "CoinBubble" : "GemBubble", type);
  bubble._moneyBubbleType = type;
  BubbleParts parts = Inflate(bubble, camera, Rgb(isPrimary ? 0x9B6BFF : 0x2FD0E0), isPrimary ? 125 : 135);

  const Model piece = isPrimary ? StarCoin() : Model().Add(Gem(), TurnX(-15));
  Model prize;
  // Two smaller pieces behind and a larger one in front, merged into one mesh so that the heap
  // hovers as a single prop.
  prize.Add(piece, At(-.36f, .22f, .25f) * TurnZ(20) * Size(.8f))
      .Add(piece, At(.38f, .26f, .2f) * TurnZ(-24) * Size(.72f));
  prize.Add(piece, At(0, -.04f, -.25f) * Size(1.05f));
  Hover(AddProp(parts.contents, "Money", MakeMesh(std::move(prize)), {.glow = .15f}), .05f, {0, 22, 6});
  if (isPrimary) AddScatter(parts.splash, ParticleSprite::Coin, 12, {50, 76})._acceleration = kUp * -1.2f;

  Object& price = AddCandy(parts.tag, "Price", candy::kViolet, {.position = {0, -112}, .size = {190, 58}});
  ui::AddImage(price, "Video", IconSprite(Icon::Video, 58, candy::kViolet.outline), {.position = {-52, 0}});
  ui::AddText(price, "Amount", std::to_string(bubble.kReward), Headline(48, candy::kViolet.outline),
              {.position = {28, 0}});

  auto& detector = bubble.GetObject().Add<Utilities::AnimEventTriggerDetector>();
  bubble._animEventTriggerDetector = detector;
  // The event at the clip's end makes the element close its overlay. `detector` refers to the
  // component, not to a local object, so the callback outlives this function.
  bubble._animator->AddTriggeredState("Pop",
                                      parts.pop.Event(kPopSeconds, [&detector] { detector.OnAnimEventNonParam(); }));
}

}  // namespace

void AddBubbles(Object& layer, Camera& camera, const MeshPtr& key) {
  AddMoneyBubble(layer, camera, OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
  AddMoneyBubble(layer, camera, OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
  AddKeyBubble(layer, camera, key);
}

}  // namespace UI::overlay_stage
