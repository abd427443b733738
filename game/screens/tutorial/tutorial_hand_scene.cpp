/*
 * Draws the tutorial's glove and ripple in code, builds the gestures as animation clips and hands
 * them to the overlay. The overlay moves the hand across the screen, while the clips change only
 * the glove and ripple inside it, so neither overwrites the other. The drag clips have to fit the
 * pauses that the overlay's loop leaves for pressing and lifting.
 */
#include "game/screens/scene_helpers.h"
#include "game/screens/screen_builders.h"
#include "game/screens/tutorial/tutorial_hand_overlay_ui.h"

namespace UI {

using namespace engine;
using namespace art;

namespace {

constexpr Vec2 kGloveSize{230, 290};
constexpr Vec2 kFingertip{88, 26};  // from the sprite's top left
constexpr float kLifted = 1.14f;
constexpr float kPressed = .94f;
constexpr Vec3 kLiftedOffset{22, -26, 0};

/// The whole glove in one ink, grown by `swell`.
void DrawGloveShape(Sketch& sketch, const Ink& ink, float swell) {
  sketch.Line({88, 40}, {88, 150}).Stroke(ink, 42 + swell);
  sketch.Line({124, 114}, {124, 160}).Line({156, 124}, {156, 165}).Line({186, 140}, {184, 175}).Stroke(ink, 36 + swell);
  sketch.Line({36, 150}, {88, 204}).Stroke(ink, 40 + swell);
  sketch.Box({68, 130}, {134, 106}, 46).Fill(ink).Stroke(ink, swell);
}

void DrawGlove(Sketch& sketch) {
  // Three passes from back to front: a faint shadow, a navy shape whose strokes are 16 wider, and
  // the pale glove. The navy shows as an outline of 8 on either side.
  DrawGloveShape(sketch.Save().Translate({5, 11}), kNavy.WithAlpha(.12f), 16);
  DrawGloveShape(sketch.Restore(), kNavy, 16);
  DrawGloveShape(sketch, Ink::Vertical(120, 240, kWhite, Rgb(0xD3DFFF)), 0);
  sketch.Line({108, 108}, {108, 140})
      .Line({141, 114}, {141, 144})
      .Line({172, 128}, {171, 152})
      .Stroke(Rgb(0x8FA0DC), 5);
  sketch.Box({80, 226}, {112, 42}, 18).Stroke(kNavy, 16);
  sketch.Fill(Ink::Vertical(226, 268, candy::kGold.top, candy::kGold.bottom));
  sketch.Line({98, 237}, {140, 237}).Stroke(kWhite.WithAlpha(.7f), 6);
}

void DrawRipple(Sketch& sketch) {
  sketch.Circle(Vec2(90), 76).Fill(kWhite.WithAlpha(.25f)).Stroke(kNavy.WithAlpha(.35f), 20).Stroke(kWhite, 12);
}

/// A ripple spreads from under the finger at that time.
Clip& Press(Clip& clip, ui::Image& ripple, float time) {
  // The ripple grows for .45 seconds and fades during the last .3. A press at .4 thus grows until
  // .85 and starts to fade at .55.
  return clip.Scale(ripple.GetObject(), {{time, 0}, {time + .45f, 1, Ease::OutCubic}})
      .Field(ripple, &ui::Image::_color, {{time + .15f, kWhite}, {time + .45f, kWhite.WithAlpha(0)}});
}

Animator& Animate(Object& hand, ui::Image& glove, ui::Image& ripple) {
  Object& body = glove.GetObject();
  const Color gone = kWhite.WithAlpha(0);
  const auto fade = [&](Clip& clip, Gradient keys) { clip.Field(glove, &ui::Image::_color, std::move(keys)); };

  Clip hover(1.2f);
  hover.Loop().Scale(ripple.GetObject(), {{0, 0}}).Position(body, {{0, Vec3(0)}});
  hover.Scale(body, {{0, 1}, {.6f, 1.06f, Ease::InOutSine}, {1.2f, 1, Ease::InOutSine}});
  fade(hover, {{0, kWhite}});

  Clip click(1);
  // The ripple starts at .4, the moment the glove touches down. The glove is lifted at both ends
  // of the clip, so the loop has no jump.
  Press(click.Loop(), ripple, .4f)
      .Scale(body, {{.2f, kLifted}, {.4f, kPressed, Ease::InQuad}, {.5f, kPressed}, {.85f, kLifted, Ease::OutQuad}})
      .Position(body, {{.2f, kLiftedOffset}, {.4f, Vec3(0)}, {.5f, Vec3(0)}, {.85f, kLiftedOffset, Ease::OutQuad}});
  fade(click, {{0, kWhite}});

  Clip grab(1.1f);
  // The overlay's loop waits 1 second before it drags, so the glove has to be down by then: it
  // lands at .6 and stays.
  Press(grab, ripple, .6f)
      .Scale(body, {{.3f, kLifted}, {.6f, kPressed, Ease::InQuad}})
      .Position(body, {{0, kLiftedOffset * 3.f}, {.6f, Vec3(0), Ease::InOutQuad}});
  fade(grab, {{0, gone}, {.2f, kWhite}});

  // Stays down while a ring swells under the finger, as if charging, so that it reads as held and not as a tap.
  Clip hold(3.4f);
  // The ring snaps back to 0 at 2.61, after its colour has faded out at 2.6, so the jump isn't
  // seen.
  hold.Loop()
      .Scale(body, {{.3f, kLifted}, {.6f, kPressed, Ease::InQuad}, {2.6f, kPressed}, {2.9f, kLifted, Ease::OutQuad}})
      .Position(body, {{0, kLiftedOffset * 3.f},
                       {.6f, Vec3(0), Ease::InOutQuad},
                       {2.6f, Vec3(0)},
                       {3.2f, kLiftedOffset * 3.f, Ease::OutQuad}})
      .Scale(ripple.GetObject(), {{.6f, 0}, {2.6f, 1.2f, Ease::OutSine}, {2.61f, 0}})
      .Field(ripple, &ui::Image::_color, {{.6f, kWhite}, {2.3f, kWhite}, {2.6f, kWhite.WithAlpha(0)}});
  fade(hold, {{0, gone}, {.2f, kWhite}, {3, kWhite}, {3.3f, gone}});

  // Fits the 1-second pause after a drag: the glove has faded out by .95, before the hand goes to
  // its next start.
  Clip release(1);
  release.Scale(ripple.GetObject(), {{0, 0}})
      .Scale(body, {{.15f, kPressed}, {.5f, kLifted, Ease::OutQuad}})
      .Position(body, {{.15f, Vec3(0)}, {1, kLiftedOffset * 3.f, Ease::OutQuad}});
  fade(release, {{.7f, kWhite}, {.95f, gone}});

  // The overlay triggers states by name: the gesture's enum name, and "Drag" and "DragEnd" in its
  // loop. Renaming one here breaks that link.
  return hand.Add<Animator>()
      .AddTriggeredState("Free", hover)
      .AddTriggeredState("Click", click)
      .AddTriggeredState("Hold", hold)
      .AddTriggeredState("Drag", grab)
      .AddTriggeredState("DragEnd", release);
}

}  // namespace

void BuildTutorialHand(Object& root) {
  Object& canvas = AddScreen(root, "Tutorial", canvas_order::kOverlays).SetActive(true);
  auto& overlay = ui::AddRect(canvas, "HandOverlay").SetActive(false).Add<Overlays::TutorialHandOverlayUI>();
  overlay._type = Overlays::Enums::OverlayTypes::TutorialHandOverlayUI;

  Object& hand = ui::AddRect(overlay.GetObject(), "Hand", {.anchor = ui::kBottomLeft}).SetActive(false);
  ui::Image& ripple = ui::AddImage(hand, "Ripple", ui::MakeSprite(Vec2(180), DrawRipple));
  // The fingertip is measured from the top left, a pivot from the bottom left, so y is flipped:
  // about (.38, .91). With the pivot there, scaling and turning leave the fingertip in place.
  const Vec2 pivot(kFingertip.x / kGloveSize.x, 1 - kFingertip.y / kGloveSize.y);
  ui::Image& glove = ui::AddImage(hand, "Glove", ui::MakeSprite(kGloveSize, DrawGlove), {.pivot = pivot});
  glove.GetObject().SetLocalEulerAngles({0, 0, 24});

  overlay._handTransform = hand.Get<ui::Rect>();
  overlay._handGraphics = {glove, ripple};
  overlay._handAnimator = Animate(hand, glove, ripple);
}

}  // namespace UI
