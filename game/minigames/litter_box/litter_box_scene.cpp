#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "engine/core/jobs.h"
#include "engine/paint/painter.h"
#include "engine/physics/rigidbody.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/litter_box/litter_box_game.h"
#include "game/minigames/litter_box/litter_box_models.h"
#include "game/minigames/litter_box/scoop_basket.h"

namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

constexpr Viewpoint kView{.target = {.05f, -.2f, -.45f}, .yaw = -8, .pitch = 56, .range = 10.6f};
constexpr float kClumpRadius = .1f;
constexpr float kScoopWidth = .9f;
/// The blade's half size on the litter, x and z.
constexpr Vec2 kBladeHalf{kScoopWidth / 2 - .03f, .3f};
constexpr Vec3 kScoopStart{0, 0, -kTrayHalf.y + .35f};  // by the bin, on bare litter
constexpr float kIntroSeconds = 1.1f;
/// Where the clumps lie, in x and z.
constexpr Vec2 kClumps[] = {{-.55f, .68f},  {.12f, .78f}, {.6f, .45f},   {-.45f, .05f}, {.48f, -.2f},
                            {-.62f, -.62f}, {.02f, -.5f}, {.58f, -.72f}, {-.1f, .32f}};

constexpr char kSandPattern[] = R"({"Version": 1, "Pattern": [
  {"Event": {"Time": 0.04, "EventType": "HapticTransient", "EventParameters": [
    {"ParameterID": "HapticIntensity", "ParameterValue": 0.16}, {"ParameterID": "HapticSharpness", "ParameterValue": 0.7}]}},
  {"Event": {"Time": 0.12, "EventType": "HapticTransient", "EventParameters": [
    {"ParameterID": "HapticIntensity", "ParameterValue": 0.31}, {"ParameterID": "HapticSharpness", "ParameterValue": 0.7}]}}]})";

void AddWall(Object& parent, Vec3 center, Vec3 size) { parent.AddChild("Wall", center).Add<BoxCollider>(size); }

/// The solid parts: litter, tray walls with the spout, the bin and the floor around.
void AddColliders(Object& root) {
  Object& solids = root.AddChild("Solids");
  const Vec2 h = kTrayHalf;
  constexpr float kHigh = .6f, kThick = .24f;
  AddWall(solids, {0, -.1f, 0}, {2 * h.x, .2f, 2 * h.y});
  AddWall(solids, {0, -.1f, -h.y - kWall / 2}, {2 * h.x, .2f, kWall});
  for (const float side : {-1.f, 1.f})
    AddWall(solids, {side * (h.x + kThick / 2), kHigh / 2, 0}, {kThick, kHigh, 2 * h.y + 1});
  AddWall(solids, {0, kHigh / 2, h.y + kThick / 2}, {2 * h.x + 1, kHigh, kThick});
  // The litter heaps up against the walls, so that nothing can hide where the scoop cannot get behind it.
  const auto heap = [&](Vec3 foot, Vec3 in, float length) {
    constexpr float kSlope = 28, kWidth = .7f, kThin = .1f;
    const Vec3 normal = kUp * std::cos(glm::radians(kSlope)) + in * std::sin(glm::radians(kSlope));
    const Quat turn = FromToRotation(kUp, normal) * LookRotation(in);
    const Vec3 top = foot - turn * kForward * (kWidth / 2);
    solids.AddChild("Heap", top - normal * (kThin / 2)).SetRotation(turn).Add<BoxCollider>(Vec3(length, kThin, kWidth));
  };
  constexpr float kFoot = .32f;
  heap({0, 0, h.y - kFoot}, -kForward, 2 * h.x);
  heap({-h.x + kFoot, 0, 0}, kRight, 2 * h.y);
  heap({h.x - kFoot, 0, 0}, -kRight, 2 * h.y);
  AddWall(solids, {0, kFloor - .1f, 0}, {12, .2f, 12});
  AddWall(solids, kBin + Vec3(0, .05f, 0), {2 * kBinHalf.x, .1f, 2 * kBinHalf.y});
  // Taller than the bin, so that nothing shoved in too hard bounces out again.
  constexpr float kCatch = 1.2f;
  const Vec3 catchAt = kBin + Vec3(0, kCatch / 2, 0);
  for (const float side : {-1.f, 1.f}) {
    AddWall(solids, catchAt + Vec3(side * (kBinHalf.x - .03f), 0, 0), {.1f, kCatch, 2 * kBinHalf.y});
  }
  AddWall(solids, catchAt - Vec3(0, 0, kBinHalf.y - .03f), {2 * kBinHalf.x, kCatch, .1f});
}

/// The clumps, on their layer and listed for the game.
void AddClumps(LitterBoxMinigameManager& game, Object& root, const std::array<MeshPtr, 3>& looks) {
  Object& clumps = root.AddChild("Clumps");
  int i = 0;
  for (const Vec2& at : kClumps) {
    Object& clump = clumps.AddChild("Clump", {at.x, 0, at.y}).SetLocalEulerAngles({0, i * 47.f, 0});
    clump.SetLayer(LitterSandBox::kLooseClumpLayer);
    AddModel(clump, "Look", looks[static_cast<size_t>(i) % looks.size()])
        .GetObject()
        .SetLayer(LitterSandBox::kLooseClumpLayer)
        .SetLocalScale(1.15f);
    auto& ball = clump.Add<SphereCollider>(kClumpRadius);
    ball._center = {0, kClumpRadius, 0};
    ball._friction = .9f;
    auto& body = clump.Add<Rigidbody>();
    body._mass = .3f;
    body._drag = 2;
    body._angularDrag = 3;
    game._sands.push_back(clump);
    ++i;
  }
}

/// A tiled corner of a bathroom, a paw mat, the cat's bowl and toys.
MeshRenderer& AddRoom(Object& root) {
  auto trayJob = Meanwhile([] { return Tray({0x8A55F0, .5f}, {0xC4A0FF, .6f}); });
  Model litter = Litter();
  Model props;
  props.Add(Bin(), At(kBin));
  props.Add(CatBowl(), At(kView.OnLevel({.84f, .1f}, kFloor)));
  props.Add(YarnBall(), At(kView.OnLevel({.84f, .86f}, kFloor)) * TurnY(-30));
  props.Add(SleepingCat(), At(kView.OnLevel({.22f, .155f}, kFloor)) * TurnY(-10) * Size(1.05f));
  props.Add(ToyMouse(), At(kView.OnLevel({.2f, .86f}, kFloor)) * TurnY(35) * Size(1.2f));
  // Flat on the floor: its shadow would fall on nothing.
  Model mat;
  mat.Add(PawMat({0x8CE6DE, .05f}, {0xFFFFFF, .05f}), At(0, kFloor, -.2f) * Size(1.25f));
  Model floor = Floor({{-5, -6}, {5, 3.4f}}, 1.4f, kFloor);
  Model wall = Wall({{-5, kFloor}, {5, 4}}, 3.3f, 1.2f);
  Model tray = trayJob.get();
  BakeOcclusion({&tray, &litter, &props, &mat, &floor, &wall}, {{-3, kFloor - .1f, -3.5f}, {3, 1.5f, 3.4f}});
  AddModel(root, "Tray", std::move(tray));
  // The litter's little bumps would only shade themselves, which nobody sees; the tray's walls still shade it.
  MeshRenderer& litterRenderer = AddModel(root, "Litter", std::move(litter), {.shading = Shading::Fabric});
  litterRenderer._castsShadow = false;
  AddModel(root, "Props", std::move(props));
  AddModel(root, "Mat", std::move(mat))._castsShadow = false;
  AddBackdrop(root, "Floor", std::move(floor), TilePattern(Rgb(0xE9F8FF), Rgb(0xAEDFF7), Rgb(0xC6ECFA)));
  AddBackdrop(root, "Wall", std::move(wall), TilePattern(Rgb(0xFFF1F6), Rgb(0xFFC4DC), Rgb(0xFFD3E5)))._receivesShadow =
      false;
  return litterRenderer;
}

/// The furrows that the scoop rakes through the litter.
Paintable& AddFurrows(Object& root) {
  auto& furrows = root.AddChild("Furrows").SetLocalEulerAngles({90, 0, 0}).Add<Paintable>();
  furrows._look = {.kind = CoatLook::Kind::Stain, .dark = Rgb(0xB98549), .light = Rgb(0xC99A5E), .opacity = .8f};
  furrows.MapPlanar({256, 256}, kTrayHalf * 2.f, .3f);
  furrows.Fill(0.f);
  return furrows;
}

PoopScoopController& AddScoop(Object& root, LitterBoxInputManager& input, Paintable& furrows) {
  auto& scoop = root.AddChild("ScoopController").Add<PoopScoopController>();
  scoop.SetEnabled(false);
  scoop._inputManager = input;
  scoop._targetPosWithoutLerp = root.AddChild("ScoopTarget");
  scoop._stepSize = .0032f;  // about as far as the finger goes, over the litter
  // The blade stays inside the tray: it never needs to reach over the rim, since it tips its load into the bin.
  scoop._xMin = -kTrayHalf.x + kBladeHalf.x, scoop._xMax = kTrayHalf.x - kBladeHalf.x;
  scoop._yMin = -kTrayHalf.y + kBladeHalf.y, scoop._yMax = kTrayHalf.y - kBladeHalf.y;
  scoop.Vibrator = scoop.GetObject().Add<SandVibrator>();
  scoop.Vibrator->AHAPFile = kSandPattern;

  Object& model = root.AddChild("Scoop", kScoopStart);
  scoop.CharacterModel = model;
  scoop.PoopScoop = model.AddChild("PoopScoop");
  MeshRenderer& look = AddModel(*scoop.PoopScoop, "Look", Scoop());
  look.GetObject().SetLocalScale(kScoopWidth / .68f);
  auto& rake = model.AddInactiveChild("Rake", {0, 0, .1f}).Add<Painter>();
  rake._targets = {furrows};
  rake._mode = Painter::Mode::Coat;
  rake._radius = .12f;
  rake._reach = {kScoopWidth / 2 - .1f, 0, 0};
  look._receivesShadow = false;
  return scoop;
}

/// Whatever the blade passes over goes into it, and out again into the bin at the front of the tray.
void AddBasket(PoopScoopController& scoop, const LitterBoxMinigameManager& game) {
  auto& basket = scoop.CharacterModel->Add<ScoopBasket>();
  basket._tool = scoop;
  basket._clumps = game._sands;
  basket._blade = scoop.PoopScoop;
  basket._reach = kBladeHalf;
  basket._frontZ = -kTrayHalf.y + kBladeHalf.y + .15f;
  basket._binAt = kBin + Vec3(0, .12f, 0);
  basket._binSpread = {kBinHalf.x - .35f, kBinHalf.y - .22f};
}

/// The scoop swoops in from the right and digs in; then it is the player's.
void AddIntro(Object& root, PoopScoopController& scoop) {
  Object& intro = root.AddChild("Intro");
  auto& level = intro.Add<LitterBoxLevelManager>();
  level._controller = scoop;
  Object& model = *scoop.CharacterModel;
  const Vec3 away = kScoopStart + Vec3(3, 1.6f, -.6f);
  intro.Add<Animator>()
      .AddStartState(
          "Intro",
          Clip(kIntroSeconds)
              .Position(model, {{0, away}, {.4f, away}, {kIntroSeconds, kScoopStart, Ease::OutBack}})
              .Rotation(*scoop.PoopScoop, {{0, Vec3(0, 0, -40)},
                                           {.4f, Vec3(0, 0, -40)},
                                           {kIntroSeconds, Vec3(0, PoopScoopController::kYaw, 0), Ease::OutBack}})
              .Event(kIntroSeconds, [&level] { level.OnAnimationEnd(); }))
      .SetEnabled(false);
  model.SetLocalPosition(away);
}

}  // namespace

MiniGameManager& BuildLitterBoxGame(Object& root) {
  auto& game = root.Add<LitterBoxMinigameManager>();
  game._customSun = AddSun(root, {0, 0, -.3f}, 4.5f);
  game._camera = AddCamera(root, kView);
  auto& input = AddTouchSurface(game).Add<LitterBoxInputManager>();
  MeshRenderer& litter = AddRoom(root);
  Paintable& furrows = AddFurrows(root);
  litter._coats = {furrows};
  AddColliders(root);
  AddClumps(game, root, {MakeMesh(Clump(1)), MakeMesh(Clump(2)), MakeMesh(Clump(3))});

  Object& bin = root.AddChild("BinMouth", kBin + Vec3(0, (kBinTop - kFloor) / 2 + .02f, 0));
  bin.Add<BoxCollider>(Vec3(2 * kBinHalf.x - .12f, kBinTop - kFloor, 2 * kBinHalf.y - .12f))._isTrigger = true;
  game._sandBox = bin.Add<LitterSandBox>();

  PoopScoopController& scoop = AddScoop(root, input, furrows);
  AddBasket(scoop, game);
  game._controller = scoop;
  game._sandBox->Vibrator = scoop.Vibrator;
  AddIntro(root, scoop);
  game._playArea = {{-kTrayHalf.x - .1f, -.25f, -kTrayHalf.y - kWall - .9f},
                    {kTrayHalf.x + .1f, 1.5f, kTrayHalf.y + .1f}};
  game._cleanParticle = AddCleanShine(root, {0, .5f, -.4f}, 1.4f);
  return game;
}

}  // namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts
