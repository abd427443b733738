/*
 * Models the chests, the video badge and the room's furniture from simple solids, sheets and
 * sculpted shapes. A chest comes in three meshes, so that the scene can turn the lid and hide the
 * coins apart from the body. Steps, drapes and hoard are first added to the room's separate
 * models, and the shade is then baked over them together. Fronts lie towards negative z, and
 * RoundBox takes half sizes.
 */
#include "game/meta/chest_room/chest_room_models.h"

#include "art/props/props.h"
#include "art/props/treasure.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

using namespace engine;
using namespace art;

namespace {

constexpr float kWallZ = 4.1f;
constexpr float kStepHalfWidth = 2.25f;
constexpr float kStepHalfDepth = .75f;
constexpr Paint kVelvet{0xF0356E, .15f, 0, .08f};

/// Half a barrel along x, standing on y = 0.
Model Vault(float radius, float halfLength) {
  std::vector<Vec2> outline;
  // Eleven points from 0 to 180 degrees, flattened to .82 of their height: a radius of .33 gives a
  // vault about .27 high.
  for (int i = 0; i <= 10; ++i) outline.push_back(Polar(kPi * static_cast<float>(i) / 10, radius) * Vec2(1, .82f));
  return Model().Add(Slab(outline, halfLength, .025f, 2), TurnY(90));
}

Model ChestBody(Paint wood, Paint darkWood) {
  Model body;
  for (int plank = 0; plank < 3; ++plank) {
    // Centres .135 apart with a half height of .075 let each plank overlap the one below by .015,
    // so no gap shows.
    body.Add(RoundBox({.48f, .075f, .32f}, .03f, 1), plank % 2 ? darkWood : wood, At(0, .11f + .135f * plank, 0));
  }
  for (const float height : {.045f, .45f}) {
    body.Add(RoundBox({.515f, .04f, .355f}, .035f), paint::kGold, At(0, height, 0));
  }
  for (const float side : {-1.f, 1.f}) {
    body.Add(RoundBox({.055f, .22f, .345f}, .03f, 1), paint::kGold, At(side * .34f, .24f, 0));
  }
  // The gold rim is a solid slab up to .49; the lining reaches .496 and so isn't buried in it.
  body.Add(RoundBox({.44f, .01f, .28f}, .008f, 1), {0x7A2E14, .2f}, At(0, .486f, 0));
  body.Add(RoundBox({.11f, .125f, .035f}, .035f), paint::kGold, At(0, .36f, -.35f));
  body.Add(Puck(.04f, .01f, .005f, 10), paint::kInk, At(0, .385f, -.385f) * FacingViewer());
  body.Add(RoundBox({.018f, .045f, .01f}, .008f, 1), paint::kInk, At(0, .33f, -.385f));
  return SelfShaded(std::move(body));
}

Model ChestLid(Paint wood, Paint jewel) {
  Model lid = Painted(Vault(.33f, .48f), wood, At(0, .03f, 0));
  lid.Add(RoundBox({.515f, .035f, .355f}, .033f), paint::kGold, At(0, .045f, 0));
  lid.Add(RoundBox({.43f, .01f, .27f}, .008f, 1), {0xC81E5A, .2f, 0, .15f}, At(0, .008f, 0));
  for (const float side : {-1.f, 1.f}) lid.Add(Vault(.36f, .058f), paint::kGold, At(side * .34f, .03f, 0));
  lid.Add(Sphere(.075f, 10), jewel, At(0, .16f, -.3f) * Size(1, 1, .7f));
  // Modelled centred over the body, then moved by -.34 in z, which puts the hinge at the origin;
  // placing the lid at kHinge brings it back over the body.
  return Model().Add(SelfShaded(std::move(lid)), At(0, 0, -kHinge.z));
}

void AddSteps(Model& furniture) {
  for (int step = 0; step < kStepCount; ++step) {
    const Vec3 top = StepTop(step);
    const Vec2 corner(-kStepHalfWidth, top.z - kStepHalfDepth);
    // The faces that show are sheets, fine enough to hold the shade; the boxes give the edges.
    furniture.Add(RoundBox({kStepHalfWidth, top.y / 2 - .02f, kStepHalfDepth}, .04f, 1), {0x1FB4DC, .4f},
                  At(0, top.y / 2 - .02f, top.z + .02f));
    // The first edge crossed with the second points outwards: up by right faces the viewer here,
    // back by right faces up in the tread below. The riser starts .8 under its own top, which is
    // .05 under the tread in front, so no seam opens there.
    furniture.Add(Sheet({corner.x, top.y - .8f, corner.y}, {0, .78f, 0}, {2 * kStepHalfWidth, 0, 0}, {4, 18}),
                  {0x24BEE6, .3f, 0, .1f});
    furniture.Add(Sheet({corner.x, top.y, corner.y}, {0, 0, 2 * kStepHalfDepth}, {2 * kStepHalfWidth, 0, 0}, {6, 18}),
                  {0xC9F6FF, .3f, 0, .06f});
    const float y = top.y - .05f;
    const float back = top.z + kStepHalfDepth;
    furniture.Add(
        BentTube({{corner.x, y, back}, {corner.x, y, corner.y}, {-corner.x, y, corner.y}, {-corner.x, y, back}}, .12f,
                 .075f, 10),
        paint::kMilk);
  }
  for (int i = -3; i <= 3; ++i) {
    furniture.Add(Slab(StarOutline(5, .12f, .06f, .02f), .025f, .015f, 1), paint::kGold,
                  At(static_cast<float>(i) * .6f, .16f, -kStepHalfDepth));
  }
}

/// Hangs on the right, gathered by a cord; mirror it for the left.
Model Curtain() {
  return Surface({16, 36}, [](Vec2 uv) {
    const float height = 1.6f + 7.4f * uv.x;
    // The waist is at height 3, where both formulas give 1.6; above it the cloth spreads to 3.6 at
    // 8.5, below it to 1.9 at the hem.
    const float width = height < 3 ? Lerp(1.9f, 1.6f, (height - 1.6f) / 1.4f) : 1.6f + 2 * SmoothStep(3, 8.5f, height);
    return Vec3(4 - width * (1 - uv.y), height, kWallZ - .3f + .13f * std::sin(uv.y * 5.5f * kTau));
  });
}

void AddDrapes(RoomModels& room) {
  for (const float side : {-1.f, 1.f}) {
    // The waist at height 3 lands at 3 * 1.15 - 1.6 = 1.85, and its middle at 3.2 - .25 = 2.95,
    // which is where the gold ring sits: change them together.
    room.cloth.Add(Curtain(), kVelvet, At(side * -.25f, -1.6f, 0) * Size(side, 1.15f, 1));
    room.furniture.Add(Torus(1, .07f, 24), paint::kGold, At(side * 2.95f, 1.85f, kWallZ - .3f) * Size(.84f, 1, .24f));
  }
  const Model flag = Slab(RoundedPolygon({{0, -.5f}, {.23f, 0}, {-.23f, 0}}, .05f, 2), .02f, .015f, 1);
  std::vector<Vec3> cord;
  for (int i = -4; i <= 4; ++i) {
    const float x = static_cast<float>(i) * .56f;
    cord.emplace_back(x, 3.12f + .13f * x * x, kWallZ - .12f);
    // Adding 4 keeps the index from going negative: i = -4 takes the first colour.
    room.furniture.Add(flag, {kPartyColors[(i + 4) % kPartyColors.size()], .4f, 0, .2f},
                       At(cord.back()) * TurnZ(x * 11));
  }
  room.furniture.Add(Tube(cord, .028f, 6), paint::kMilk);
}

void AddHoard(RoomModels& room) {
  const Vec3 cushion = CushionSpot();
  const auto stuffing = [](Vec3 p) {
    const float pillow = sd::Blend(sd::Box(p, {.37f, .05f, .4f}, .05f), sd::Egg(p, {.34f, .2f, .36f}), .16f);
    return sd::Carve(pillow, sd::Ball(p, {0, .3f, 0}, .1f), .1f);
  };
  const Model pillow = Sculpt(stuffing, {{-.5f, -.1f, -.5f}, {.5f, .35f, .5f}}, .03f, 420);
  for (const float place : {-1.f, 0.f, 1.f}) room.cloth.Add(pillow, kVelvet, At(cushion + Vec3(place * .8f, .19f, 0)));
  room.furniture.Add(RoundBox({1.3f, .07f, .52f}, .065f), paint::kGold, At(cushion + kUp * .07f));
  int seed = 0;
  for (const float side : {-1.f, 1.f}) {
    room.hoard.Add(CoinHeap({.72f, .5f, .6f}, .15f, 40, ++seed), At(side * 1.95f, 0, -1.4f));
    room.hoard.Add(CoinHeap({.6f, .8f, .9f}, .15f, 40, ++seed), At(side * 2.95f, 0, .9f));
    room.hoard.Add(CoinHeap({.5f, .22f, .4f}, .14f, 16, ++seed), At(side * 1.9f, 0, cushion.z - .9f));
    room.hoard.Add(Gem(side < 0 ? paint::kMint : paint::kCandyfloss),
                   At(side * 1.55f, .15f, -2.15f) * TurnZ(side * 35) * TurnX(-20) * Size(.44f));
  }
  room.hoard.Add(RubberDuck(), At(1.74f, .36f, -1.55f) * TurnY(-25) * Size(.52f));
  room.hoard.Add(Crown().Simplify(1100), At(-1.72f, .6f, -1.55f) * TurnZ(-14) * Size(.54f));
}

}  // namespace

// Chosen in the picture rather than in the room, so that pillows, tray and keys move together if
// kRoomView changes.
Vec3 CushionSpot() { return kRoomView.OnLevel({.5f, .155f}); }

ChestModels MakeChestModels(bool isMega) {
  const Paint wood = isMega ? Paint(0xF23CC8, .9f, 0, .12f) : Paint(0xD9702B, .55f, 0, .08f);
  const Paint darkWood = isMega ? Paint(0xD02AB4, .9f, 0, .1f) : Paint(0xC25C22, .55f, 0, .08f);
  return {MakeMesh(ChestBody(wood, darkWood)), MakeMesh(ChestLid(wood, isMega ? paint::kMint : paint::kAzure)),
          MakeMesh(Model().Add(CoinHeap({.38f, .13f, .22f}, .085f, 12), At(0, .485f, 0)))};
}

Model VideoBadge() {
  Model badge = Painted(Slab(RoundedRectangle({.33f, .2f}, .19f), .02f, .01f, 1), kWhite);
  // Each layer lies .01 nearer the viewer than the one before, so their faces don't coincide; the
  // green plate is .03 smaller all round, which leaves a white rim.
  badge.Add(Slab(RoundedRectangle({.3f, .17f}, .16f), .02f, .01f, 1), candy::kGreen.bottom, At(0, 0, -.01f));
  badge.Add(Slab(RoundedRectangle({.115f, .09f}, .04f), .02f, .01f, 1), kWhite, At(-.05f, 0, -.02f));
  badge.Add(Slab({{.05f, 0}, {.18f, -.085f}, {.18f, .085f}}, .02f, .005f, 1), kWhite, At(0, 0, -.02f));
  return badge;
}

RoomModels MakeRoomModels() {
  RoomModels room{.floor = Floor({{-5.5f, -7}, {5.5f, kWallZ}}, 1.7f),
                  .wall = Wall({{-5.5f, 0}, {5.5f, 9}}, kWallZ, .9f)};
  AddSteps(room.furniture);
  AddDrapes(room);
  AddHoard(room);
  // Must follow all the additions: a piece added later would neither get baked shade nor cast any
  // on the others.
  BakeOcclusion({&room.floor, &room.wall, &room.cloth, &room.furniture, &room.hoard},
                {{-4.5f, -.1f, -5.5f}, {4.5f, 6, kWallZ + .1f}}, .55f);
  return room;
}

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
