/*
 * Builds the scene in code and wires it to the game's components. BuildCompressorGame makes the
 * manager, controller, tool box, touch surface and camera, and hands the controller a template
 * that calls BuildTower once a level is wanted. BuildTower sets up the room, tower, coat, clumps,
 * nozzle and the two triggered animations, and fills in the level record from which the controller
 * works. The gun meshes are made once and shared by icons and level; one index picks the icon and
 * the skin, so both must keep the same order.
 */
#include "art/effects/effects.h"
#include "art/palette.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"
#include "art/ui/tool_icon.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/compressor/compressor_game.h"
#include "game/minigames/compressor/compressor_models.h"

namespace MiniGame::CompressorCleaner::CompressorCleaner_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;
using GameMechBehaviours::GameItems::DragInputHandler;

namespace {

constexpr int kClumpLayer = 10;
constexpr int kToolPrice = 250;
constexpr float kNozzleZ = -1.6f;  ///< The plane the gun moves in, in front of the tower.
constexpr Vec3 kAimCentre{0, 2, 0};
constexpr Viewpoint kView{.target = {0, 2.05f, 0}, .yaw = -16, .pitch = 8, .range = 11.5f};
constexpr Viewpoint kApproach{.target = {0, 2.05f, 0}, .yaw = -25, .pitch = 22, .range = 15};

constexpr Paint kDesk{0xE9A85F, .35f, 0, .06f};
// The alpha here is what the controller reads as the start of the fade.
constexpr Color kCoat{.9f, .84f, .78f, 1};

/// Where the clumps lie on the tower's parts, and how much air each takes.
struct ClumpSpot {
  Vec3 at;
  float size;
  int health;
};
// The seven clumps take 23 hits in all. With .4 s between hits, a health of 4 needs at least 1.2 s
// of steady air.
constexpr ClumpSpot kClumps[] = {
    {{-.3f, 2.8f, -.45f}, 1.3f, 4}, {{.75f, 3.2f, -.25f}, 1, 3},  {{-.8f, 1.75f, -.45f}, 1.1f, 3},
    {{.4f, 1.7f, -.45f}, 1, 3},     {{-.5f, .5f, -.5f}, 1.2f, 4}, {{.75f, .55f, -.55f}, 1, 3},
    {{.3f, 1.05f, -.2f}, .9f, 3},
};

Model Desk() {
  Model desk;
  // Centred .14 down with a half height of .14, so the top lies at y = 0, where the tower stands.
  desk.Add(RoundBox({3.4f, .14f, 1.8f}, .08f), kDesk, At(0, -.14f, .2f));
  desk.Add(PottedPlant(paint::kLagoon), At(-2.3f, 0, .4f) * Size(1.2f));
  desk.Add(RubberDuck(), At(2.2f, 0, -.6f) * TurnY(-30) * Size(.9f));
  desk.Add(RoundBox({.5f, .1f, .35f}, .03f), paint::kCherry, At(2.3f, .1f, .6f));
  // The box below ends at y = .2, and .28 - .08 sets this one right on top of it.
  desk.Add(RoundBox({.45f, .08f, .32f}, .03f), paint::kSunny, At(2.28f, .28f, .6f) * TurnY(10));
  return desk;
}

/// Mottled fluff with grit and a few hairs, so the coat reads as dust rather than as tinted glass.
TexturePtr DustTexture() {
  // Nearly the proportions of the 2.5 by 3.6 coat, so the blotches stay round on it.
  return DrawTexture({256, 368}, [](Sketch& s) {
    // A fixed seed draws the same coat each time.
    Rng rng(11);
    s.Box({0, 0}, s.Size()).Fill(Color(1, 1, 1, .78f));
    for (int i = 0; i < 160; ++i) {
      const Vec2 at{rng.Range(0.f, 256.f), rng.Range(0.f, 368.f)};
      const float shade = rng.Range(.72f, 1.f);
      s.Circle(at, rng.Range(6.f, 22.f)).Fill(Color(shade, shade * .97f, shade * .94f, rng.Range(.1f, .3f)));
    }
    for (int i = 0; i < 26; ++i) {
      const Vec2 at{rng.Range(0.f, 256.f), rng.Range(0.f, 368.f)};
      const Vec2 to = at + Vec2(rng.Range(-30.f, 30.f), rng.Range(-30.f, 30.f));
      s.MoveTo(at)
          .CurveTo(at + Vec2(rng.Range(-20.f, 20.f)), to + Vec2(rng.Range(-20.f, 20.f)), to)
          .Stroke(Color(.55f, .5f, .48f, .5f), 1.5f);
    }
    for (int i = 0; i < 500; ++i) {
      const float shade = rng.Range(.35f, .6f);
      s.Circle({rng.Range(0.f, 256.f), rng.Range(0.f, 368.f)}, rng.Range(.7f, 1.8f))
          .Fill(Color(shade, shade, shade, .9f));
    }
  });
}

/// World units per screen unit of drag across the nozzle's plane.
float StepSize() {
  const auto onPlane = [](Vec2 frame) {
    const Ray ray = kView.Through(frame);
    // Solves origin.z + t * direction.z = kNozzleZ for t, the point where the view ray meets the
    // nozzle's plane.
    return ray.At((kNozzleZ - ray.origin.z) / ray.direction.z);
  };
  // Measured from the left to the right edge at half height, in the view used for play rather than
  // the approach. If 8 world units filled a width of 400, a drag of one would move the gun .02.
  return glm::distance(onPlane({0, .5f}), onPlane({1, .5f})) / Screen::kWidth;
}

/// The tiny gun follows the finger in its own plane; its hose needs to stay in the frame, hence the box.
ToolController& AddNozzle(Object& level, CompressorCleanerLevel& record, const std::array<MeshPtr, 3>& guns) {
  Object& plane = level.AddChild("NozzlePlane", {kAimCentre.x, kAimCentre.y, kNozzleZ});
  auto& tool = level.AddChild("Nozzle").Add<ToolController>();
  tool.TargetPosWithoutLerp() = plane.AddChild("Target");
  tool._stepSize = StepSize();
  tool._xMin = -1.05f, tool._xMax = 1.05f;
  // Taken from the plane's centre at y = 2, this spans .3 to 3.35, enough for clumps centred
  // between .5 and 3.2.
  tool._yMin = -1.7f, tool._yMax = 1.35f;
  Object& model = level.AddChild("Gun", plane.Position());
  // Stays hidden until Move scales it up.
  model.SetActive(false);
  tool.CharacterModel = model;
  tool._cameraTarget = level.AddChild("Look", kView.target);

  // Gun, swivel and recoil are nested so that following the finger, turning and kicking back each
  // move an object of their own and do not overwrite one another.
  Object& swivel = model.AddChild("Swivel");
  auto& rotator = model.Add<ToolRotator>();
  rotator._targetRotateTransform = swivel;
  tool._rotator = rotator;
  Object& recoil = swivel.AddChild("Recoil");
  tool._toolRotatorChild = recoil;
  // The kick goes .12 back along the barrel; the released position keeps its default of zero.
  tool._targetRotatorChildPosPressed = {0, 0, -.12f};
  for (int look = 0; look < 3; ++look) {
    Object& skin = recoil.AddChild("Skin");
    AddModel(skin, "Gun", guns[static_cast<size_t>(look)]);
    skin.SetActive(look == 0);
    // The place in this list is the tool index, so skins must be added in the order of the icons.
    record._tools.push_back(skin);
  }

  Object& tip = recoil.AddChild("Tip", {0, 0, .32f});
  Particles& jet = AddJet(tip, ParticleSprite::Streak, 1.2f, 14);
  // Emission stays on while the object is off, so showing or hiding the tip is all it takes to run
  // the jet.
  jet._isEmissionOn = true;
  tip.SetActive(false);
  tool._particleObject = tip;
  auto& ray = recoil.AddChild("Air", {0, 0, .3f}).Add<ToolBehaviour>();
  // The ray sees just the clumps' layer, so nothing on another layer can block it.
  ray.CollisionLayers = MaskOf(kClumpLayer);
  ray._toolController = tool;
  Object& swirl = level.AddChild("Swirl");
  AddDust(swirl, .5f, Rgb(0xC9B8AC))._isEmissionOn = true;
  swirl.SetActive(false);
  ray._airParticle = swirl;
  tool._behaviour = ray;
  record._toolController = tool;
  return tool;
}

ParticleTrigger& AddClump(Object& level, const ClumpSpot& spot, const MeshPtr& look) {
  Object& clump = level.AddChild("Clump", spot.at).SetLayer(kClumpLayer);
  // No bonus animator is set, so a finished clump switches its collider off.
  auto& trigger = clump.Add<ParticleTrigger>();
  trigger._health = spot.health;
  // The fluff is a child of its own, so the shrinking hits leave the collider, puff and sparkles
  // at full size.
  Object& model = clump.AddChild("Fluff");
  model.SetLocalScale(spot.size);
  AddModel(model, "Look", look);
  trigger._particleModel = model;
  // The size is scaled into the model alone, so the box has to be multiplied by it too: 1.3 gives
  // .65 by .52 by .39.
  trigger._collider = clump.Add<BoxCollider>(Vec3(.5f, .4f, .3f) * spot.size);

  Particles& puff = AddBurst(clump, "Puff", ParticleSprite::Cloud, 12);
  puff._shape.radius = .2f;
  puff._lifetime = {.4f, .8f};
  puff._speed = {.6f, 1.4f};
  puff._size = {.25f, .5f};
  puff._colors = {Color(.78f, .7f, .66f, .8f), Color(.68f, .6f, .58f, .7f)};
  // Starts hidden, because Hit plays the puff by switching it on.
  puff.GetObject().SetActive(false);
  trigger._particleSystem = puff.GetObject();
  Particles& stars = AddBurst(clump, "Sparkles", ParticleSprite::Sparkle, 10);
  stars._shape.radius = .25f;
  stars.GetObject().SetActive(false);
  trigger._cleanParticle = stars.GetObject();
  return trigger;
}

CompressorCleanerLevel& BuildTower(Object& root, const std::array<MeshPtr, 3>& guns) {
  auto& record = root.Add<CompressorCleanerLevel>();
  record._cameraAnimParent = root.AddChild("CameraSpot", kView.Eye());
  record._cameraAnimParent->SetRotation(kView.Rotation());
  record._startAnimWaitDuration = .3f;
  record._finishAnimWaitDuration = 1.2f;

  Model floor = Floor({{-9, -9}, {9, 9}}, 2.5f, -2.8f);
  Model wall = Wall({{-9, -2.8f}, {9, 8}}, 2.6f, 1.6f);
  Model desk = Desk();
  Model tower = ComputerTower();
  // Must come before the models are moved into the scene below. Baking both together lets tower
  // and desk shade each other.
  BakeOcclusion({&tower, &desk}, {{-3.6f, -.5f, -2}, {3.6f, 4.2f, 2.5f}});
  AddBackdrop(root, "Floor", std::move(floor), PlankPattern());
  AddBackdrop(root, "Wall", std::move(wall), StripePattern(Rgb(0x8CE6DE), Rgb(0x9BEDE2)))._receivesShadow = false;
  AddModel(root, "Desk", std::move(desk));
  AddModel(root, "Tower", std::move(tower));

  auto& coat = AddModel(
      root, "Coat", MakeMesh(DustCoat()),
      {.shading = Shading::Fabric, .blending = Blending::Transparent, .color = kCoat, .texture = DustTexture()});
  // Otherwise the sheet would darken the tower right behind it.
  coat._castsShadow = false;
  auto& fader = coat.GetObject().Add<MatColorAlphaChanger>();
  fader._lerpTime = 2.5f;  // gone within a second or two of each step, so each clump shows
  record._bigDirt = fader;

  const std::array<MeshPtr, 3> fluff{MakeMesh(DustClump(1)), MakeMesh(DustClump(2)), MakeMesh(DustClump(3))};
  for (size_t i = 0; i < std::size(kClumps); ++i) {
    // Seven clumps share three meshes in turn: 0, 1, 2, 0, 1, 2, 0.
    record._particleList.push_back(AddClump(root, kClumps[i], fluff[i % 3]));
  }
  AddNozzle(root, record, guns);

  Object& shine = AddCleanShine(root, {0, 2, -.6f}, 2.2f);
  Object& party = AddConfetti(root.AddChild("Party", {0, 4, -.5f}), 2.5f);
  Object& hello = AddTwinkles(root.AddChild("Hello", {0, 2, -.6f}), 1.6f).GetObject();
  hello.SetActive(false);
  auto& animator = root.Add<Animator>();
  // The keys come from the record, so the level's triggers and these states cannot drift apart.
  // The twinkles show for the clip's one second.
  animator.AddTriggeredState(record._startAnimationKey, Clip(1).Active(hello, {{0, true}, {1, false}}));
  // The shine comes first and the confetti .1 s later; the finish wait of 1.2 s outlasts this
  // one-second clip.
  animator.AddTriggeredState(record._finishAnimationKey,
                             Clip(1).Active(shine, {{0, true}}).Active(party, {{.1f, true}}));
  record._levelAnimator = animator;
  return record;
}

ui::SpritePtr CompressorIcon(MeshPtr mesh) { return ToolIcon(std::move(mesh), TurnX(-10) * TurnY(240)); }

}  // namespace

ui::SpritePtr CompressorToolIcon(int tool) { return CompressorIcon(MakeMesh(AirGun(tool))); }

MiniGameManager& BuildCompressorGame(Object& root) {
  std::array<MeshPtr, 3> guns;
  for (int look = 0; look < 3; ++look) guns[static_cast<size_t>(look)] = MakeMesh(AirGun(look));
  const auto icon = [&](int look) { return CompressorIcon(guns[static_cast<size_t>(look)]); };

  auto& game = root.Add<CompressorCleanerMiniGameManager>();
  game._customSun = AddSun(root, {0, 1.8f, 0}, 5);
  auto& controller = root.AddChild("Controller").Add<CompressorCleanerController>();
  controller._manager = game;
  controller._toolSetHandler = AddToolBox(game, kToolPrice, {icon(0), icon(1), icon(2)});
  controller._inputHandler = AddTouchSurface(game).Add<DragInputHandler>();
  game._camera = AddCamera(root, kApproach);
  controller.MiniGameCamera = game._camera;
  // The same viewpoint as the camera's own start, so the flight back ends where the game opened.
  Object& start = root.AddChild("CameraStart", kApproach.Eye());
  start.SetRotation(kApproach.Rotation());
  controller.CameraStartTransform = start;
  // Captures the meshes by value, since the controller runs this after the function has returned.
  // With a single level, every index leads to it.
  controller._levels.push_back([guns](Object & level) -> auto& { return BuildTower(level, guns); });
  // Needed before the game is activated: the manager calls Init through it, and nozzle and clumps
  // reach the controller this way.
  game._controller = controller;
  return game;
}

}  // namespace MiniGame::CompressorCleaner::CompressorCleaner_Scripts
