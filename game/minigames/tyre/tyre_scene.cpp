#include "art/effects/coat_lumps.h"
#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/ui/tool_icon.h"
#include "engine/core/jobs.h"
#include "engine/paint/painter.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/tyre/tyre_game.h"
#include "game/minigames/tyre/tyre_models.h"

namespace TierCleaning {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

constexpr Viewpoint kView{.target = {-.02f, 1.2f, -.2f}, .yaw = 21, .pitch = 12, .range = 9.2f};
constexpr Vec3 kHub{0, 1, 0};
constexpr float kFaceDepth = -.42f;
constexpr Vec3 kGunFromAim{.6f, -.36f, -.85f};
constexpr float kGunSize = .48f;
constexpr int kToolPrice = 250;

/// What one level's car and bay look like.
struct Theme {
  Paint car;
  Paint spokes;
  int spokeCount;
  std::array<uint32_t, 3> wallTiles;  ///< Grout, and the two tiles.
  uint32_t brush;
  int seed;
};

constexpr Theme kThemes[] = {
    {{0x2FD08A, 1}, paint::kChrome, 7, {0xFFF1F6, 0xFFC4DC, 0xFFD3E5}, 0x9FD8FF, 3},
    {paint::kCherry, paint::kGold, 5, {0xD5FBF4, 0x8CE6DE, 0x9BEDE2}, 0xFFB0DA, 1},
    {{0x9558FF, 1}, {0xFF6FB5, 1, .3f, .25f}, 4, {0xFFF8DC, 0xFFE08A, 0xFFE9A6}, 0x8CE6DE, 8},
};

/// Two looks of each tool, shared by the hoses and the tool box's icons.
using Sprayers = std::array<std::array<MeshPtr, 2>, 3>;

struct Car {
  MeshRenderer& wheel;
  MeshRenderer& body;
};

Car AddBay(Object& level, const Theme& theme) {
  auto wheelJob = Meanwhile([&] { return Model().Add(Wheel(theme.spokeCount, theme.spokes, theme.car), At(kHub)); });
  auto bodyJob = Meanwhile([&] { return CarBody(theme.car).DropBackFaces(kView.Eye(), 40); });
  const Mat4 pail = At(kView.OnLevel({.12f, .235f})) * Size(.46f);
  Model props;
  props.Add(Pail(), pail * TurnY(20)).Add(RubberDuck(), pail * At(.04f, .8f, 0) * TurnY(-130) * Size(.68f));
  Model suds = Model().Add(FoamHeap({.42f, .12f, .42f}), pail * At(0, .76f, 0));
  Model brush = Model().Add(RollerBrush({theme.brush, .1f, 0, .4f}, {0xFFF4FA, .1f, 0, .35f}), At(-.3f, 0, 4.4f));
  Model puddle = Painted(Puddle(theme.seed), {0x7FD0F5, .7f}, At(0, 0, -.5f) * Size(1.6f, 1, .9f));
  Model floor = Floor({{-5, -6}, {7, 5.5f}}, 1.6f);
  Model wall = Wall({{-4, 0}, {10, 8}}, 5.5f, 1.43f);
  Model wheel = wheelJob.get(), body = bodyJob.get();
  BakeOcclusion({&wheel, &body, &props, &suds, &brush, &puddle, &floor}, {{-3, -.2f, -3}, {4, 6.4f, 5.7f}});

  AddModel(level, "Props", std::move(props));
  AddModel(level, "Suds", std::move(suds), {.shading = Shading::Foam});
  AddModel(level, "Brush", std::move(brush), {.shading = Shading::Matte})._castsShadow = false;
  AddModel(level, "Puddle", std::move(puddle))._castsShadow = false;
  AddBackdrop(level, "Floor", std::move(floor), TilePattern(Rgb(0xE9F8FF), Rgb(0xAEDFF7), Rgb(0xC6ECFA)));
  const auto [grout, even, odd] = theme.wallTiles;
  AddBackdrop(level, "Wall", std::move(wall), TilePattern(Rgb(grout), Rgb(even), Rgb(odd)))._receivesShadow = false;
  return {AddModel(level.AddChild("Axle", kHub), "Wheel", Model().Add(wheel, At(-kHub))),
          AddModel(level, "Body", std::move(body))};
}

/// Lumps resting on a ring of the wheel's face, evenly spread, in the space of its coats.
std::vector<Ball> LumpsOnWheel(int count, float innerRadius, Range size, float lift) {
  constexpr float kGoldenAngle = 2.39996f;
  Rng rng(count);
  std::vector<Ball> lumps;
  for (int i = 0; i < count; ++i) {
    const float r =
        std::sqrt(Lerp(innerRadius * innerRadius, 1, (static_cast<float>(i) + .5f) / static_cast<float>(count)));
    const Vec2 place = Polar(static_cast<float>(i) * kGoldenAngle, r) + rng.InCircle() * .04f;
    const float radius = Lerp(size.min, size.max, std::pow(rng.Value(), 2.f));
    lumps.push_back({Vec3(place, kFaceDepth + SmoothStep(.85f, 1.05f, r) * .12f - lift * rng.Value()), radius});
  }
  return lumps;
}

Paintable& AddCoat(Object& dirt, std::string name) {
  auto& coat = dirt.AddChild(std::move(name), kHub).Add<Paintable>();
  coat.MapPlanar({256, 256}, {3.2f, 3.2f}, .8f);
  return coat;
}

Paintable& AddMud(Object& dirt, int seed) {
  Paintable& mud = AddCoat(dirt, "Mud");
  mud.Fill([seed](Vec3 p) {
    const float r = glm::length(Vec2(p));
    const float uneven = Mottle(Vec2(p) * 3.f, seed) - .5f;
    const float caked = std::min(.5f + (1.08f - r) * 2.2f + uneven * .5f, .7f + uneven * .6f);
    const float splashed = std::min(Splashes(Vec2(p) * 4.5f, .6f, seed), .75f) * SmoothStep(1.5f, 1.3f, r);
    return std::max(caked, splashed);
  });
  const Model clod = Blobs({{{0, 0, 0}, .8f}, {{.5f, .3f, 0}, .6f}, {{-.3f, .2f, .5f}, .55f}}, .3f, .2f, 90);
  AddCoatLumps(mud.GetObject(), mud, LumpsOnWheel(26, .7f, {.04f, .09f}, -.03f), Painted(clod, paint::kMud));
  return mud;
}

Paintable& AddFoam(Object& dirt) {
  Paintable& foam = AddCoat(dirt, "Foam");
  foam._look = {.kind = CoatLook::Kind::Foam, .dark = Rgb(0xDCEBFF), .light = kWhite};
  foam.Restrict([](Vec3 p) { return glm::length(Vec2(p)) < 1.04f; });
  foam.Fill(0.f);
  AddCoatLumps(foam.GetObject(), foam, LumpsOnWheel(300, 0, {.065f, .15f}, .07f),
               Painted(Sphere(1, 10), paint::kLather), {.shading = Shading::Foam});
  return foam;
}

/// Swings the gun and its jet about the point that they aim at, to keep the gun on the screen and above the floor.
class Swivel : public Component {
  void OnAfterFrame() override {
    const Vec3 aim = GetObject().Position();
    const float lift = std::max(0.f, 1.2f - aim.y) * 32;
    GetObject().SetLocalEulerAngles({lift, 24 + 44 * aim.x, lift});
  }
};

/// The gun swings in from the right, and out again.
Animator& AddEntrance(Object& content, Object& gun) {
  const Vec3 held = gun.LocalPosition(), away = held + Vec3(4, 0, 1);
  gun.SetLocalPosition(away);
  return content.Add<Animator>()
      .AddTriggeredState("Enter", Clip(.35f).Position(gun, {{0, away}, {.35f, held, Ease::OutBack}}))
      .AddTriggeredState("Exit", Clip(.4f).Position(gun, {{0, held}, {.4f, away, Ease::InBack}}));
}

/// The hose's origin is the point that it aims at.
template <class Hose>
Hose& AddHose(TierCleaningGamePlay& play, const Sprayers& sprayers, Spray spray) {
  Object& root = play._hose->GetObject().AddChild("Hose");
  auto& hose = root.Add<Hose>();
  hose._content = root.AddInactiveChild("Content");
  hose._content->template Add<Swivel>();
  hose._painter = root.AddInactiveChild("Painter");

  // Turned a little across the jet, so that the viewer sees the gun's side and not its back.
  Object& gun = hose._content->AddChild("Gun", kGunFromAim).SetLocalEulerAngles({0, 40, -12}).SetLocalScale(kGunSize);
  hose._anim = AddEntrance(*hose._content, gun);
  const std::array items{&play.Items0, &play.Items1, &play.Items2};
  for (size_t tool = 0; tool < items.size(); ++tool) {
    MeshRenderer& sprayer = AddModel(gun, "Sprayer", sprayers[tool][static_cast<int>(spray)]);
    sprayer._castsShadow = sprayer._receivesShadow = false;
    items[tool]->push_back(sprayer.GetObject().SetLocalPosition(-kMuzzle).SetActive(tool == 0));
  }

  const bool isFoam = spray == Spray::Foam;
  hose._flowParticle =
      AddJet(*hose._content, isFoam ? ParticleSprite::Puff : ParticleSprite::Streak, glm::length(kGunFromAim), 12);
  hose._flowParticle->GetObject().SetLocalPosition(kGunFromAim).SetLocalRotation(LookRotation(-kGunFromAim));
  if (!isFoam) hose._flowParticle->_colors = {Rgb(0x7FD4FF), Rgb(0xC9F0FF), kWhite};
  play._hose->_hoses.push_back(hose);
  return hose;
}

void AddHoses(TierCleaningGamePlay& play, const Sprayers& sprayers, Paintable& mud, Paintable& foam) {
  auto& foamer = AddHose<TierCleaningFoamerBehaviour>(play, sprayers, Spray::Foam);
  foamer._balloonFoams = AddBubbles(foamer.GetObject().AddChild("Front", {0, 0, -.3f}), .9f);
  auto& lather = foamer._painter->Add<Painter>();
  lather._targets = {foam};
  lather._mode = Painter::Mode::Coat;
  lather._radius = .27f;

  auto& waterer = AddHose<TierCleaningWatererBehaviour>(play, sprayers, Spray::Water);
  auto& rinse = waterer._painter->Add<Painter>();
  rinse._targets = {foam, mud};
  rinse._radius = .34f;
  AddSplash(waterer._painter->AddChild("Front", {0, 0, -.2f}), .8f)._isEmissionOn = true;
}

TierCleaningGamePlay& BuildLevel(Object& level, const Theme& theme, const Sprayers& sprayers) {
  auto& play = level.Add<TierCleaningGamePlay>();
  const Car car = AddBay(level, theme);

  play._dirtyTyre = level.AddChild("Dirt");
  Paintable& mud = AddMud(*play._dirtyTyre, theme.seed);
  Paintable& foam = AddFoam(*play._dirtyTyre);
  car.wheel._coats = {mud, foam};
  car.body._coats = {mud};
  for (const char* name : {"FoamStage", "RinseStage"}) {
    Object& stage = level.AddChild(name);
    play._stages.push_back(stage.Add<TierCleaningStageBehaviour>());
    play._counters.emplace_back(stage.Add<ChangeCounter>())->_surfaces = {foam};
  }
  play.FoamingCompleteValue = foam.SurfaceTexels() * 88 / 100;
  play.WateringCompleteValue = foam.SurfaceTexels() * 8 / 100;

  Object& pivot = level.AddChild("CameraPivot", kView.target);
  play._levelCamera = AddCamera(pivot, kView);
  play._hose = level.AddChild("HoseCarrier", kHub + Vec3(0, -.1f, kFaceDepth)).Add<TierCleaningHoseController>();
  play._hose->_box = {Vec2(kHub) - .98f, Vec2(kHub) + .98f};
  play._hose->_camContainer = pivot;
  play._hose->LeftBorderCamX = -2, play._hose->RightBorderCamX = 2;
  play._hose->LeftBorderCamY = -1.5f, play._hose->RightBorderCamY = 1.5f;
  AddHoses(play, sprayers, mud, foam);

  play._finishCleanParticle = AddCleanShine(level, kHub + Vec3(0, 0, -.7f), 1);
  Object& axle = *car.wheel.GetObject().Parent();
  play._levelCompleteObjectAnim = level.Add<Animator>().AddTriggeredState(
      "Finish", Clip(.75f)
                    .Rotation(axle, {{0, Vec3(0)}, {.75f, {0, 0, 360}, Ease::OutCubic}})
                    .Scale(play._hose->GetObject(), {{0, 1}, {.35f, 0, Ease::InBack}}));
  return play;
}

}  // namespace

MiniGameManager& BuildTyreGame(Object& root) {
  Sprayers sprayers;
  ParallelFor(6, [&](int first, int end) {
    for (int i = first; i < end; ++i) sprayers[i / 2][i % 2] = MakeMesh(Sprayer(i / 2, static_cast<Spray>(i % 2)));
  });
  const auto icon = [&](int tool) { return ToolIcon(sprayers[tool][0], TurnZ(-16) * TurnY(-22)); };

  auto& game = root.Add<TierCleaningMiniGameManager>();
  game._customSun = AddSun(root, {0, 1.5f, 1});
  game._inputManager = AddTouchSurface(game).Add<TierCleaningInputManager>();
  game._toolSetHandler = AddToolBox(game, kToolPrice, {icon(0), icon(1), icon(2)});
  for (const Theme& theme : kThemes) {
    game._levels.push_back([&theme, sprayers ](Object & level) -> auto& { return BuildLevel(level, theme, sprayers); });
  }
  return game;
}

}  // namespace TierCleaning
