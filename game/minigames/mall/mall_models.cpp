/*
 * Puts the mall's cleaners and shop pieces together from painted primitives. Cleaners, brush
 * decks, lamps and lamp positions are written in the same modelling units and multiplied by
 * kModelled on the way out, which is why separately built parts still fit when they are joined.
 * Their tool index is 0 for the robot, 1 for the walk-behind and anything else for the ride-on.
 * The shop pieces get no such scale and leave sizing and placing to their caller.
 */
#include "game/minigames/mall/mall_models.h"

#include "art/props/props.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"

namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts {

using namespace engine;
using namespace art;

namespace {

/// The cleaners below are modelled for a reach of .48, and drawn larger.
constexpr float kModelled = kCleanerRadius / .48f;

constexpr Paint kBristle{0xFFD75E, .3f, 0, .12f};
constexpr Paint kTrim{0xFFF6EA, .9f, 0, .12f};
constexpr Paint kShopGlass{0x9FE3FF, 1, .5f, .35f};
constexpr Paint kFrame{0x27307E, .8f};

/// A face on the front of a tool, looking along +z.
Model FaceForward(float size, float height, float depth) {
  return std::move(Model().Add(HappyFace(), At(0, height, depth) * TurnY(180) * Size(size)));
}

constexpr Paint kLens{0xFFF6D8, 1, 0, .45f};

/// A headlight on a round body, facing out from its axis.
Model Headlight(Vec3 at, float radius) {
  // The tilt about x lays the y axis, around which the ring runs and along which the lens is
  // flattened, level. The turn about y then aims it along the light's bearing, about 36 degrees
  // for x .28 and z .39.
  const Mat4 facing = At(at) * TurnY(glm::degrees(std::atan2(at.x, at.z))) * TurnX(90);
  Model light = Painted(Sphere(radius, 12), kLens, facing * Size(1, .55f, 1));
  return std::move(light.Add(Torus(radius, radius * .28f, 20, 6), paint::kChrome, facing));
}

Model Robot() {
  Model robot = Painted(Lathe({{0, .1f}, {.46f, .1f}, {.48f, .3f}, {.42f, .42f}, {0, .44f}}, .08f, 40), paint::kAzure);
  robot.Add(Torus(.47f, .06f, 40, 10), paint::kRubber, At(0, .16f, 0));
  // Chrome where the dome sits in the shell.
  robot.Add(Torus(.33f, .025f, 40, 8), paint::kChrome, At(0, .425f, 0));
  robot.Add(Lathe({{0, .4f}, {.3f, .4f}, {.26f, .6f}, {.12f, .68f}, {0, .69f}}, .08f, 32), paint::kMilk);
  robot.Add(HappyFace(), At(0, .53f, .3f) * TurnY(180) * TurnX(-20) * Size(.42f));
  // The tip at .84 ends inside the lamp ball, which BeaconPlace centres at .86 with the same x and
  // z, so move the two together.
  robot.Add(Tube({{0, .66f, -.05f}, {.04f, .84f, -.12f}}, .018f, 6), paint::kInk);
  for (const float side : {-1.f, 1.f}) robot.Add(Headlight({side * .28f, .3f, .39f}, .065f));
  // Vents at the back, where the water tank breathes.
  for (int i = 0; i < 3; ++i) {
    // Gives 158, 180 and 202 degrees. The turn is applied after the step out to .455, so each vent
    // swings round to the back and keeps facing outward.
    const float angle = 180 + static_cast<float>(i - 1) * 22;
    robot.Add(RoundBox({.09f, .014f, .03f}, .012f), paint::kInk, TurnY(angle) * At(0, .3f, .455f) * TurnX(-18));
  }
  return robot;
}

Model WalkBehind() {
  Model scrubber = Painted(RoundBox({.36f, .18f, .34f}, .1f), paint::kTangerine, At(0, .34f, .04f));
  scrubber.Add(RoundBox({.3f, .12f, .22f}, .08f), paint::kMilk, At(0, .58f, -.04f));
  scrubber.Add(Puck(.14f, .03f, .015f, 16), paint::kChrome, At(0, .71f, -.04f));
  scrubber.Add(
      BentTube({{-.22f, .5f, -.28f}, {-.22f, 1.05f, -.62f}, {.22f, 1.05f, -.62f}, {.22f, .5f, -.28f}}, .12f, .035f),
      paint::kInk);
  for (const float side : {-1.f, 1.f}) {
    scrubber.Add(TaperedTube({{side * .12f, 1.05f, -.62f}, {side * .24f, 1.05f, -.62f}}, .05f, .05f),
                 paint::kCandyfloss);
    scrubber.Add(Puck(.09f, .04f, .02f, 14), paint::kRubber, At(side * .4f, .1f, -.24f) * TurnZ(90));
  }
  // RoundBox takes half sizes, so the body's front is at .04 + .34 = .38 and the face at .39 sits
  // just clear of it.
  return std::move(scrubber.Add(FaceForward(.34f, .35f, .39f)));
}

Model RideOn() {
  Model ride = Painted(RoundBox({.38f, .2f, .44f}, .14f), paint::kGrape, At(0, .32f, 0));
  ride.Add(RoundBox({.24f, .06f, .16f}, .05f), paint::kInk, At(0, .58f, -.16f));
  ride.Add(RoundBox({.22f, .16f, .05f}, .04f), paint::kInk, At(0, .72f, -.3f));
  ride.Add(Tube({{0, .5f, .22f}, {0, .86f, .12f}}, .03f, 8), paint::kMilk);
  ride.Add(Torus(.12f, .025f, 20, 6), paint::kCandyfloss, At(0, .88f, .11f) * TurnX(-60));
  for (const float side : {-1.f, 1.f}) {
    ride.Add(Puck(.13f, .05f, .03f, 16), paint::kRubber, At(side * .4f, .13f, -.26f) * TurnZ(90));
    ride.Add(Sphere(.06f, 10), paint::kSunny, At(side * .22f, .42f, .46f));
  }
  ride.Add(Puck(.13f, .03f, .015f, 16), paint::kChrome, At(.22f, .51f, -.12f));
  return std::move(ride.Add(FaceForward(.34f, .3f, .47f)));
}

}  // namespace

Model Cleaner(int tool) {
  return SelfShaded(std::move(Model().Add(tool == 0 ? Robot() : tool == 1 ? WalkBehind() : RideOn(), Size(kModelled))));
}

Vec3 BeaconPlace(int tool) {
  // Written in modelling units and scaled below, like the cleaner itself: the robot's height of
  // .86 becomes about 1.11.
  const Vec3 place = tool == 0 ? Vec3(.04f, .86f, -.12f) : tool == 1 ? Vec3(0, .74f, -.04f) : Vec3(.22f, .53f, -.12f);
  return place * kModelled;
}

Model Beacon(int tool) {
  Model beacon;
  if (tool == 0) {
    beacon = Painted(Sphere(.07f, 14), {0xFF5C9E, .95f, 0, .35f});
  } else {
    const Paint lamp = tool == 1 ? Paint(0x55C2FF, .95f, 0, .4f) : Paint(0xFFCE1F, .95f, 0, .4f);
    // The profile starts at y = 0, so this lamp stands on its BeaconPlace, while the robot's ball
    // is centred on its own.
    beacon = Painted(Lathe({{0, 0}, {.1f, 0}, {.1f, .16f}, {.06f, .24f}, {0, .25f}}, .04f, 16), lamp);
    // A stripe, so that its turning shows.
    beacon.Add(RoundBox({.02f, .07f, .105f}, .015f), paint::kMilk, At(0, .1f, 0));
  }
  return std::move(Model().Add(SelfShaded(std::move(beacon)), Size(kModelled)));
}

Model BrushDeck(int tool) {
  const float radius = tool == 0 ? .4f : .36f;
  Model deck = Painted(Puck(radius, .04f, .02f, 28), paint::kInk, At(0, .1f, 0));
  for (int i = 0; i < 18; ++i) {
    const Mat4 around = TurnY(static_cast<float>(i) * 20);
    // Each bristle slopes down from .08 to .02 and ends at 1.05 times the radius, past the deck's
    // rim: .42 against .4 on the robot.
    deck.Add(Tube({{radius * .55f, .08f, 0}, {radius * 1.05f, .02f, 0}}, .035f, 6), kBristle, around);
  }
  // A stripe, so that the spin shows.
  deck.Add(RoundBox({radius * .9f, .012f, .05f}, .01f), paint::kCandyfloss, At(0, .145f, 0));
  return std::move(Model().Add(deck, Size(kModelled)));
}

// The door keeps a fixed distance from the right edge while glass and sill grow with the width.
// The sill's half length is half - .55, so the width has to be more than 1.1. A goods value of 0
// picks one window display, any other value the second.
Model ShopFront(float width, Paint awning, Paint sign, int goods) {
  const float half = width / 2;
  Model shop = Painted(RoundBox({half, .12f, .16f}, .06f, 1), kTrim, At(0, .12f, -.1f));
  shop.Add(RoundBox({half - .1f, .85f, .02f}, .02f, 1), kShopGlass, At(-.35f, 1.1f, -.02f));
  shop.Add(RoundBox({half - .55f, .06f, .14f}, .03f, 1), kTrim, At(-.45f, .36f, -.16f));
  shop.Add(RoundBox({.36f, .95f, .05f}, .03f, 1), {0xC9F0FF, 1, .5f, .3f}, At(half - .55f, 1.2f, -.08f));
  // At a width of 2.6 the posts stand at -1.25, .35 and 1.15. The last two cover the edges of the
  // door, which runs from .39 to 1.11.
  for (const float x : {-half + .05f, half - .95f, half - .15f}) {
    shop.Add(RoundBox({.07f, 1.05f, .1f}, .03f, 1), kFrame, At(x, 1.15f, -.1f));
  }
  shop.Add(RoundBox({half, .07f, .1f}, .03f, 1), kFrame, At(0, 2.18f, -.1f));
  // The awning, in stripes, scalloped along its edge.
  Model canopy = Surface({int(width * 8), 4}, [&](Vec2 uv) {
    const float x = Lerp(-half, half, uv.x);
    // The absolute sine gives one scallop for every .25 along x, the width of one colour stripe,
    // so scallops and stripes line up.
    const float scallop = .06f * std::abs(std::sin(uv.x * width * 4 * kPi));
    return Vec3(x, 2.6f - uv.y * (.42f + scallop), -.12f - uv.y * .45f);
  });
  // Measured from the left edge, the first .25 of every .5 gets the awning colour. Adding 10, a
  // whole number of periods, keeps fmod's input positive without shifting the stripes.
  canopy.PaintBy([&](Vec3 p) { return std::fmod(p.x + half + 10, .5f) < .25f ? awning : Paint(kTrim); });
  shop.Add(canopy);
  shop.Add(RoundBox({half * .5f, .2f, .06f}, .08f, 1), sign, At(-.3f, 1.85f, -.14f));
  shop.Add(RoundBox({half * .4f, .05f, .02f}, .025f, 1), kTrim, At(-.3f, 1.85f, -.21f));
  // Something for sale in the window.
  for (int i = 0; i < 3; ++i) {
    const float x = -half + .4f + static_cast<float>(i) * .45f;
    const Paint colour = goods == 0 ? Paint(kPartyColors[static_cast<size_t>(i * 2)], .6f) : Paint(0xFFF1D6, .4f);
    if (goods == 0) {
      shop.Add(Lathe({{0, 0}, {.16f, 0}, {.2f, .5f}, {0, .5f}}, .05f, 12, 2), colour, At(x, .42f, -.16f));
      shop.Add(Sphere(.1f, 10), paint::kMilk, At(x, .98f, -.16f));
    } else {
      shop.Add(Lathe({{0, 0}, {.05f, 0}, {.16f, .3f}, {0, .3f}}, .03f, 12, 2), {0xE9A85F, .3f}, At(x, .42f, -.16f));
      shop.Add(Sphere(.15f, 12), Paint(kPartyColors[static_cast<size_t>(i + 1)], .5f, 0, .1f), At(x, .8f, -.16f));
    }
  }
  return shop;
}

Model Bunting(float width, float sag) {
  // A parabola, 0 at both ends and -sag in the middle: with width 7 and sag .3, x = 1.75 gives
  // -.225.
  const auto drop = [&](float x) { return -sag * (1 - std::pow(2 * x / width, 2.f)); };
  std::vector<Vec3> cord;
  for (int i = 0; i <= 24; ++i) {
    const float x = Lerp(-width / 2, width / 2, static_cast<float>(i) / 24);
    cord.emplace_back(x, drop(x), 0);
  }
  Model bunting = Painted(Tube(cord, .012f, 5), paint::kMilk);
  const Model flag = Slab(RoundedPolygon({{-.13f, 0}, {.13f, 0}, {0, -.3f}}, .03f, 2), .01f, .008f, 1);
  // The fraction is dropped, so a width of 7 gives 19 flags, centred from -3.24 to 3.24 on a cord
  // that ends at 3.5. A width under .36 leaves a bare cord.
  const int count = static_cast<int>(width / .36f);
  for (int i = 0; i < count; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * .36f;
    const Color colour = kPartyColors[static_cast<size_t>(i) % kPartyColors.size()];
    bunting.Add(flag, Paint(colour, .5f, 0, .1f),
                At(x, drop(x) - .005f, 0) * TurnZ(glm::degrees(std::atan(-4 * sag * x / (width * width) * 2))));
  }
  return bunting;
}

Model WetFloorSign() {
  const Model board = Slab(RoundedPolygon({{-.24f, 0}, {.24f, 0}, {.16f, .78f}, {-.16f, .78f}}, .05f), .02f, .015f);
  Model sign;
  for (const float side : {-1.f, 1.f}) {
    // The sign flips both the offset and the tilt, so the two leaves mirror each other.
    const Mat4 leaf = At(0, 0, side * .16f) * TurnX(side * 12);
    sign.Add(board, paint::kSunny, leaf);
    sign.Add(Slab(RoundedPolygon({{0, .62f}, {.13f, .38f}, {-.13f, .38f}}, .02f), .01f, .008f), paint::kInk,
             leaf * At(0, 0, side * .025f));
    sign.Add(Sphere(.05f, 10), paint::kAzure, leaf * At(0, .2f, side * .025f) * Size(1, 1.3f, .3f));
  }
  return sign;
}

Model Bench() {
  Model bench = Painted(RoundBox({.8f, .05f, .22f}, .04f), paint::kWood, At(0, .42f, 0));
  bench.Add(RoundBox({.8f, .12f, .04f}, .04f), paint::kWood, At(0, .72f, .2f) * TurnX(-10));
  for (const float side : {-1.f, 1.f}) {
    // One tube does for each side: up from the floor in front, back through the seat at .4, then
    // up to .85 behind the backrest to hold it.
    bench.Add(
        BentTube(
            {{side * .65f, 0, -.18f}, {side * .65f, .4f, -.18f}, {side * .65f, .4f, .18f}, {side * .65f, .85f, .24f}},
            .08f, .03f),
        kFrame);
  }
  return bench;
}

Model Planter() {
  Model planter =
      Painted(Lathe({{0, 0}, {.4f, 0}, {.46f, .45f}, {.5f, .5f}, {0, .5f}}, .06f, 20, 2), {0xFFFFFF, .7f, 0, .1f});
  planter.Add(Torus(.47f, .04f, 20, 6), paint::kLagoon, At(0, .46f, 0));
  return std::move(planter.Add(PottedPlant(paint::kLagoon), At(0, .2f, 0) * Size(1.7f)));
}

Model ShoppingBags() {
  const auto bag = [](Paint paint) {
    Model one = Painted(RoundBox({.2f, .25f, .1f}, .03f), paint, At(0, .25f, 0));
    return std::move(one.Add(
        BentTube({{-.1f, .48f, 0}, {-.08f, .64f, 0}, {.08f, .64f, 0}, {.1f, .48f, 0}}, .05f, .015f), paint::kInk));
  };
  Model bags = bag({0xFF5C9E, .4f});
  bags.Add(bag({0x55C2FF, .4f}), At(.36f, 0, .1f) * TurnY(-20) * Size(.85f));
  // Read from the right: the bag is shrunk, tipped 80 degrees about its base, turned, and only
  // then moved to its place beside the first.
  return std::move(bags.Add(bag({0xFFD226, .4f}), At(-.3f, .1f, -.2f) * TurnY(30) * TurnZ(80) * Size(.8f)));
}

}  // namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts
