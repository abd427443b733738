/*
 * Builds the bear, its face and bow, the three vacuums and the bedroom props out of primitive
 * shapes. BearBalls is the shared source of the plush: Bear melts the balls into a mesh, while
 * BearHeight works out the top surface from the same balls without a mesh, so a changed ball moves
 * both. BearFace uses fixed positions instead and has to be adjusted by hand when the head or
 * belly changes.
 */
#include "game/minigames/teddy_bear/teddy_bear_models.h"

#include "art/palette.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"

namespace MiniGame::TeddyBear_Minigame::TeddyBear_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr float kMelt = .12f;
constexpr Vec3 kMuzzle{0, .86f, .78f};
constexpr float kMuzzleRadius = .24f;

/// Mirrored pairs and the middle line.
void Pair(std::vector<Ball>& balls, Vec3 center, float radius) {
  balls.push_back({center, radius});
  balls.push_back({center * Vec3(-1, 1, 1), radius});
}

}  // namespace

const std::vector<Ball>& BearBalls() {
  // Built on the first call and kept, since BearHeight walks the list for each point it is asked
  // about.
  static const std::vector<Ball> balls = [] {
    std::vector<Ball> b{
        {{0, .4f, -.32f}, .6f}, {{0, .44f, .05f}, .56f}, {{0, .48f, .82f}, .5f}, {kMuzzle, kMuzzleRadius}};
    Pair(b, {.36f, .55f, 1.22f}, .18f);  // ears
    Pair(b, {.62f, .32f, .12f}, .22f);   // upper arms
    Pair(b, {.86f, .27f, -.08f}, .21f);  // paws
    Pair(b, {.36f, .3f, -.86f}, .27f);   // thighs
    Pair(b, {.44f, .3f, -1.12f}, .26f);  // feet
    return b;
  }();
  return balls;
}

// Takes each ball as a dome and keeps the highest; at.y is the model's z. At (0, .05) the second
// ball is hit dead centre and gives .44 + .602 = 1.042, above the .92 of the first.
float BearHeight(Vec2 at) {
  float top = 0;
  for (const Ball& ball : BearBalls()) {
    const float d2 = glm::dot(at - Vec2(ball.center.x, ball.center.z), at - Vec2(ball.center.x, ball.center.z));
    // The melt swells the surface a little beyond the balls, which .12 * .35 = .042 allows for.
    const float r = ball.radius + kMelt * .35f;
    if (d2 < r * r) top = std::max(top, ball.center.y + std::sqrt(r * r - d2));
  }
  return top;
}

Model Bear(const BearPaint& paint) {
  Model bear = Blobs(BearBalls(), kMelt, .035f, 16000);
  // Painted before the head leans, so the patches are tested in the symmetric pose.
  bear.PaintBy([&paint](Vec3 p) {
    const bool belly = glm::length((Vec2(p.x, p.z) - Vec2(0, -.2f)) / Vec2(.42f, .5f)) < 1 && p.y > .8f;
    const bool muzzle = glm::distance(p, kMuzzle) < kMuzzleRadius + .04f && p.y > .88f;
    // The feet reach to about z = -1.12 - .26 = -1.38, so this colours just their soles.
    const bool pad = p.z < -1.28f;
    const bool innerEar = p.z > 1.24f && std::abs(p.x) > .24f && p.y > .55f && p.y < .8f;
    return belly || muzzle || pad || innerEar ? paint.patch : paint.fur;
  });
  // A plush is never quite symmetric: a slight lean of the head.
  bear.Warp([](Vec3 p) { return p.z > .5f ? p + Vec3(.04f * (p.z - .5f), 0, 0) : p; });
  return bear;
}

Model BearFace() {
  Model face;
  const Paint button{0x1B1420, 1, 0, .02f};
  for (const float side : {-1.f, 1.f}) {
    // The .016 added to x follows the lean that Bear gives the head, .04 * (z - .5), which is .016
    // at z = .9. The nose and mouth thread are shifted for the same reason.
    face.Add(Sphere(.07f, 14), button, At(side * .19f + .04f * .4f, .94f, 1.02f) * Size(1, .8f, 1));
    face.Add(Sphere(.025f, 8), paint::kGlint, At(side * .19f + .03f, 1.0f, 1.03f));
  }
  face.Add(Sphere(.09f, 14), button, At(.012f, 1.1f, .86f) * Size(1.2f, .7f, .9f));
  // The stitched mouth and the seam down the belly.
  const Paint thread{0x4A2A1A, .3f};
  face.Add(BentTube({{-.1f, 1.05f, .66f}, {0, 1.08f, .72f}, {.1f, 1.05f, .66f}}, .05f, .012f, 6), thread);
  face.Add(Tube({{.012f, 1.09f, .8f}, {.01f, 1.08f, .72f}}, .012f, 6), thread);
  for (int i = 0; i < 7; ++i) {
    // Seven slanted stitches, from z = -.55 to -.55 + 6 * .12 = .17.
    const float z = -.55f + .12f * static_cast<float>(i);
    face.Add(RoundBox({.035f, .008f, .01f}, .006f), thread, At(0, 1.0f + .02f * std::cos(z), z) * TurnY(35));
  }
  return face;
}

// Built around the origin with the knot in the middle, so the caller has to place it on the neck.
Model BearBow(Paint paint) {
  Model bow;
  for (const float side : {-1.f, 1.f}) {
    bow.Add(Blobs({{{side * .13f, 0, 0}, .12f}, {{side * .22f, 0, 0}, .09f}}, .05f, .02f, 900), paint,
            At(0, 0, 0) * TurnZ(side * 8) * Size(1, .45f, 1));
    bow.Add(RoundBox({.04f, .02f, .12f}, .02f), paint, At(side * .07f, -.02f, -.14f) * TurnY(side * 25));
  }
  bow.Add(Sphere(.07f, 12), paint, Size(1, .7f, 1));
  return bow;
}

Model SuckerTool(int tool) {
  Model model;
  // Numbers past 2 wrap round, so 3 gives the canister again; 2 lands in the default.
  switch (tool % 3) {
    case 0: {  // a round canister with a wide brush mouth
      const Paint shell{0xFF5C9E, .95f}, trim = paint::kMilk;
      model.Add(RoundBox({.3f, .05f, .12f}, .04f), paint::kInk, At(0, .05f, 0));
      // Nine bristles .06 apart, from x = -.24 to .24.
      for (int i = 0; i < 9; ++i) {
        model.Add(RoundBox({.012f, .03f, .08f}, .008f), paint::kSunny,
                  At(-.24f + .06f * static_cast<float>(i), .0f, 0));
      }
      model.Add(Lathe({{0, 0}, {.16f, 0}, {.2f, .15f}, {.2f, .42f}, {.14f, .52f}, {0, .54f}}, .04f), shell,
                At(0, .1f, 0));
      model.Add(Torus(.2f, .025f), trim, At(0, .35f, 0) * TurnX(90));
      model.Add(BentTube({{-.1f, .62f, 0}, {-.1f, .8f, 0}, {.1f, .8f, 0}, {.1f, .62f, 0}}, .06f, .035f), trim);
      break;
    }
    case 1: {  // a boxy body on a round mouth, with a straight grip
      const Paint shell{0x1FC9D6, .9f};
      model.Add(Puck(.2f, .05f, .03f), paint::kInk, At(0, .05f, 0));
      model.Add(Torus(.17f, .03f), paint::kSunny, At(0, .02f, 0) * TurnX(90));
      model.Add(RoundBox({.2f, .18f, .16f}, .07f), shell, At(0, .3f, 0));
      model.Add(RoundBox({.16f, .03f, .12f}, .02f), paint::kMilk, At(0, .49f, 0));
      model.Add(Tube({{0, .5f, 0}, {0, .82f, .06f}}, .05f), paint::kInk);
      model.Add(Sphere(.07f, 12), paint::kSunny, At(0, .84f, .06f));
      break;
    }
    default: {  // a dome with a narrow crevice snout
      const Paint shell{0x8A55F0, .85f};
      model.Add(TaperedTube({{0, 0, 0}, {0, .18f, 0}}, .05f, .1f), paint::kInk);
      model.Add(Sphere(.24f, 24), shell, At(0, .38f, 0) * Size(1, .85f, 1));
      model.Add(Torus(.235f, .03f), paint::kMilk, At(0, .34f, 0) * TurnX(90));
      model.Add(Sphere(.1f, 14), paint::kGlass, At(0, .55f, -.12f));
      model.Add(TaperedTube({{0, .55f, .1f}, {0, .8f, .22f}}, .05f, .04f), paint::kMilk);
      break;
    }
  }
  return model;
}

Model Pillow(Paint cover) {
  Model pillow = RoundBox({.8f, .14f, .5f}, .13f, 3);
  pillow.Warp([](Vec3 p) {
    // The swelling is greatest in the middle, where the height grows by 1 + .6 = 1.6; at x = .8, z
    // = 0 the bulge is .2 and the factor 1.12. The floor at 0 keeps points farther out, if the box
    // is enlarged, from being squeezed flat.
    const float bulge = (1 - p.x * p.x / .8f) * (1 - p.z * p.z / .45f);
    return p * Vec3(1, 1 + .6f * std::max(bulge, 0.f), 1);
  });
  pillow.PaintBy([cover](Vec3) { return cover; });
  return pillow;
}

Model Headboard() {
  Model board;
  const Paint wood{0xF0B77A, .35f, 0, .06f}, deep{0xD99457, .35f, 0, .06f};
  std::vector<Vec2> outline;
  // Seventeen points draw the arched top from left to right, y rising from 1.35 to 1.65 in the
  // middle; the two points after the loop close the outline from right to left.
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16, x = -1.6f + 3.2f * t;
    outline.push_back({x, 1.35f + .3f * std::sin(t * kPi)});
  }
  outline.push_back({1.6f, .35f});
  outline.push_back({-1.6f, .35f});
  board.Add(Slab(RoundedPolygon(outline, .08f), .06f, .03f), wood);
  board.Add(Slab(RoundedPolygon({{-1.25f, .6f}, {1.25f, .6f}, {1.25f, 1.3f}, {-1.25f, 1.3f}}, .12f), .02f, .01f), deep,
            At(0, 0, -.07f));
  for (const float side : {-1.f, 1.f}) {
    board.Add(Lathe({{0, 0}, {.11f, 0}, {.11f, 1.6f}, {.14f, 1.65f}, {0, 1.66f}}, .02f), deep, At(side * 1.72f, 0, 0));
    // The ball's lowest point, 1.8 - .15 = 1.65, meets the top of the post.
    board.Add(Sphere(.15f, 16), wood, At(side * 1.72f, 1.8f, 0));
  }
  return board;
}

Model ToyBlock(Paint paint, Paint letter) {
  // Raised by its half height so that it stands on y = 0.
  Model block = Painted(RoundBox({.22f, .22f, .22f}, .04f), paint, At(0, .22f, 0));
  // The stars are placed .005 beyond the front face at -.22 and the top at .44, so that they do
  // not coincide with the block's surface.
  block.Add(Slab(StarOutline(5, .12f, .06f, .02f), .01f, .008f), letter, At(0, .22f, -.225f));
  block.Add(Slab(StarOutline(5, .12f, .06f, .02f), .01f, .008f), letter, At(0, .445f, 0) * TurnX(90));
  return block;
}

}  // namespace MiniGame::TeddyBear_Minigame::TeddyBear_Scripts
