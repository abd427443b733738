/*
 * Builds the carpet, its frame and the beaters as meshes from swept tubes, turned profiles, sheets
 * and one sculpted solid. The parts fit by shared measures: the fold's radius must exceed the
 * bar's, and a beater's head starts at the origin where its handle ends. The functions keep no
 * state, so each call yields a fresh model.
 */
#include "game/minigames/carpet/carpet_models.h"

#include <cmath>

#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"

namespace Minigame::CarpetGame {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kGrip{0x8A55F0, .6f};
constexpr Paint kCane{0xE9B46F, .5f, 0, .08f};
constexpr float kHandle = 1.1f;  ///< From the grip's end to the head.
// More than the bar's radius of .065 in BeatingFrame, so the cloth clears the bar by .025.
constexpr float kFold = .09f;    ///< The radius of the carpet's fold over the bar.

Model Handle(Paint wrap) {
  Model handle = Painted(
      Lathe({{0, -kHandle}, {.08f, -kHandle}, {.09f, -kHandle + .5f}, {.06f, -.05f}, {.05f, 0}, {0, 0}}, .03f, 16),
      kCane);
  // The profile stays just outside the cane's, .092 to .1 against at most .09, or the wrap would
  // sink into it.
  handle.Add(Lathe({{.092f, -kHandle + .05f}, {.1f, -kHandle + .1f}, {.1f, -kHandle + .42f}, {.092f, -kHandle + .48f}},
                   .01f, 16),
             wrap);
  handle.Add(Torus(.06f, .02f, 14, 6), paint::kGold, At(0, -kHandle - .02f, 0));
  return handle;
}

}  // namespace

Model Carpet(float width, float height) {
  // Woven part on a grid fine enough to ripple, and a binding that follows the same grid.
  Model carpet = Sheet({-width / 2, 0, -kFold}, {0, -height, 0}, {width, 0, 0}, {24, 36});
  for (const float x : {-width / 2, width / 2}) {
    carpet.Add(Tube({{x, 0, -kFold}, {x, -height / 2, -kFold}, {x, -height, -kFold}}, .035f, 6));
  }
  // Rounded down, then one more for the far edge: a width of 3.1 gives 28 gaps and 29 tassels. The
  // width must be at least .11, else there are no gaps to divide by.
  const int tassels = static_cast<int>(width / .11f);
  for (int i = 0; i <= tassels; ++i) {
    const float x = -width / 2 + width * static_cast<float>(i) / static_cast<float>(tassels);
    const float sway = .03f * std::sin(static_cast<float>(i) * 1.7f);
    // Starts .02 above the lower edge to overlap the weave, then bends one way and back by the
    // same sway.
    carpet.Add(TaperedTube(
        {{x, -height + .02f, -kFold}, {x + sway, -height - .14f, -kFold}, {x - sway, -height - .26f, -kFold}}, .02f,
        .008f, 5));
  }
  carpet.Add(Tube({{-width / 2, -height, -kFold}, {width / 2, -height, -kFold}}, .04f, 6));
  // The top folds over the bar.
  carpet.Add(Surface({8, 6}, [&](Vec2 uv) {
    // Half a turn, from the front at z = -kFold, over the top at y = kFold, to the back at z =
    // +kFold.
    const float turn = uv.y * 3.1416f;
    return Vec3(-width / 2 + uv.x * width, kFold * std::sin(turn), -kFold * std::cos(turn));
  }));
  // Comes after the last part is added, so that the binding, tassels and fold get coordinates too.
  // Across runs from -.5 to .5, which the user of the mesh has to shift; down runs from 0 to 1 at
  // the lower edge and beyond 1 in the tassels.
  carpet.ProjectUv(kRight / width, -kUp / height);
  return Painted(carpet, paint::kBlank);
}

Model BeatingFrame(float width) {
  constexpr Paint kMetal{0x1FC9D6, .9f, .3f};
  Model frame;
  for (const float side : {-1.f, 1.f}) {
    const float x = side * width / 2;
    frame.Add(Tube({{x, 0, -.5f}, {x, kBarHeight, 0}}, .07f, 12), kMetal);
    frame.Add(Tube({{x, 0, .6f}, {x, kBarHeight, 0}}, .07f, 12), kMetal);
    // Wider than the tubes, it hides the joint where two legs and the bar meet.
    frame.Add(Sphere(.11f, 12), paint::kSunny, At(x, kBarHeight, 0));
    for (const float z : {-.5f, .6f}) frame.Add(Puck(.14f, .04f, .02f, 12), paint::kRubber, At(x, .03f, z));
  }
  frame.Add(Tube({{-width / 2, kBarHeight, 0}, {width / 2, kBarHeight, 0}}, .065f, 12), kMetal);
  return SelfShaded(std::move(frame));
}

Model BeaterModel(Beater kind) {
  Model beater;
  switch (kind) {
    case Beater::Rattan: {
      // Cane bent into a three-leafed knot.
      std::vector<Vec3> knot;
      for (int i = 0; i <= 72; ++i) {
        const float t = static_cast<float>(i) / 72 * 6.2832f;
        // Swings between .52 and .2 three times a turn, which makes the leaves; the last point
        // falls on the first and closes the loop.
        const float r = .36f + .16f * std::cos(3 * t);
        knot.push_back({r * std::sin(t), .5f + r * std::cos(t) * 1.15f, .02f * std::sin(3 * t)});
      }
      beater.Add(Tube(knot, .035f, 8), kCane);
      beater.Add(Tube({{0, 0, 0}, {0, .15f, 0}}, .05f, 10), kCane);
      beater.Add(Handle(kGrip));
      break;
    }
    case Beater::Paddle: {
      const auto holes = [](Vec3 p) {
        float paddle = sd::Extrude(sd::Rectangle({p.x, p.y - .5f}, {.3f, .38f}, .26f), p.z, .035f, .02f);
        for (int i = 0; i < 7; ++i) {
          const float a = static_cast<float>(i) / 6 * 6.2832f;
          // Six holes on an oval and the seventh in the middle.
          const Vec3 at = i == 6 ? Vec3(0, .5f, 0) : Vec3(.18f * std::sin(a), .5f + .24f * std::cos(a), 0);
          paddle = sd::Carve(paddle, sd::Ball(p, at, .06f), .01f);
        }
        return paddle;
      };
      // The box leaves .05 around the paddle's outline, which spans x = -.3 to .3 and y = .12 to
      // .88. A larger paddle needs a larger box.
      beater.Add(Sculpt(holes, {{-.35f, .07f, -.06f}, {.35f, .93f, .06f}}, .012f, 2500), paint::kCherry);
      beater.Add(Tube({{0, 0, 0}, {0, .14f, 0}}, .05f, 10), paint::kCherry);
      beater.Add(Handle(paint::kSunny));
      break;
    }
    case Beater::Racket: {
      std::vector<Vec3> oval;
      for (int i = 0; i <= 48; ++i) {
        const float t = static_cast<float>(i) / 48 * 6.2832f;
        oval.push_back({.3f * std::sin(t), .52f - .4f * std::cos(t), 0});
      }
      beater.Add(Tube(oval, .04f, 10), paint::kAzure);
      // The limit lies a little past .2 so that rounding in the summed steps can't drop the last
      // string.
      for (float x = -.2f; x <= .21f; x += .1f) {
        // Half the oval's height at this x, so the string ends on the rim: about .3 at x = .2. The
        // max keeps the root's argument from going negative.
        const float h = .4f * std::sqrt(std::max(0.f, 1 - (x / .3f) * (x / .3f)));
        beater.Add(Tube({{x, .52f - h, 0}, {x, .52f + h, 0}}, .01f, 5), paint::kMilk);
      }
      for (float y = .22f; y <= .83f; y += .1f) {
        const float w = .3f * std::sqrt(std::max(0.f, 1 - ((y - .52f) / .4f) * ((y - .52f) / .4f)));
        beater.Add(Tube({{-w, y, 0}, {w, y, 0}}, .01f, 5), paint::kMilk);
      }
      beater.Add(Handle(paint::kMint));
      break;
    }
  }
  return SelfShaded(std::move(beater));
}

}  // namespace Minigame::CarpetGame
