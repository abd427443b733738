/*
 * Models the skimming net, the litter and the poolside furniture from simple shapes. Most round
 * pieces are profiles of radius and height turned about y, and are painted by position while still
 * upright; only then are they laid down or joined to other parts. Painting after that would shift
 * the patterns or spill them onto the neighbours. `LitterPiece` is the way in to the litter, and
 * `variant` picks colour or shape by remainder.
 */
#include "game/minigames/pool/pool_models.h"

#include "art/palette.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"

namespace MiniGame::PoolCleaning::PoolCleaning_Scripts {

using namespace engine;
using namespace art;

// The hoop lies flat round the origin, and the pole climbs from its back toward -z.
Model SkimmerNet() {
  Model net;
  // A blue frame with a white rim, and a bag of fine white mesh that sags toward the back.
  net.Add(Torus(kHoopRadius, .07f, 40, 10), {0x1F9BFF, .95f});
  net.Add(Torus(kHoopRadius - .02f, .035f, 40, 8), paint::kMilk, At(0, .06f, 0));
  // The pole: a collar on the hoop, a long chrome shaft and a rubber grip.
  const Vec3 collar(0, .05f, -kHoopRadius - .05f), tip(0, 2.6f, -kHoopRadius - 3.2f);
  net.Add(Tube({collar + Vec3(0, 0, .15f), collar + Vec3(0, .15f, -.35f)}, .09f), {0x1F9BFF, .95f});
  net.Add(Tube({collar + Vec3(0, .1f, -.3f), tip}, .06f), paint::kChrome);
  const Vec3 along = Normalize(tip - collar);
  net.Add(Tube({tip - along * .8f, tip}, .085f, 12), paint::kSunny);
  // The rings sit .15, .33, .51 and .69 back from the tip, all on the grip's .8, and are slightly
  // wider than it so that they stand out.
  for (int i = 0; i < 4; ++i)
    net.Add(Torus(.09f, .02f, 14, 6), paint::kTangerine, At(tip - along * (.15f + .18f * i)) * Along(along));
  net.Add(Sphere(.1f, 12), paint::kTangerine, At(tip));
  return net;
}

Model NetBag() {
  std::vector<Vec2> bag;
  for (int i = 0; i <= 10; ++i) {
    const float t = static_cast<float>(i) / 10;
    // The cube keeps the bag wide and closes it late: halfway down, the radius is still about .91
    // of the hoop's, and at the bottom only .005 is left. That remainder keeps the last ring from
    // shrinking to a point.
    bag.push_back({kHoopRadius * std::sqrt(std::max(0.f, 1 - t * t * t)) * .97f + .005f, -kBagDepth * t});
  }
  std::reverse(bag.begin(), bag.end());
  Model mesh = Spin(bag, 28);
  // Painted before the warp, so the mesh pattern follows the unsheared shape. The product of the
  // sines stays between 0 and 1, as the blend needs.
  mesh.PaintBy([](Vec3 p) {
    const float grid = std::abs(std::sin(p.x * 22)) * std::abs(std::sin(p.z * 22)) * std::abs(std::sin(p.y * 22));
    return Paint(Lerp(Rgb(0xE8F4FF), Rgb(0xA8C8F0), grid), .3f, 0, .1f);
  });
  // The shift grows with depth and is zero at y = 0, so the rim stays on the hoop while the bottom
  // moves back by .45 of the bag's depth.
  mesh.Warp([](Vec3 p) { return p + Vec3(0, 0, p.y * .45f); });  // trails behind as it skims
  return mesh;
}

namespace {

Model Leaf(int variant) {
  const std::array<Paint, 3> colours{Paint(0x5FD23A, .5f), Paint(0xFFA51F, .5f), Paint(0xE8452E, .5f)};
  std::vector<Vec2> outline;
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) / 24 * kTau;
    // Odd variants get five notches round the edge, each cutting the radius by up to a quarter,
    // from .21 to about .16; even ones stay smooth ovals.
    const float r = .21f * (1 - .25f * std::abs(std::sin(a * 2.5f)) * (variant % 2));
    outline.push_back({std::cos(a) * r * 1.4f, std::sin(a) * r * .7f});
  }
  Model leaf = Slab(outline, .02f, .015f, 2);
  leaf.Add(Tube({{-.3f, 0, 0}, {.22f, 0, 0}}, .014f, 6), Paint(0x7A4A1E, .3f));
  // The blade ends at x = -.21 * 1.4, about -.29, so this part sticks out as the stalk.
  leaf.Add(Tube({{-.4f, 0, 0}, {-.28f, 0, 0}}, .018f, 6), Paint(0x7A4A1E, .3f));
  Model out;
  out.Add(leaf, colours[static_cast<size_t>(variant % 3)], TurnX(90) * TurnZ(0));
  return out;
}

Model Can(int variant) {
  const std::array<uint32_t, 3> colours{0xFF2E44, 0x1F9BFF, 0x3FDD96};
  const std::vector<Vec2> body{{0, -.2f}, {.1f, -.2f}, {.12f, -.16f}, {.12f, .16f}, {.09f, .2f}, {0, .2f}};
  Model can = Lathe(body, .02f, 18, 2);
  const Color colour = Rgb(colours[static_cast<size_t>(variant % 3)]);
  // While the can is upright, y is its axis: beyond .15 both ends are chrome, and between them a
  // white band .06 high waves twice round the side.
  can.PaintBy([colour](Vec3 p) {
    if (std::abs(p.y) > .15f) return paint::kChrome;
    return std::abs(p.y - .04f * std::sin(std::atan2(p.z, p.x) * 2)) < .03f ? paint::kMilk : Paint(colour, .95f);
  });
  Model out;
  out.Add(can, TurnZ(90) * TurnX(15));  // lies on its side, bobbing half under
  return out;
}

Model Bottle(int variant) {
  const std::array<Paint, 2> glass{Paint(0x74D2FF, 1, .3f, .2f), Paint(0x5FD98A, 1, .3f, .15f)};
  const std::vector<Vec2> body{{0, -.3f},    {.1f, -.3f},  {.11f, -.25f}, {.11f, .05f},
                               {.05f, .18f}, {.04f, .26f}, {.045f, .28f}, {0, .28f}};
  Model bottle = Painted(Lathe(body, .02f, 16, 2), glass[static_cast<size_t>(variant % 2)]);
  bottle.Add(Puck(.05f, .025f, .01f, 12), paint::kCandyfloss, At(0, .3f, 0));
  // The label's radius of .113 clears the glass at .11, so the surfaces do not flicker through
  // each other. Once placed, it spans y from -.15 to -.03, within the straight part of the body.
  bottle.Add(Lathe({{0, -.07f}, {.113f, -.07f}, {.113f, .05f}, {0, .05f}}, .005f, 16, 1), paint::kSunny,
             At(0, -.08f, 0));
  Model out;
  out.Add(bottle, TurnZ(90) * TurnX(-20));
  return out;
}

Model Wrapper(int variant) {
  const std::array<uint32_t, 3> colours{0xFFCE1F, 0x8A55F0, 0xFF5C9E};
  Model pack = RoundBox({.24f, .04f, .17f}, .035f, 2);
  // At the ends, x = .24, the pack is about 10% thinner and 14% wider than in the middle. x itself
  // is unchanged, so the chrome test below still finds the ends.
  pack.Warp([](Vec3 p) { return p * Vec3(1, 1 - 1.8f * p.x * p.x, 1 + .6f * std::abs(p.x)); });  // crumpled ends
  const Color colour = Rgb(colours[static_cast<size_t>(variant % 3)]);
  pack.PaintBy([colour](Vec3 p) { return std::abs(p.x) > .21f ? paint::kChrome : Paint(colour, .9f, .1f, .1f); });
  Model out;
  out.Add(pack, TurnY(static_cast<float>(variant) * 40));
  return out;
}

Model Cup(int variant) {
  // The profile climbs the outside, crosses the rim and comes down inside to a floor .02 thick,
  // which leaves the cup open and hollow.
  const std::vector<Vec2> body{{0, -.13f}, {.085f, -.13f}, {.12f, .13f}, {.11f, .13f}, {.075f, -.11f}, {0, -.11f}};
  Model cup = Lathe(body, .008f, 18, 1);
  const Paint band = variant % 2 ? paint::kLagoon : paint::kTangerine;
  cup.PaintBy([band](Vec3 p) { return std::abs(p.y) < .04f ? band : paint::kMilk; });
  cup.Add(Tube({{.02f, .1f, 0}, {.04f, .3f, .02f}}, .012f, 6), paint::kCandyfloss);  // its straw
  Model out;
  out.Add(cup, TurnZ(80));
  return out;
}

}  // namespace

// `variant` must not be negative, since its remainder indexes the colour arrays of several pieces.
// A `kind` outside the enum gives an empty model.
Model LitterPiece(Litter kind, int variant) {
  switch (kind) {
    case Litter::Leaf:
      return Leaf(variant);
    case Litter::Can:
      return Can(variant);
    case Litter::Bottle:
      return Bottle(variant);
    case Litter::Wrapper:
      return Wrapper(variant);
    case Litter::Cup:
      return Cup(variant);
  }
  return {};
}

namespace {

/// Eight segments round y, white and `stripe` by turns, as on beach things.
void PaintSegments(Model& model, Paint stripe) {
  model.PaintBy([stripe](Vec3 p) {
    // The angle becomes 0 to 8 and its whole part picks the colour: 0 degrees gives 4, white, and
    // 50 degrees gives 5, the stripe. Exactly 180 degrees gives 8, white like segment 0 beside it,
    // so the seam does not show.
    return static_cast<int>(std::floor((std::atan2(p.z, p.x) / kTau + .5f) * 8)) % 2 ? stripe : paint::kMilk;
  });
}

}  // namespace

// `depth` is the y of the rails' feet, with the deck at 0, so it is negative for a ladder that
// goes down. At -2 the steps hang at -.5, -1.06 and -1.62.
Model PoolLadder(float depth) {
  Model ladder;
  for (const float x : {-.35f, .35f}) {
    ladder.Add(BentTube({{x, depth, .25f}, {x, .9f, .25f}, {x, .9f, -.35f}, {x, 0, -.35f}}, .2f, .045f),
               paint::kChrome);
  }
  for (int step = 0; step < 3; ++step) {
    ladder.Add(RoundBox({.33f, .025f, .1f}, .02f), paint::kMilk, At(0, depth * (.25f + .28f * step), .25f));
  }
  return ladder;
}

Model SwimRing(Paint stripe) {
  Model ring = Torus(.45f, .17f, 32, 12);
  PaintSegments(ring, stripe);
  return ring;
}

Model Lounger(Paint cushion) {
  Model chair;
  for (const float x : {-.38f, .38f}) {
    chair.Add(BentTube({{x, 0, -.9f}, {x, .35f, -.9f}, {x, .35f, .45f}, {x, .95f, 1.0f}}, .1f, .04f), paint::kMilk);
    chair.Add(Tube({{x, 0, .45f}, {x, .35f, .45f}}, .04f), paint::kMilk);
  }
  chair.Add(RoundBox({.38f, .06f, .7f}, .05f), cushion, At(0, .42f, -.22f));
  // The tilt roughly follows the frame, which rises .6 over .55 behind the seat, about 47 degrees.
  chair.Add(RoundBox({.38f, .06f, .35f}, .05f), cushion, At(0, .7f, .75f) * TurnX(-45));
  chair.Add(RoundBox({.3f, .05f, .12f}, .05f), paint::kMilk, At(0, .9f, .95f) * TurnX(-45));
  return chair;
}

Model Umbrella(Paint canopy) {
  Model umbrella;
  umbrella.Add(Puck(.3f, .06f, .03f), paint::kInk);
  umbrella.Add(Tube({{0, 0, 0}, {0, 2.1f, 0}}, .035f), paint::kMilk);
  std::vector<Vec2> shade{{0, 1.7f}, {1.05f, 1.72f}, {1.1f, 1.76f}, {.6f, 2.0f}, {0, 2.15f}};
  Model top = Lathe(shade, .03f, 16, 2);
  // Striped before it joins the rest, so the foot and the pole keep their own paint.
  PaintSegments(top, canopy);
  umbrella.Add(top);
  umbrella.Add(Sphere(.06f, 10), canopy, At(0, 2.18f, 0));
  return umbrella;
}

}  // namespace MiniGame::PoolCleaning::PoolCleaning_Scripts
