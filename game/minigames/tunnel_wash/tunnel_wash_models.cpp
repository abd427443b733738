#include "game/minigames/tunnel_wash/tunnel_wash_models.h"

#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/jobs.h"

namespace MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kTrim{0xFFF6EA, .9f, 0, .12f};
constexpr float kWheelX = 1.22f;
constexpr float kAxleHeight = .33f;
constexpr float kTrack = .68f;  ///< Half the distance between the wheels.

/// The cabin's side outline, which leans back at the windscreen and forward at the rear window.
float CabinOutline(Vec3 p, float inset) {
  const float rise = Clamp01((p.y - .82f) / .44f);
  const float center = Lerp(.38f, .5f, rise);
  const float half = Lerp(1.13f, .5f, rise) - inset;
  return sd::Rectangle({p.x - center, p.y - 1.02f}, {half, .24f - inset * .5f}, .2f);
}

float Cabin(Vec3 p) { return sd::Extrude(CabinOutline(p, 0), p.z, .7f, .22f); }

float Shell(Vec3 p) {
  float lower = sd::Box(p - Vec3(0, .55f, 0), {1.9f, .29f, .8f}, .27f);
  for (const float x : {-kWheelX, kWheelX}) {
    lower =
        sd::Carve(lower, std::max(glm::length(Vec2(p.x - x, p.y - kAxleHeight)) - .43f, .52f - std::abs(p.z)), .05f);
  }
  return sd::Blend(lower, Cabin(p), .16f);
}

/// Side windows through the cabin, and the windscreen and rear window across it.
float Windows(Vec3 p) {
  const float side = CabinOutline(p, .11f);
  const float across = sd::Rectangle({p.z, p.y - 1.03f}, {.56f, .15f}, .08f);
  return std::min(std::max(side, .45f - std::abs(p.z)), std::max(across, std::abs(p.x - .45f) - .6f));
}

Model Headlamp() {
  Model lamp = Painted(Puck(.17f, .05f, .04f, 16), kTrim);
  lamp.Add(Sphere(.14f, 14), {0xFFF7C9, 1, .2f, .45f}, At(0, .04f, 0) * Size(1, .45f, 1));
  lamp.Add(Sphere(.065f, 10), paint::kInk, At(.02f, .09f, .02f) * Size(1, .4f, 1));
  return std::move(lamp.Add(Sphere(.024f, 6), paint::kGlint, At(.04f, .12f, .05f)));
}

}  // namespace

float CarShape(Vec3 p) { return Shell(p); }

Model CarBody(Paint paint) {
  const Bounds box{{-2.05f, .15f, -.95f}, {2.05f, 1.4f, .95f}};
  auto glass =
      Meanwhile([&] { return Painted(Sculpt([](Vec3 p) { return Cabin(p) + .05f; }, box, .06f, 900), paint::kGlass); });
  Model car = Painted(Sculpt([](Vec3 p) { return sd::Carve(Shell(p), Windows(p), .04f); }, box, .045f, 5200), paint);
  car.Add(glass.get());
  for (const float side : {-1.f, 1.f}) {
    car.Add(Headlamp(), At(-2.02f, .66f, side * .45f) * TurnZ(90));
    car.Add(Puck(.09f, .03f, .02f, 10), {0xFF4F7B, 1, 0, .3f}, At(2.04f, .68f, side * .56f) * TurnZ(-90));
    car.Add(RoundBox({.1f, .04f, .03f}, .02f, 1), kTrim, At(.2f, .82f, side * .8f));        // door handle
    car.Add(Sphere(.07f, 10), paint, At(-.55f, .95f, side * .84f) * Size(1.2f, .7f, .5f));  // mirror
  }
  for (const float x : {-2.02f, 2.02f}) car.Add(RoundBox({.09f, .08f, .74f}, .07f), kTrim, At(x, .38f, 0));
  car.Add(Torus(.2f, .03f, 16, 6), kTrim, At(-2.05f, .47f, 0) * TurnZ(90) * Size(1, 1, .5f));  // a smiling grille
  car.Add(RoundBox({.5f, .03f, .62f}, .03f), kTrim, At(.5f, 1.255f, 0));                       // roof rack
  return car;
}

Model CarWheel(Paint rim) {
  Model wheel = Painted(Lathe({{.2f, -.16f}, {.33f, -.17f}, {.35f, 0}, {.33f, .17f}, {.2f, .16f}}, .06f, 24, 2),
                        paint::kRubber, FacingViewer());
  wheel.Add(Puck(.2f, .15f, .05f, 18), rim, FacingViewer());
  // The studs on the hub are small on screen: plain six-sided pins.
  const Model stud = Spin({{0, -.16f}, {.035f, -.16f}, {.035f, .16f}, {0, .16f}}, 6);
  for (float turn = 0; turn < 360; turn += 72) {
    wheel.Add(stud, paint::kMilk, TurnZ(turn) * At(0, .11f, 0) * FacingViewer());
  }
  return std::move(wheel.Add(Sphere(.08f, 10), paint::kChrome, Size(1, 1, 2.3f)));
}

/// A soft finger of the brush along +x from the hub to the tips' radius, with a round tip, swept back as it spins. Many
/// of them make the brush, so it is a five-sided spin whose open base hides in the hub.
Model Finger() {
  constexpr float kBase = .1f, kLength = kRollerRadius - kBase;
  Model finger = Model().Add(Spin({{.07f, kBase}, {.055f, .4f}, {.032f, .445f}, {0, kRollerRadius}}, 5), TurnZ(-90));
  return std::move(finger.Warp([](Vec3 p) {
    const float along = Clamp01((p.x - kBase) / kLength);
    return p + Vec3(0, .05f * along * along, 0);
  }));
}

Model Roller(Paint dark, Paint light) {
  constexpr int kRows = 22, kFingers = 14;
  const Model finger = Finger();
  Model roller = Painted(Puck(.12f, kRollerHalfLength, .05f, 14), paint::kMilk, TurnX(90));
  for (int row = 0; row < kRows; ++row) {
    const float z = Lerp(-kRollerHalfLength + .06f, kRollerHalfLength - .06f, static_cast<float>(row) / (kRows - 1));
    for (int i = 0; i < kFingers; ++i) {
      const float turn = (static_cast<float>(i) + (row % 2) * .5f) * 360 / kFingers;
      roller.Add(finger, row / 3 % 2 ? dark : light, At(0, 0, z) * TurnZ(turn));
    }
  }
  for (const float z : {-1.f, 1.f}) {
    roller.Add(Puck(.2f, .04f, .03f, 20), paint::kSunny, At(0, 0, z * (kRollerHalfLength + .03f)) * TurnX(90));
  }
  return SelfShaded(std::move(roller));
}

Model Gantry(float height, Paint frame) {
  // One post, on the far side, so that nothing stands between the viewer and the car.
  constexpr float kSide = kRollerHalfLength + .3f;
  Model gantry = Painted(RoundBox({.14f, height / 2, .1f}, .06f), frame, At(0, height / 2, kSide));
  gantry.Add(RoundBox({.26f, .05f, .22f}, .04f), paint::kInk, At(0, .05f, kSide));
  gantry.Add(RoundBox({.04f, height / 2 - .15f, .02f}, .02f), paint::kChrome, At(0, height / 2, kSide - .11f));
  gantry.Add(RoundBox({.16f, .14f, kSide + .15f}, .08f), frame, At(0, height, 0));
  gantry.Add(RoundBox({.2f, .2f, .2f}, .06f), frame, At(0, height, -kSide));
  for (const float x : {-.1f, .1f}) {
    gantry.Add(Sphere(.05f, 10), {0xFFE066, 1, 0, .6f}, At(x, height - .14f, -kRollerHalfLength - .2f));
  }
  return gantry;
}

Model SprayArch(float height, Paint pipe, Paint nozzle) {
  constexpr float kHalfWidth = 1.3f;
  // It stands on the far side only, so that it never hides the car.
  Model arch = Painted(
      BentTube({{0, 0, kHalfWidth}, {0, height, kHalfWidth}, {0, height, -kHalfWidth}, {0, height - .45f, -kHalfWidth}},
               .35f, .09f, 12),
      pipe);
  arch.Add(Puck(.2f, .04f, .03f, 16), paint::kInk, At(0, .04f, kHalfWidth));
  arch.Add(Sphere(.13f, 12), nozzle, At(0, height - .45f, -kHalfWidth));
  const Model spout = Lathe({{0, 0}, {.05f, 0}, {.07f, .12f}, {0, .12f}}, .02f, 8, 1);  // small and many
  for (int i = 0; i < 7; ++i) {
    const float z = Lerp(-kHalfWidth + .4f, kHalfWidth - .4f, static_cast<float>(i) / 6);
    arch.Add(spout, nozzle, At(0, height - .08f, z) * TurnX(180));
  }
  for (int i = 0; i < 3; ++i) {
    arch.Add(spout, nozzle, At(0, .5f + static_cast<float>(i) * .5f, kHalfWidth - .08f) * TurnX(90));
  }
  return arch;
}

Model DrierHood(float height, Paint shell) {
  Model hood = Painted(RoundBox({.42f, .16f, 1.2f}, .14f), shell, At(0, height, 0));
  for (const float z : {-.6f, 0.f, .6f}) {
    hood.Add(Torus(.22f, .04f, 14, 5), paint::kMilk, At(0, height - .16f, z));
    hood.Add(Puck(.2f, .02f, .01f, 14), paint::kInk, At(0, height - .15f, z));
    for (float turn = 0; turn < 360; turn += 90) {
      hood.Add(RoundBox({.16f, .012f, .045f}, .01f, 1), paint::kSunny,
               At(0, height - .17f, z) * TurnY(turn + 20) * At(.1f, 0, 0));
    }
  }
  // It hangs from the ceiling.
  for (const float z : {-.9f, .9f}) hood.Add(Puck(.05f, 1.5f, .02f, 10), paint::kChrome, At(0, height + 1.6f, z));
  return hood;
}

Model TrafficCone() {
  Model cone = Painted(RoundBox({.22f, .03f, .22f}, .025f, 1), paint::kInk, At(0, .03f, 0));
  cone.Add(Lathe({{.17f, .05f}, {.04f, .6f}, {0, .6f}}, .03f, 14, 2), paint::kTangerine);
  return std::move(cone.Add(Lathe({{.15f, .2f}, {.1f, .38f}, {0, .38f}, {0, .2f}}, .005f, 14, 1), paint::kMilk));
}

Model Track(float length) {
  // Small on screen and many: plain six-sided studs, and the hazard band's dashes
  // only a top and the edge that faces the viewer.
  const Model stud = Spin({{0, -.15f}, {.035f, -.15f}, {.035f, .15f}, {0, .15f}}, 6);
  Model track;
  for (float x = -length / 2; x < length / 2; x += .3f) {
    const bool isInk = static_cast<int>(std::round((x + length / 2) / .3f)) % 2;
    const Paint dash = isInk ? paint::kInk : paint::kSunny;
    track.Add(Sheet({x + .01f, .04f, -1.08f}, {.28f, 0, 0}, {0, 0, -.14f}, {1, 1}), dash);
    track.Add(Sheet({x + .01f, 0, -1.22f}, {0, .04f, 0}, {.28f, 0, 0}, {1, 1}), dash);  // its edge, facing the viewer
  }
  for (const float z : {-kTrack, kTrack}) {
    track.Add(RoundBox({length / 2, .03f, .18f}, .025f), {0x5A4FCF, .5f}, At(0, .03f, z));
    for (float x = -length / 2 + .2f; x < length / 2; x += .4f) {
      track.Add(stud, paint::kChrome, At(x, .06f, z) * TurnX(90));
    }
  }
  return track;
}

}  // namespace MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts
