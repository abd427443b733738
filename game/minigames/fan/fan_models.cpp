/*
 * Models the fan, the smell clouds with their faces and the room's furnishings out of simple
 * painted shapes. Each function builds around a local origin that suits its use, such as the
 * rotor's axis, the floor or the curtain's rail, and the scene places the result. The viewer is on
 * the -z side, so fronts, faces and raised layers step toward negative z. Where PaintBy recolours
 * a model, parts added after it keep their own paint, so the order of those calls matters.
 */
#include "game/minigames/fan/fan_models.h"

#include "art/noise.h"
#include "art/props/props.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace Minigame::FanCleaning {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kBrass{0xFFC94A, 1, .45f, .2f};
constexpr Paint kFanWhite{0xFFF6EA, .9f, 0, .12f};
constexpr Paint kBlade{0x43C7B8, .6f, 0, .04f};
constexpr Paint kBladeEdge{0xFFF1D6, .5f, 0, .1f};
constexpr Paint kStink{0xB4E35A, .25f, 0, .16f};
constexpr Paint kStinkShade{0x7CC44A, .25f, 0, .1f};
constexpr Paint kWicker{0xE9A85F, .3f, 0, .06f};
constexpr Paint kFrameWhite{0xFFFFFF, .7f, 0, .1f};

// Stands in the xy plane with its root at x = -.5 and its tip at .5. The warp leaves the width
// alone at the root and multiplies it by 1 + .35 = 1.35 at the tip, so the half width grows from
// .17 to about .23. The pale edge is added first and widens along with it.
Model Blade() {
  Model blade = Painted(Slab(RoundedRectangle({.5f, .17f}, .15f), .022f, .018f), kBlade);
  blade.Add(Slab(RoundedRectangle({.5f, .025f}, .02f), .028f, .012f), kBladeEdge, At(0, -.14f, 0));
  // Wider at the tip, as paddles are.
  blade.Warp([](Vec3 p) { return Vec3(p.x, p.y * (1 + .35f * (p.x + .5f)), p.z); });
  return blade;
}

}  // namespace

Model FanMount(float drop) {
  // The rose reaches .1 above `drop`, into the ceiling, so no gap shows there. The rod is centred
  // at drop / 2 with that same half height and so fills 0 to `drop`.
  Model mount = Painted(Lathe({{0, -.08f}, {.32f, -.08f}, {.26f, .1f}, {0, .1f}}, .05f, 28), kFanWhite, At(0, drop, 0));
  mount.Add(Puck(.045f, drop / 2, .01f, 12), kBrass, At(0, drop / 2, 0));
  mount.Add(Torus(.07f, .03f, 14, 6), kBrass, At(0, .42f, 0));
  // Add returns a reference to the model; without std::move the return would copy the whole mesh.
  return std::move(
      mount.Add(Lathe({{0, .05f}, {.42f, .05f}, {.36f, .22f}, {.09f, .34f}, {0, .34f}}, .06f, 36), kFanWhite));
}

Model FanRotor() {
  Model rotor = Painted(Lathe({{0, -.2f}, {.38f, -.2f}, {.44f, -.05f}, {.43f, .05f}, {0, .05f}}, .06f, 36), kFanWhite);
  rotor.Add(Torus(.43f, .03f, 36, 6), kBrass, At(0, -.04f, 0));
  for (int i = 0; i < 5; ++i) {
    // Five blades share the circle, 360 / 5 = 72 degrees apart.
    const Mat4 around = TurnY(static_cast<float>(i) * 72);
    rotor.Add(BentTube({{.3f, -.1f, 0}, {.48f, -.12f, 0}, {.62f, -.07f, 0}}, .08f, .04f, 8), kBrass, around);
    // Read from the right: the blade is pitched by 8 degrees, laid flat, pushed out and then
    // turned to its place. Its centre lands at 1.02, so it runs from .52 to 1.52, and its root
    // overlaps the iron, which ends at .62.
    rotor.Add(Blade(), around * At(.52f + .5f, -.08f, 0) * TurnX(90) * TurnX(-8));
  }
  rotor.Add(Torus(.29f, .025f, 28, 6), kBrass, At(0, -.22f, 0));
  return std::move(rotor.Add(Sphere(.05f, 10), kBrass, At(0, -.52f, 0)));
}

// A model of its own, so that the scene can change its glow without touching the blades. Its flat
// top at y = -.22 sits just under the motor's skirt, which ends at -.2.
Model FanLamp() {
  return Painted(Lathe({{0, -.5f}, {.16f, -.47f}, {.27f, -.36f}, {.3f, -.22f}, {0, -.22f}}, .05f, 28),
                 {0xFFF3C8, .9f, 0, .55f});
}

Model SmellCloud(int seed) {
  Rng rng(seed);
  std::vector<Ball> puffs{{{0, 0, 0}, .36f}};
  for (int i = 0; i < 7; ++i) {
    // Seven puffs ring the core about .9 radians apart. Each strays by at most .3, so neighbours
    // stay some .3 apart in angle even at worst and the ring does not bunch up.
    const float angle = static_cast<float>(i) / 7 * kTau + rng.Range(-.3f, .3f);
    const Vec3 place(std::cos(angle) * .38f, std::sin(angle) * .2f + .04f, rng.Range(-.08f, .12f));
    puffs.push_back({place, rng.Range(.2f, .27f)});
  }
  Model cloud = Painted(Blobs(puffs, .1f, .035f, 1500), kStink);
  cloud.PaintBy([](Vec3 p) {
    // 0 at the shaded underside, 1 at the lit top, slanted a little by x. At the centre it is .5,
    // which gives the middle colour and a glow of .13.
    const float top = SmoothStep(-.3f, .3f, p.y + .1f * p.x);
    return Paint(Lerp(kStinkShade.color, kStink.color, top), .25f, 0, Lerp(.08f, .18f, top));
  });
  return cloud;
}

Model CloudFace(bool isStartled) {
  const Mat4 onFront = At(.02f, 0, -.4f) * Size(.55f);
  // Cheeky rather than sad while it idles: it is pleased with itself.
  if (!isStartled) return std::move(Model().Add(HappyFace(), onFront));
  // The ring is stretched along its own z before it is stood up, which makes the mouth a tall
  // oval.
  Model face = Painted(Torus(.075f, .028f, 16, 6), paint::kInk, At(0, -.14f, 0) * FacingViewer() * Size(1, 1, 1.3f));
  for (const float side : {-1.f, 1.f}) {
    face.Add(Sphere(.12f, 12), paint::kInk, At(side * .25f, .08f, 0) * Size(.85f, 1.2f, .5f));
    // Shifted by -.03 for both eyes rather than mirrored, so both catch the light on the same
    // side.
    face.Add(Sphere(.045f, 8), paint::kGlint, At(side * .25f - .03f, .14f, -.04f));
    face.Add(Tube({{side * .36f, .3f, 0}, {side * .16f, .34f, 0}}, .022f, 6), paint::kInk);  // brows up
  }
  return std::move(Model().Add(face, onFront));
}

Model LaundryBasket() {
  Model basket =
      Painted(Lathe({{0, 0}, {.42f, 0}, {.5f, .62f}, {.45f, .62f}, {.38f, .06f}, {0, .06f}}, .04f, 32), kWicker);
  // Woven bands, alternately lighter.
  basket.PaintBy([](Vec3 p) {
    // The product of the sines runs from -1 to 1 and is mapped to 0 to 1 for the blend. The 14 has
    // to stay a whole number: atan2 jumps from pi to -pi at one side, and just whole waves meet
    // there without a seam.
    const float weave = std::sin(p.y * 48) * std::sin(std::atan2(p.z, p.x) * 14);
    return Paint(Lerp(Rgb(0xD68F4A), Rgb(0xF4C07E), weave * .5f + .5f), .3f, 0, .06f);
  });
  basket.Add(Torus(.5f, .045f, 32, 8), {0xF4C07E, .35f, 0, .06f}, At(0, .63f, 0));
  for (const float side : {-1.f, 1.f}) {
    // The second handle's x is mirrored and the whole is turned by 180 degrees, which puts it at
    // the back.
    basket.Add(BentTube({{side * .26f, .6f, -.4f}, {side * .2f, .74f, -.44f}, {-side * .2f, .74f, -.44f}}, .08f, .03f),
               kWicker, TurnY(side > 0 ? 0 : 180));
  }
  const Model heap =
      Blobs({{{-.2f, .6f, 0}, .24f}, {{.15f, .63f, .1f}, .22f}, {{.05f, .66f, -.15f}, .2f}}, .08f, .04f, 500);
  basket.Add(heap, {0x55C2FF, .1f}).Add(Sphere(.18f, 12), {0xFFD226, .1f}, At(.2f, .66f, -.14f) * Size(1, .6f, 1));
  // A striped sock over the rim.
  Model sock = Painted(
      BentTube({{-.1f, .72f, -.05f}, {-.2f, .7f, -.44f}, {-.22f, .3f, -.56f}, {-.02f, .24f, -.6f}}, .1f, .07f, 10),
      paint::kMilk);
  // A pair of stripes repeats every 1/9 in height: y = .7 gives 16.3, remainder .3, pink; y = .3
  // gives 12.7, remainder .7, off-white. Adding 10 keeps fmod's argument positive, as a negative
  // one would give negative remainders.
  sock.PaintBy(
      [](Vec3 p) { return std::fmod(p.y * 9 + 10, 1.f) < .5f ? Paint(0xFF5C9E, .15f) : Paint(0xFFF9F2, .1f); });
  return std::move(basket.Add(sock));
}

Model WindowFrame(Vec2 size) {
  constexpr float kBar = .11f;
  const Vec2 half = size / 2.f;
  Model frame;
  for (const float side : {-1.f, 1.f}) {
    // Each bar overlaps the opening by .4 of kBar, about .04, and so covers the cut edge of the
    // wall.
    frame.Add(RoundBox({kBar, half.y + kBar, .09f}, .04f), kFrameWhite, At(side * (half.x + kBar * .6f), 0, 0));
    frame.Add(RoundBox({half.x + kBar, kBar, .09f}, .04f), kFrameWhite, At(0, side * (half.y + kBar * .6f), 0));
  }
  frame.Add(RoundBox({half.x + .26f, .06f, .2f}, .04f), kFrameWhite, At(0, -half.y - .16f, -.16f));
  // The left sash stands open into the room.
  Model sash;
  // Built from x = 0 outward, so the hinge lies at the origin and the turn below swings the sash
  // about it.
  sash.Add(RoundBox({half.x / 2, .05f, .04f}, .02f), kFrameWhite, At(half.x / 2, half.y - .05f, 0));
  sash.Add(RoundBox({half.x / 2, .05f, .04f}, .02f), kFrameWhite, At(half.x / 2, -half.y + .05f, 0));
  sash.Add(RoundBox({.05f, half.y, .04f}, .02f), kFrameWhite, At(half.x - .05f, 0, 0));
  sash.Add(RoundBox({half.x / 2 - .05f, half.y - .1f, .006f}, .005f), {0xBFEFFF, 1, .5f, .3f}, At(half.x / 2, 0, 0));
  return std::move(frame.Add(sash, At(-half.x, 0, 0) * TurnY(-62)));
}

Model GardenView(Vec2 size) {
  Model view = Sheet({-size.x / 2, -size.y / 2, 0}, {0, size.y, 0}, {size.x, 0, 0}, {6, 10});
  view.PaintBy([&](Vec3 p) {
    const float hill = -.15f * size.y + .12f * std::sin(p.x * 2.2f + .6f);
    if (p.y < hill) return Paint(Lerp(Rgb(0x4CC93A), Rgb(0x86E346), SmoothStep(hill - .5f, hill, p.y)), 0, 0, .3f);
    return Paint(Lerp(Rgb(0xBFEFFF), Rgb(0x55C2FF), SmoothStep(hill, size.y / 2, p.y)), 0, 0, .6f);
  });
  const Model crown = Blobs({{{0, 0, 0}, .3f}, {{.22f, -.05f, 0}, .22f}, {{-.2f, -.06f, 0}, .22f}, {{0, .2f, 0}, .2f}},
                            .08f, .04f, 500);
  // Places scale with `size` but the shapes do not, so another size needs a look at the tree. On a
  // sheet of 2.08 by 2.72 the trunk runs from about y = -.53, below the hill's line, to -.13, just
  // inside the crown.
  view.Add(crown, {0x2FB457, .2f, 0, .25f}, At(size.x * .22f, size.y * .05f, -.05f) * Size(1, 1, .3f));
  view.Add(Puck(.05f, .2f, .02f, 8), {0xB8743A, .2f, 0, .2f}, At(size.x * .22f, -size.y * .12f, -.02f));
  const Model puff = Blobs({{{0, 0, 0}, .14f}, {{.15f, -.03f, 0}, .1f}, {{-.14f, -.03f, 0}, .1f}}, .05f, .03f, 300);
  return std::move(view.Add(puff, {0xFFFFFF, 0, 0, .7f}, At(-size.x * .2f, size.y * .32f, -.04f) * Size(1, 1, .2f)));
}

Model Curtain(float width, float height, Paint paint, float side) {
  constexpr float kFolds = 4.5f;
  Model curtain = Surface({24, 8}, [&](Vec2 uv) {
    // Either way out from the rail, with rows running so that the cloth faces the viewer.
    const float down = side > 0 ? uv.y : 1 - uv.y;
    // Falls with the square of the way down: full width at the rail, about .89 of it halfway and
    // .55 at the hem.
    const float gather = Lerp(1, .55f, down * down);  // tied back lower down
    return Vec3(side * uv.x * width * gather, -down * height, -.08f * std::sin(uv.x * kTau * kFolds) - .06f);
  });
  curtain.PaintBy([&](Vec3 p) {
    // Uses the sine that shapes the cloth: at the rail, ridges toward the viewer get the full
    // colour and the hollows between them a darker one.
    const float fold = .5f + .5f * std::sin(std::abs(p.x) / width * kTau * kFolds);
    return Paint(Lerp(paint.color * Color{.85f, .8f, .9f}, paint.color, fold), paint.gloss, 0, paint.glow);
  });
  curtain.Add(Tube({{-side * .1f, .04f, -.04f}, {side * (width + .1f), .04f, -.04f}}, .035f), kBrass);
  return curtain;
}

Model WallPicture() {
  Model picture = Painted(RoundBox({.36f, .3f, .04f}, .04f), {0xFF7F1F, .7f});
  picture.Add(RoundBox({.3f, .24f, .01f}, .01f), {0xBFEFFF, .2f, 0, .2f}, At(0, 0, -.04f));
  picture.Add(Puck(.11f, .01f, .005f, 20), {0xFFD226, .3f, 0, .4f}, At(0, .02f, -.05f) * FacingViewer());
  for (int ray = 0; ray < 8; ++ray) {
    const Vec2 dir = Polar(static_cast<float>(ray) * kTau / 8, 1);
    picture.Add(Tube({Vec3(dir * .14f, 0), Vec3(dir * .2f, 0)}, .015f, 6), {0xFFD226, .3f, 0, .4f}, At(0, .02f, -.05f));
  }
  return picture;
}

Model Dresser() {
  Model dresser = Painted(RoundBox({.55f, .36f, .25f}, .05f), {0xFFF6EA, .6f, 0, .1f}, At(0, .44f, 0));
  for (int drawer = 0; drawer < 2; ++drawer) {
    // The fronts are .26 high and .33 apart, which leaves a gap of .07 between the drawers.
    const float y = .28f + static_cast<float>(drawer) * .33f;
    dresser.Add(RoundBox({.49f, .13f, .03f}, .03f), {0x8CE6DE, .6f, 0, .06f}, At(0, y, -.25f));
    dresser.Add(Sphere(.04f, 10), kBrass, At(0, y, -.29f));
  }
  for (const float side : {-1.f, 1.f}) {
    dresser.Add(TaperedTube({{side * .45f, .08f, -.15f}, {side * .47f, 0, -.17f}}, .04f, .03f, 8), kBrass);
  }
  // A lamp, and a book, on top.
  dresser.Add(Lathe({{0, 0}, {.1f, 0}, {.06f, .05f}, {.03f, .3f}, {0, .3f}}, .02f, 16), kBrass, At(-.3f, .8f, 0));
  dresser.Add(Lathe({{0, 0}, {.2f, 0}, {.11f, .22f}, {0, .22f}}, .03f, 20), {0xFFD226, .4f, 0, .3f},
              At(-.3f, 1.02f, 0));
  dresser.Add(RoundBox({.14f, .04f, .1f}, .015f), {0xFF5C9E, .4f}, At(.22f, .84f, 0) * TurnY(-12));
  // The lower book ends at y = .88, and this one, centred at .91 with a half height of .03, rests
  // on it.
  return std::move(dresser.Add(RoundBox({.12f, .03f, .09f}, .012f), {0x55C2FF, .4f}, At(.24f, .91f, 0) * TurnY(8)));
}

}  // namespace Minigame::FanCleaning
