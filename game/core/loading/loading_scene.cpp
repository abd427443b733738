/*
 * Builds the loading screen out of sprites drawn by code, added from the backdrop forward: sky,
 * bubbles, lather, logo and bar. Movement comes from endless clips that compute a position or
 * scale from the clip's time. The bar is the exception, as its fill amount is changed by the
 * controller and its knob merely follows that amount.
 */
#include "game/core/loading/loading_scene.h"

#include "art/ui/skin.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/motion/animator.h"
#include "game/core/loading/logo.h"
#include "game/screens/canvas_order.h"

using namespace engine;

namespace {

constexpr Vec2 kBar{680, 56};
constexpr float kFirstFill = .128f;  // two steps of the creep, which then ends short of full
constexpr int kBubbleCount = 14;

// Plays the clip endlessly as the object's start state. It is unscaled, so the screen keeps moving
// even while game time is slowed or stopped.
void Loop(Object& object, Clip clip) {
  object.Add<Animator>().AddStartState("Loop", std::move(clip.Loop()))._isUnscaled = true;
}

void AddSky(Object& screen) {
  constexpr Vec2 kSize{135, 240};  // all soft, so a small picture will do
  // The sprite is 270 by 480, and the doubled scale lets the drawing keep to units of 135 by 240.
  const ui::SpritePtr sky = ui::MakeSprite(kSize * 2.f, [=](Sketch& sketch) {
    sketch.Scale({2, 2}).Flood(Ink::Vertical(0, kSize.y, Rgb(0x2F8DF7), Rgb(0x6FE3F2)));
    sketch.Flood(
        Ink::Radial({kSize.x / 2, kSize.y * .38f}, 96, {{0, kWhite.WithAlpha(.6f)}, {1, kWhite.WithAlpha(0)}}));
  });
  // Takes the touches that would otherwise reach the interface beneath.
  ui::AddImage(screen, "Sky", sky, ui::kFill)._takesTouches = true;
}

void AddRisingBubbles(Object& screen) {
  constexpr float kDiameter = 180;
  const ui::SpritePtr sprite = ui::MakeSprite(Vec2(kDiameter), [](Sketch& sketch) {
    DrawSoapBubble(sketch.Translate(Vec2(kDiameter / 2)), kDiameter / 2 - 4);
  });
  // A fixed seed gives the same sizes and places on each start.
  Rng rng(11);
  for (int i = 0; i < kBubbleCount; ++i) {
    const float size = rng.Range(50, kDiameter);
    Object& bubble = ui::AddImage(screen, "Bubble", sprite, {.size = Vec2(size)}).GetObject();
    // Each bubble gets a column one fourteenth of the screen wide and a random place within it, so
    // they cannot all bunch together.
    const float x = Screen::kWidth * ((static_cast<float>(i) + rng.Value()) / kBubbleCount - .5f);
    const float start = static_cast<float>(i) * .618f;  // the golden ratio spreads them evenly
    // Bigger bubbles rise faster: one of size 50 takes 1500 / 85, about 17.6 seconds, and one of
    // 180 takes 10.
    const float seconds = 1500 / (60 + size * .5f);
    Loop(bubble, Clip(seconds).Track(bubble, [=, &bubble](float time) {
      // A climb starts and ends half of the largest diameter beyond the screen's edge, so the jump
      // from top to bottom is out of sight. The sway makes two whole waves per climb and is zero
      // at both ends.
      const float rise = glm::fract(start + time / seconds);
      bubble.SetLocalPosition({x + 26 * std::sin(2 * kTau * rise), (rise - .5f) * (Screen::Height() + kDiameter), 0});
    }));
  }
}

void AddLogo(Object& screen) {
  Object& logo = ui::AddRect(screen, "Logo", {ui::Anchor::At(.5f, .6f)});
  Object& emblem = ui::AddImage(logo, "Emblem", EmblemSprite(), {.position = {0, 190}}).GetObject();
  Loop(emblem,
       Clip(3).Position(emblem,
                        {{0, {0, 180, 0}}, {1.5f, {0, 204, 0}, Ease::InOutSine}, {3, {0, 180, 0}, Ease::InOutSine}}));
  ui::AddImage(logo, "Name", WordmarkSprite(), {.position = {0, -150}});

  float delay = 0;
  // The third number is the glint's size, not a depth.
  for (const Vec3& spot : {Vec3(-340, 330, 120), Vec3(424, -50, 104), Vec3(318, 420, 84), Vec3(-446, -236, 66)}) {
    Object& glint = ui::AddImage(logo, "Glint", GlintSprite(), {.position = spot, .size = Vec2(spot.z)}).GetObject();
    Loop(glint, Clip(1.6f).Track(glint, [&glint, delay](float time) {
      // Swings between .5 and 1.1. The delay is a share of the cycle, not seconds, and one wave
      // fills the clip exactly, so the loop has no seam.
      glint.SetLocalScale(.8f + .3f * std::sin(kTau * (time / 1.6f + delay)));
    }));
    delay += .37f;
  }
}

ui::Image& AddBar(Object& screen) {
  constexpr float kRim = 14;
  Object& bar = ui::AddRect(screen, "Bar", {ui::Anchor::At(.5f, .27f), {0, 0}, kBar});
  // The sprite is 28 larger than the bar on each side: 14 of margin, which leaves room for the
  // shadow 8 lower, then 7 of white rim and 7 of navy around the fill.
  ui::AddImage(bar, "Groove", ui::MakeSprite(kBar + 4 * kRim, [](Sketch& sketch) {
                 const Vec2 size = kBar + 2 * kRim;
                 sketch.Box({kRim, kRim + 8}, size, size.y / 2).Fill(art::kNavy.WithAlpha(.22f));
                 sketch.Box({kRim, kRim}, size, size.y / 2).Fill(kWhite);
                 sketch.Box(Vec2(kRim + 7), size - 14.f, size.y / 2 - 7).Fill(art::kNavy);
               }));
  ui::Image& fill =
      ui::AddImage(bar, "Fill", ui::MakeSprite(kBar, [](Sketch& sketch) {
                     const art::Candy& candy = art::candy::kGreen;
                     sketch.Box({0, 0}, kBar, kBar.y / 2).Fill(Ink::Vertical(0, kBar.y, candy.top, candy.bottom));
                     sketch.Box({16, 7}, {kBar.x - 32, 16}, 8).Fill(kWhite.WithAlpha(.45f));
                   }));
  fill._fill = ui::Image::Fill::LeftToRight;
  fill._fillAmount = kFirstFill;

  // Rides on the end of the fill, and hides its straight cut.
  Object& knob = art::AddCandy(bar, "Knob", art::candy::kGold, {.size = Vec2(84)});
  ui::AddImage(knob, "Glint", GlintSprite(), {.size = Vec2(64)});
  // The clip's time is ignored; it only serves to run this on each frame. At the first fill of
  // .128 the knob stands at -.372 * 680 - 12, about -265, and at full it reaches 328.
  Loop(knob, Clip(1).Track(knob, [&](float) {
    knob.SetLocalPosition({(fill._fillAmount - .5f) * kBar.x - 12, 4, 0});
  }));
  ui::AddText(bar, "Caption", "Loading...", art::Headline(60), {ui::kTop, {0, 84}, {kBar.x, 80}});
  return fill;
}

}  // namespace

// The tree is still inactive, so the controller can be added first and handed its bar afterwards.
LoadingScreenController& BuildLoadingScreen(Object& sceneRoot) {
  Object& screen = sceneRoot.AddChild("LoadingScreen");
  screen.Add<ui::Canvas>(UI::canvas_order::kLoadingScreen);
  AddSky(screen);
  AddRisingBubbles(screen);
  ui::AddImage(screen, "Lather", LatherSprite(), {.anchor = ui::kBottom, .pivot = {.5f, 0}});
  AddLogo(screen);
  auto& controller = screen.Add<LoadingScreenController>();
  controller._fillingBar = AddBar(screen);
  return controller;
}
