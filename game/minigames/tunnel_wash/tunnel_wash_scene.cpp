#include "art/effects/coat_lumps.h"
#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/paint/painter.h"
#include "engine/physics/collider.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/shared/dpad_stick.h"
#include "game/minigames/tunnel_wash/tunnel_wash_game.h"
#include "game/minigames/tunnel_wash/tunnel_wash_models.h"

namespace MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

// The line starts with the car before the foam arch; the brush hangs where the car's bonnet, roof and boot pass under
// it at the line's stages.
constexpr float kLineStart = 3.1f;
constexpr float kLineSpeed = .55f;
constexpr float kBrushX = -1.9f;
constexpr float kFoamArchX = 1.05f;
constexpr float kRinseArchX = -2.5f;
constexpr float kDrierX = -2.86f;
constexpr float kBrushTop = 2.3f;
constexpr float kBrushBottom = .72f;  ///< Just into the bonnet.
/// How far the spinning bristles bend down over the car below the roller: they scrub the roof's shoulders too.
constexpr float kBristleBend = .15f;
constexpr float kGantryHeight = 3.35f;
constexpr float kArchHeight = 2.85f;  ///< Over the brush as the viewer sees it.
constexpr float kDrierHeight = 3.05f;
constexpr Vec3 kCoatCenter{0, .75f, 0};
constexpr Vec2 kCoatSize{4.2f, 1.6f};

// The camera's places about the car that it follows.
constexpr Viewpoint kIntroView{.target = {-.7f, .95f, 0}, .yaw = 46, .pitch = 9, .range = 10.5f};
constexpr Viewpoint kWorkView{.target = {-.3f, 1.3f, 0}, .yaw = 30, .pitch = 12, .range = 13.6f};
constexpr Viewpoint kFinishView{.target = {-1.05f, .9f, 0}, .yaw = 50, .pitch = 12, .range = 11};

constexpr Paint kCarPaint = paint::kCherry;
constexpr Paint kRim = paint::kSunny;
constexpr Paint kFrame{0xFF5C9E, .85f};

/// The car, dirty: its body, the coats that it wears, and its collider for the brush and the sprays.
struct Car {
  Object& root;
  TunnelCar& script;
  Paintable& mud;
  Paintable& foam;
};

Paintable& AddCoat(Object& body, std::string name) {
  auto& coat = body.AddChild(std::move(name), kCoatCenter).Add<Paintable>();
  coat.MapPlanar({512, 192}, kCoatSize, 1);
  return coat;
}

/// How high the bristles of a brush held down reach over a place along the car.
float LowestScrub(float carX) { return StageLowest(kBrushX - carX).value_or(kBrushBottom) - kBristleBend; }

/// Mud lies along the car's top, where the brush held down reaches: roof, bonnet, screens and boot. So a held brush
/// brings out a clean car, and what is left shows what the player missed.
Paintable& AddMud(Object& body) {
  constexpr float kWithin = .05f;  // of the reach's edge, where the bristles' touch fades
  Paintable& mud = AddCoat(body, "Mud");
  // Over the car's side, where a texel is seen: the mud above it counts for nothing.
  mud.Restrict([](Vec3 p) { return CarShape(p + kCoatCenter) < .03f; });
  mud.Fill([](Vec3 p) {
    const Vec3 at = p + kCoatCenter;
    const float reach = LowestScrub(at.x) + kWithin;
    // Each term is zero below its height, which spares the field and the noise on most texels.
    const float onTop = at.y <= .76f ? 0
                                     : SmoothStep(-.04f, .02f, CarShape(at + Vec3(0, .16f, 0))) *
                                           SmoothStep(.76f, .84f, at.y) * SmoothStep(reach, reach + .03f, at.y);
    const float splash = at.y <= .84f ? 0 : Splashes(Vec2(at) * 5.f, .25f, 2) * .3f * SmoothStep(.84f, .95f, at.y);
    return onTop == 0 ? splash : onTop * (.64f + (Mottle(Vec2(at) * 2.6f, 5) - .5f) * .7f) + splash;
  });
  std::vector<Ball> clods;
  Rng rng(7);
  for (int i = 0; i < 34; ++i) {
    const float x = rng.Range(-1.8f, 1.8f);
    float y = 1.4f;
    while (y > .8f && CarShape({x, y, 0}) > 0) y -= .01f;
    clods.push_back({Vec3(x, y, rng.Range(-.72f, .72f)) - kCoatCenter, rng.Range(.035f, .075f)});
  }
  // A few pixels across on screen: a coarse net is plenty.
  const Model clod =
      Blobs({{{0, 0, 0}, .8f}, {{.5f, .3f, 0}, .6f}, {{-.3f, .2f, .5f}, .55f}}, .3f, .45f, 40).Simplify(48, .1f);
  AddCoatLumps(mud.GetObject(), mud, std::move(clods), Painted(clod, paint::kMud));
  return mud;
}

/// Foam goes on at the first arch, all over, and comes off under the brush and the rinse.
Paintable& AddFoam(Object& body) {
  Paintable& foam = AddCoat(body, "Foam");
  foam._look = {.kind = CoatLook::Kind::Foam, .dark = Rgb(0xDCEBFF), .light = kWhite};
  foam.Fill(0.f);
  std::vector<Ball> lumps;
  Rng rng(11);
  for (int i = 0; i < 210; ++i) {
    const float x = rng.Range(-1.95f, 1.95f);
    const float z = rng.Value() < .55f ? -.8f : rng.Range(-.8f, .8f);
    Vec3 p(x, 1.45f, z);
    const Vec3 step = z == -.8f ? Vec3(0, 0, .01f) : Vec3(0, -.01f, 0);
    if (z == -.8f) p = {x, rng.Range(.35f, 1.2f), -1.f};
    for (int s = 0; s < 200 && CarShape(p) > 0; ++s) p += step;
    if (CarShape(p) > .02f) continue;
    lumps.push_back({p - kCoatCenter, rng.Range(.05f, .12f)});
  }
  // An eight-sided ball whose poles meet exactly, so that no flat triangles are drawn there: some two hundred show.
  const Model lump = Spin({{0, -1}, {.71f, -.71f}, {1, 0}, {.71f, .71f}, {0, 1}}, 8);
  AddCoatLumps(foam.GetObject(), foam, std::move(lumps), Painted(lump, paint::kLather), {.shading = Shading::Foam});
  return foam;
}

Car AddCar(Object& line) {
  Object& root = line.AddChild("Car");
  auto& script = root.Add<TunnelCar>();
  root.SetLayer(BrushCollisionEvent::kCarLayer).SetTag("Player");
  auto& collider = root.Add<BoxCollider>(Vec3(3.9f, 1.3f, 1.6f));
  collider._center = {0, .65f, 0};

  Object& body = root.AddChild("Body");
  // The shell is sculpted while the coats are filled, which need only the car's shape.
  auto shellJob = Meanwhile([] { return SelfShaded(CarBody(kCarPaint)); });
  auto wheelJob = Meanwhile([] { return SelfShaded(CarWheel(kRim)); });
  MeshRenderer& shell = AddModel(body, "Shell", MeshPtr());
  std::vector<Ref<MeshRenderer>> wheels;
  for (const float x : {-1.22f, 1.22f}) {
    for (const float z : {-.7f, .7f}) {
      MeshRenderer& wheel = AddModel(root, "Wheel", MeshPtr());
      wheel.GetObject().SetLocalPosition({x, .35f, z});
      wheels.emplace_back(wheel);
    }
  }
  Paintable& mud = AddMud(body);
  Paintable& foam = AddFoam(body);
  shell._coats = {mud, foam};
  shell._mesh = MakeMesh(shellJob.get());
  const MeshPtr wheel = MakeMesh(wheelJob.get());
  for (const Ref<MeshRenderer>& each : wheels) each->_mesh = wheel;

  // The line grips the car with a jolt: it rocks on its springs.
  root.Add<Animator>().AddTriggeredState(
      "Bump", Clip(.7f)
                  .Position(body, {{0, Vec3(0)}, {.12f, {0, -.06f, 0}, Ease::OutQuad}, {.7f, Vec3(0), Ease::OutBack}})
                  .Rotation(body, {{0, Vec3(0)}, {.15f, {0, 0, -3}}, {.4f, {0, 0, 1.5f}}, {.7f, Vec3(0)}}));
  return {root, script, mud, foam};
}

/// A painter that stretches along `reach` and works on those coats.
Painter& AddWasher(Object& parent, std::string name, std::vector<Ref<Paintable>> coats, float radius, Vec3 reach,
                   Painter::Mode mode = Painter::Mode::Erase) {
  auto& washer = parent.AddChild(std::move(name)).Add<Painter>();
  washer._targets = std::move(coats);
  washer._mode = mode;
  washer._radius = radius;
  washer._reach = reach;
  return washer;
}

/// A trigger over the line that turns the spray on while the car is in it.
void AddSprayTrigger(Object& station, Particles& spray) {
  auto& trigger = station.AddChild("Trigger", {0, 1, 0});
  auto& box = trigger.Add<BoxCollider>(Vec3(.3f, 2, 2));
  box._isTrigger = true;
  trigger.Add<ParticleTriggerEvent>().ParticleSystem = spray;
  spray._isEmissionOn = true;
  spray._rate = 0;
}

Particles& AddCurtain(Object& station, ParticleSprite sprite, std::array<Color, 3> colors) {
  Object& nozzles = station.AddChild("Nozzles", {0, kArchHeight - .1f, 0});
  nozzles.SetLocalRotation(LookRotation(-kUp, kRight));
  Particles& curtain = AddJet(nozzles, sprite, 2.2f, 34);
  curtain._shape.radius = .6f;
  curtain._colors = {colors[0], colors[1], colors[2]};
  curtain._followsEmitter = false;
  return curtain;
}

/// Turns the brush's bubbles on while it bites.
class Lather : public Component {
 public:
  Ref<Painter> _washer;
  Ref<Particles> _bubbles;
  Ref<Particles> _splash;

 private:
  void OnFrame() override { _bubbles->_isEmissionOn = _splash->_isEmissionOn = _washer->LastChange() > 0; }
};

void AddStations(Object& level, const Car& car) {
  Object& foamArch = level.AddChild("FoamArch", {kFoamArchX, 0, 0});
  AddModel(foamArch, "Arch", SprayArch(kArchHeight, kFrame, paint::kMilk));
  AddSprayTrigger(foamArch, AddCurtain(foamArch, ParticleSprite::Puff, {kWhite, Rgb(0xFFE3F1), Rgb(0xE3F4FF)}));
  AddWasher(foamArch, "Lather", {car.foam}, .3f, {0, .9f, 0}, Painter::Mode::Coat)
      .GetObject()
      .SetLocalPosition({0, .7f, 0});

  Object& rinseArch = level.AddChild("RinseArch", {kRinseArchX, 0, 0});
  AddModel(rinseArch, "Arch", SprayArch(kArchHeight, paint::kAzure, paint::kMilk));
  AddSprayTrigger(rinseArch, AddCurtain(rinseArch, ParticleSprite::Streak, {Rgb(0x7FD4FF), Rgb(0xC9F0FF), kWhite}));
  AddWasher(rinseArch, "Rinse", {car.foam}, .3f, {0, .9f, 0}).GetObject().SetLocalPosition({0, .7f, 0});

  Object& drier = level.AddChild("Drier", {kDrierX, 0, 0});
  AddModel(drier, "Hood", DrierHood(kDrierHeight, paint::kSunny));
  Object& fans = drier.AddChild("Fans", {0, kDrierHeight - .2f, 0});
  fans.SetLocalRotation(LookRotation(-kUp, kRight));
  Particles& air = AddJet(fans, ParticleSprite::Streak, 1.8f, 30);
  air._shape.radius = .9f;
  air._colors = {kWhite, Rgb(0xE8F6FF), Rgb(0xFFF6D8)};
  AddSprayTrigger(drier, air);
}

void AddBrush(Object& level, TunnelWashingMinigameManager& game, const Car& car, Model bristles) {
  AddModel(level, "Gantry", Gantry(kGantryHeight, kFrame)).GetObject().SetLocalPosition({kBrushX, 0, 0});

  Object& brush = level.AddChild("Brush", {kBrushX, kBrushTop, 0});
  Object& axle = brush.AddChild("Axle", {0, kRollerRadius, 0});
  Object& spinner = axle.AddChild("Roller");
  AddModel(spinner, "Bristles", std::move(bristles));
  tween::RotateAround(spinner, kForward, 360, .7f).Loop();
  // The far end slides on the post; the near end hangs from a rod through the beam.
  Model carriages;
  for (const float z : {-1.f, 1.f}) {
    carriages.Add(RoundBox({.2f, .2f, .12f}, .07f, 1), paint::kMilk, At(0, 0, z * (kRollerHalfLength + .18f)));
  }
  carriages.Add(Puck(.05f, 1.4f, .02f, 10), paint::kChrome, At(0, 1.4f, -kRollerHalfLength - .3f));
  AddModel(axle, "Carriages", SelfShaded(std::move(carriages)));

  Painter& scrub =
      AddWasher(axle, "Scrub", {car.mud, car.foam}, kRollerRadius + kBristleBend, {0, 0, kRollerHalfLength});
  auto& lather = axle.Add<Lather>();
  lather._washer = scrub;
  Object& suds = axle.AddChild("Suds", {0, -kRollerRadius, -.4f});
  lather._bubbles = AddBubbles(suds, .8f);
  lather._splash = AddSplash(suds, .7f);

  Object& contact = axle.AddChild("Contact");
  auto& trigger = contact.Add<BoxCollider>(Vec3(.7f, 2 * kRollerRadius + .1f, 2 * kRollerHalfLength));
  trigger._isTrigger = true;
  contact.Add<BrushCollisionEvent>();

  auto& controller = level.Add<TunnelWashingJoystickController>();
  controller._inputManager = AddTouchSurface(game).Add<TunnelWashingInputManager>();
  AddDpadStick(game, *controller._inputManager);
  controller._brush = brush;
  controller.MaxZ = kBrushTop;
  controller.MinZ = kBrushBottom;
}

/// What stands still, shaded together: plain data, so that it is made while the car is built.
struct SetModels {
  Model floor, wall, track, stripe, props, flat;
};

SetModels MakeSet() {
  Model floor = Floor({{-9, -3}, {7, 4}}, 1.3f);
  Model wall = Wall({{-9, 0}, {7, 6}}, 2.4f, 1.3f);
  Model track = Track(14);
  Model stripe = Painted(RoundBox({8, .12f, .04f}, .04f), {0xFF5C9E, .6f}, At(-1, 1.7f, 2.36f));
  stripe.Add(RoundBox({8, .05f, .04f}, .03f), paint::kSunny, At(-1, 1.48f, 2.36f));
  for (float x = -7; x < 7; x += 2.2f) {
    stripe.Add(Sphere(.16f, 10), {0xFFF3B0, 1, 0, .8f}, At(x, 3.4f, 2.3f) * Size(1, 1, .5f));
    stripe.Add(Torus(.17f, .04f, 12, 5), paint::kMilk, At(x, 3.4f, 2.34f) * FacingViewer());
  }
  constexpr int kPuddleSides = 32;  // they lie low in the frame, and thin
  Model props;
  Model flat;  // puddles and drains, flat on the floor: they cast no shadow worth drawing
  for (const auto& [x, z, size] : {std::tuple{-4.2f, -1.2f, .9f}, {.1f, 1.3f, .7f}, {3.6f, -1.3f, .8f}}) {
    flat.Add(Painted(Puddle(static_cast<int>(x * 10), kPuddleSides), {0x7FD0F5, .9f}),
             At(x, .005f, z) * Size(size, 1, size * .6f));
  }
  for (const float x : {-5.4f, -.6f, 4.2f}) {
    flat.Add(RoundBox({.35f, .012f, .22f}, .01f, 1), paint::kInk, At(x, .01f, -1.45f));
    for (float i = -.28f; i <= .29f; i += .08f)
      flat.Add(Sheet({x + i - .02f, .026f, -1.27f}, {.04f, 0, 0}, {0, 0, -.36f}, {1, 1}), paint::kChrome);
  }
  // Along the near edge of the floor, which passes under the viewer's eyes as the car rides.
  for (const float x : {-6.4f, -3.6f, -.9f, 1.9f, 4.7f}) {
    props.Add(TrafficCone(), At(x, 0, -2.45f) * TurnY(x * 40));
    flat.Add(Painted(Puddle(static_cast<int>(x * 7), kPuddleSides), {0x7FD0F5, .9f}),
             At(x + 1.3f, .005f, -2.9f) * Size(.7f, 1, .45f));
  }
  const Mat4 pail = At(2.2f, 0, -1.7f) * Size(.5f);
  props.Add(Pail(), pail * TurnY(20)).Add(RubberDuck(), pail * At(.04f, .8f, 0) * TurnY(-130) * Size(.68f));
  props.Add(FoamHeap({.38f, .1f, .38f}), pail * At(0, .74f, 0));
  props.Add(SoapBottle(), At(2.75f, 0, -1.55f) * Size(.42f) * TurnY(-30));
  BakeOcclusion({&floor, &wall, &track, &stripe, &props, &flat}, {{-9, -.2f, -3}, {7, 4, 2.6f}});
  return {std::move(floor), std::move(wall), std::move(track), std::move(stripe), std::move(props), std::move(flat)};
}

void AddSet(Object& level, SetModels set) {
  AddModel(level, "Props", std::move(set.props));
  AddModel(level, "FloorMarks", std::move(set.flat))._castsShadow = false;
  AddBackdrop(level, "Floor", std::move(set.floor), TilePattern(Rgb(0xE9F8FF), Rgb(0xAEDFF7), Rgb(0xC6ECFA)));
  AddBackdrop(level, "Wall", std::move(set.wall), TilePattern(Rgb(0xD5FBF4), Rgb(0x8CE6DE), Rgb(0x9BEDE2)))
      ._receivesShadow = false;
  AddModel(level, "Track", std::move(set.track))._castsShadow = false;  // it lies flat on the floor
  AddModel(level, "Trim", std::move(set.stripe))._castsShadow = false;
}

Camera& AddRig(Object& level, ProcessLine& line, const Car& car, Object& shine) {
  Object& rig = level.AddChild("Rig");
  Camera& camera = AddCamera(rig, kIntroView);
  rig.SetPosition(car.root.Position());
  auto& follow = rig.Add<CameraFollow>();
  follow.TargetToFollow = car.root;
  follow.FollowOffset = Vec3(0);
  follow.FollowSpeed = 4;
  follow._processLine = line;
  follow._carAnimator = car.root.Get<Animator>();

  Object& eye = camera.GetObject();
  const auto pose = [](const Viewpoint& view) { return std::pair{view.Eye(), Vec3(view.pitch, view.yaw, 0)}; };
  const auto [introAt, introTurn] = pose(kIntroView);
  const auto [workAt, workTurn] = pose(kWorkView);
  const auto [finishAt, finishTurn] = pose(kFinishView);
  rig.Add<Animator>()
      .AddStartState("Intro", Clip(1.6f)
                                  .Position(eye, {{0, introAt}, {1.6f, workAt, Ease::InOutCubic}})
                                  .Rotation(eye, {{0, introTurn}, {1.6f, workTurn, Ease::InOutCubic}})
                                  .Event(1.1f, [&follow] { follow.BumpTheCar(); })
                                  .Event(1.1f, [&follow] { follow.StartProcessLine(); }))
      .AddTriggeredState("Finish", Clip(2.4f)
                                       .Position(eye, {{0, workAt}, {1.8f, finishAt, Ease::InOutCubic}})
                                       .Rotation(eye, {{0, workTurn}, {1.8f, finishTurn, Ease::InOutCubic}})
                                       .Active(shine, {{1.5f, true}})
                                       .Event(2.4f, [&script = car.script] { script.FinishGame(); }));
  return camera;
}

}  // namespace

MiniGameManager& BuildTunnelWashGame(Object& root) {
  // The set and the brush need nothing of the scene: they are made while the car is built.
  auto setJob = Meanwhile(MakeSet);
  auto bristlesJob = Meanwhile([] { return Roller({0x2488F5, .5f}, {0xFFCE1F, .5f, 0, .1f}); });
  auto& game = root.Add<TunnelWashingMinigameManager>();
  game._customSun = AddSun(root, {-1, 1, 0}, 6);
  Object& level = root.AddChild("Tunnel");

  Object& lineObject = level.AddChild("Line", {kLineStart, 0, 0});
  auto& line = lineObject.Add<ProcessLine>();
  line.Speed = kLineSpeed;
  const Car car = AddCar(lineObject);

  AddSet(level, setJob.get());
  AddStations(level, car);
  AddBrush(level, game, car, bristlesJob.get());
  line._controller = level.Get<TunnelWashingJoystickController>();

  Object& shine = AddCleanShine(car.root, {0, .9f, -.9f}, 1.6f);
  game._camera = AddRig(level, line, car, shine);
  line._cameraFollow = level.FindChild("Rig")->Get<CameraFollow>();
  return game;
}

}  // namespace MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts
