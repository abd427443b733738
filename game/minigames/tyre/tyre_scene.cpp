#include "art/effects/coat_lumps.h"
#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/hero_framing.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/ui/tool_icon.h"
#include "engine/core/jobs.h"
#include "engine/paint/painter.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/shared/dpad_stick.h"
#include "game/minigames/tyre/tyre_game.h"
#include "game/minigames/tyre/tyre_models.h"

namespace TierCleaning {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

constexpr Viewpoint kView{.target = {-.02f, 1.2f, -.2f}, .yaw = 21, .pitch = 12, .range = 9.2f};
constexpr Vec3 kHub{0, 1, 0};
// A ball round the wheel and its clods, which the camera keeps clear of the HUD and the tray.
constexpr Vec3 kHeroCentre{0, 1, -.3f};
constexpr float kHeroRadius = 1.16f;
constexpr Vec3 kGunFromAim{.6f, -.36f, -.85f};
constexpr float kGunSize = .56f;
constexpr int kToolPrice = 250;

/// What one level's vehicle and bay look like.
struct Theme {
  Vehicle vehicle;
  Paint body;
  Paint rim;
  Paint hub;
  int spokeCount = 0;                 ///< Of the car's wheel.
  float faceDepth;                    ///< Of the wheel's face: where the dirt lies and the hose aims.
  std::array<uint32_t, 3> wallTiles;  ///< Grout, and the two tiles.
  uint32_t brush;
  int seed;
};

constexpr Theme kThemes[] = {
    {.vehicle = Vehicle::Tractor,
     .body = {0x2FBF5A, 1},
     .rim = paint::kSunny,
     .hub = paint::kCherry,
     .faceDepth = -.46f,
     .wallTiles = {0xFFF1F6, 0xFFC4DC, 0xFFD3E5},
     .brush = 0x9FD8FF,
     .seed = 3},
    {.vehicle = Vehicle::Car,
     .body = paint::kCherry,
     .rim = paint::kGold,
     .hub = paint::kCherry,
     .spokeCount = 5,
     .faceDepth = -.42f,
     .wallTiles = {0xD5FBF4, 0x8CE6DE, 0x9BEDE2},
     .brush = 0xFFB0DA,
     .seed = 1},
    {.vehicle = Vehicle::Motorbike,
     .body = {0x9558FF, 1},
     .rim = {0xFF6FB5, 1, .3f, .25f},
     .hub = {0x9558FF, 1},
     .faceDepth = -.24f,
     .wallTiles = {0xFFF8DC, 0xFFE08A, 0xFFE9A6},
     .brush = 0x8CE6DE,
     .seed = 8},
};

/// Two looks of each tool, shared by the hoses and the tool box's icons.
using Sprayers = std::array<std::array<MeshPtr, 2>, 3>;

/// The parts that the dirt lies on.
struct Dirtied {
  MeshRenderer& wheel;
  MeshRenderer& body;
};

/// The bay's models, shaded together: made on another thread while the tyre's coats are filled.
struct Bay {
  Model props, suds, brush, puddle, floor, wall, wheel, body;
};

Bay MakeBay(const Theme& theme) {
  auto wheelJob =
      Meanwhile([&] { return Model().Add(Wheel(theme.vehicle, theme.spokeCount, theme.rim, theme.hub), At(kHub)); });
  auto bodyJob = Meanwhile([&] { return Body(theme.vehicle, theme.body).DropBackFaces(kView.Eye(), 40); });
  const Vec3 corner = kView.OnLevel({theme.vehicle == Vehicle::Car ? .12f : .18f, .235f});
  Model props, suds;
  // Where the duck sits says whose bay it is: on the pail at the car wash, on the straw at the farm, by the cone
  // at the bike shop.
  switch (theme.vehicle) {
    case Vehicle::Car: {
      const Mat4 pail = At(corner) * Size(.46f);
      props.Add(Pail(), pail * TurnY(20)).Add(RubberDuck(), pail * At(.04f, .8f, 0) * TurnY(-130) * Size(.68f));
      suds.Add(FoamHeap({.42f, .12f, .42f}), pail * At(0, .76f, 0));
      break;
    }
    case Vehicle::Tractor: {
      const Mat4 bales = At(corner + Vec3(-.05f, 0, -.1f)) * TurnY(-25) * Size(.38f);
      props.Add(HayBales(), bales).Add(RubberDuck(), bales * At(.1f, 1.76f, 0) * TurnY(-130) * Size(.75f));
      break;
    }
    case Vehicle::Motorbike: {
      const Mat4 cone = At(corner + Vec3(-.1f, 0, .15f)) * Size(.55f);
      props.Add(TrafficCone(), cone).Add(RubberDuck(), cone * At(.75f, 0, -.55f) * TurnY(-150) * Size(.6f));
      props.Add(Pail(paint::kAzure), At(corner + Vec3(-.6f, 0, 1.2f)) * Size(.42f));
      suds.Add(FoamHeap({.38f, .1f, .38f}), At(corner + Vec3(-.6f, 0, 1.2f)) * Size(.42f) * At(0, .76f, 0));
      break;
    }
  }
  Model brush = Model().Add(RollerBrush({theme.brush, .1f, 0, .4f}, {0xFFF4FA, .1f, 0, .35f}), At(-.3f, 0, 4.4f));
  Model puddle = Painted(Puddle(theme.seed), {0x7FD0F5, .7f}, At(0, 0, -.5f) * Size(1.6f, 1, .9f));
  Model floor = Floor({{-5, -6}, {7, 5.5f}}, 1.6f);
  Model wall = Wall({{-4, 0}, {10, 8}}, 5.5f, 1.43f);
  Model wheel = wheelJob.get(), body = bodyJob.get();
  BakeOcclusion({&wheel, &body, &props, &suds, &brush, &puddle, &floor}, {{-3, -.2f, -3}, {4, 6.4f, 5.7f}});
  return {std::move(props), std::move(suds), std::move(brush), std::move(puddle),
          std::move(floor), std::move(wall), std::move(wheel), std::move(body)};
}

Dirtied AddBay(Object& level, const Theme& theme, Bay bay, const Paintable& mud) {
  // The mud is only ever washed off, so what it leaves clean of the body at the start is shaded bare, at a fraction of
  // the cost: most of it but for the arch and a few splashes.
  const Mat4 levelToMud = glm::inverse(mud.GetObject().WorldMatrix()) * level.WorldMatrix();
  AddModel(level, "BareBody", bay.body.TakeTriangles([&](const Bounds& triangle) {
    return !mud.MayShowWithin(triangle.Transformed(levelToMud));
  }));
  AddModel(level, "Props", std::move(bay.props));
  AddModel(level, "Suds", std::move(bay.suds), {.shading = Shading::Foam});
  AddModel(level, "Brush", std::move(bay.brush), {.shading = Shading::Matte})._castsShadow = false;
  AddModel(level, "Puddle", std::move(bay.puddle))._castsShadow = false;
  AddBackdrop(level, "Floor", std::move(bay.floor), TilePattern(Rgb(0xE9F8FF), Rgb(0xAEDFF7), Rgb(0xC6ECFA)));
  const auto [grout, even, odd] = theme.wallTiles;
  AddBackdrop(level, "Wall", std::move(bay.wall), TilePattern(Rgb(grout), Rgb(even), Rgb(odd)))._receivesShadow = false;
  return {AddModel(level.AddChild("Axle", kHub), "Wheel", Model().Add(bay.wheel, At(-kHub))),
          AddModel(level, "Body", std::move(bay.body))};
}

/// Lumps resting on a ring of the wheel's face, evenly spread, in the space of its coats.
std::vector<Ball> LumpsOnWheel(int count, float innerRadius, Range size, float lift, float faceDepth,
                               float outerRadius = 1) {
  constexpr float kGoldenAngle = 2.39996f;
  Rng rng(count);
  std::vector<Ball> lumps;
  for (int i = 0; i < count; ++i) {
    const float r = std::sqrt(Lerp(innerRadius * innerRadius, outerRadius * outerRadius,
                                   (static_cast<float>(i) + .5f) / static_cast<float>(count)));
    const Vec2 place = Polar(static_cast<float>(i) * kGoldenAngle, r) + rng.InCircle() * .04f;
    const float radius = Lerp(size.min, size.max, std::pow(rng.Value(), 2.f));
    lumps.push_back({Vec3(place, faceDepth + SmoothStep(.85f, 1.05f, r) * .12f - lift * rng.Value()), radius});
  }
  return lumps;
}

Paintable& AddCoat(Object& dirt, std::string name) {
  auto& coat = dirt.AddChild(std::move(name), kHub).Add<Paintable>();
  coat.MapPlanar({256, 256}, {3.2f, 3.2f}, .8f);
  return coat;
}

Paintable& AddMud(Object& dirt, int seed, float faceDepth) {
  Paintable& mud = AddCoat(dirt, "Mud");
  mud.Fill([seed](Vec3 p) {
    const float r = glm::length(Vec2(p));
    const float uneven = Mottle(Vec2(p) * 3.f, seed) - .5f;
    const float caked = std::min(.5f + (1.08f - r) * 2.2f + uneven * .5f, .7f + uneven * .6f);
    const float splashed = std::min(Splashes(Vec2(p) * 4.5f, .6f, seed), .75f) * SmoothStep(1.5f, 1.3f, r);
    return std::max(caked, splashed);
  });
  const Model clod = Blobs({{{0, 0, 0}, .8f}, {{.5f, .3f, 0}, .6f}, {{-.3f, .2f, .5f}, .55f}}, .3f, .2f, 90);
  std::vector<Ball> clods = LumpsOnWheel(26, .7f, {.04f, .09f}, -.03f, faceDepth);
  // Big ones caked on the tread, standing out past the tyre's outline.
  for (const Ball& caked : LumpsOnWheel(16, .98f, {.09f, .15f}, -.05f, faceDepth, 1.04f)) clods.push_back(caked);
  AddCoatLumps(mud.GetObject(), mud, std::move(clods), Painted(clod, paint::kMud));
  return mud;
}

Paintable& AddFoam(Object& dirt, float faceDepth) {
  Paintable& foam = AddCoat(dirt, "Foam");
  foam._look = {.kind = CoatLook::Kind::Foam, .dark = Rgb(0xDCEBFF), .light = kWhite};
  foam.Restrict([](Vec3 p) { return glm::length(Vec2(p)) < 1.04f; });
  foam.Fill(0.f);
  AddCoatLumps(foam.GetObject(), foam, LumpsOnWheel(300, 0, {.065f, .15f}, .07f, faceDepth),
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

/// Lather that bursts out where the foam jet lands, and clings for a moment.
void AddSplat(Object& parent) {
  Particles& splat = AddStream(parent, "Splat", ParticleSprite::Puff, 55);
  splat._shape = {.kind = EmitterShape::Kind::Sphere, .radius = .12f};
  splat._lifetime = {.35f, .6f};
  splat._speed = {.6f, 1.4f};
  splat._drag = 5;
  splat._size = {.1f, .2f};
  splat._colors = {Rgb(0xFFC9E6), Rgb(0xFFE6F3), kWhite};
  splat._isEmissionOn = true;
}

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
  Particles& jet =
      AddJet(*hose._content, isFoam ? ParticleSprite::Puff : ParticleSprite::Streak, glm::length(kGunFromAim), 10);
  jet.GetObject().SetLocalPosition(kGunFromAim).SetLocalRotation(LookRotation(-kGunFromAim));
  // Thick enough to read at a glance on a phone: a rope of lather, or a hard glittering stream.
  if (isFoam) {
    jet._size = {.08f, .16f};
    jet._colors = {Rgb(0xFF9FD0), Rgb(0xFFBFE1), Rgb(0xFFDDEF)};  // pink as the gun's tank, to show on white foam
  } else {
    jet._rate = 420;
    jet._size = {.035f, .07f};
    jet._stretch = .07f;
    jet._colors = {Rgb(0x7FD4FF), Rgb(0xC9F0FF), kWhite, kWhite};
  }
  hose._flowParticle = jet;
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
  AddSplat(foamer._painter->AddChild("Front", {0, 0, -.25f}));

  auto& waterer = AddHose<TierCleaningWatererBehaviour>(play, sprayers, Spray::Water);
  auto& rinse = waterer._painter->Add<Painter>();
  rinse._targets = {foam, mud};
  rinse._radius = .34f;
  Object& front = waterer._painter->AddChild("Front", {0, 0, -.2f});
  AddSplash(front, .8f)._isEmissionOn = true;
  AddDust(front, .45f, Rgb(0xEAF8FF).WithAlpha(.8f))._isEmissionOn = true;  // the mist where the jet breaks
}

TierCleaningGamePlay& BuildLevel(Object& level, const Theme& theme, const Sprayers& sprayers) {
  auto& play = level.Add<TierCleaningGamePlay>();
  auto bayJob = Meanwhile([&theme] { return MakeBay(theme); });
  play._dirtyTyre = level.AddChild("Dirt");
  Paintable& mud = AddMud(*play._dirtyTyre, theme.seed, theme.faceDepth);
  Paintable& foam = AddFoam(*play._dirtyTyre, theme.faceDepth);
  const Dirtied dirtied = AddBay(level, theme, bayJob.get(), mud);
  play._dirtyTyre->MoveToLast();  // the level keeps its order: the bay, then the dirt
  dirtied.wheel._coats = {mud, foam};
  dirtied.body._coats = {mud};
  for (const char* name : {"FoamStage", "RinseStage"}) {
    Object& stage = level.AddChild(name);
    play._stages.push_back(stage.Add<TierCleaningStageBehaviour>());
    play._counters.emplace_back(stage.Add<ChangeCounter>())->_surfaces = {foam};
  }
  play.FoamingCompleteValue = foam.SurfaceTexels() * 88 / 100;
  play.WateringCompleteValue = foam.SurfaceTexels() * 8 / 100;

  auto& framing = AddFramedCamera(level, kView, kHeroCentre, kHeroRadius);
  play._levelCamera = framing.GetObject().Get<Camera>();
  Object& pivot = *framing.GetObject().Parent();
  framing._clearTop = 450;  // the clods on top of the tyre stay clear of the title too
  play._hose = level.AddChild("HoseCarrier", kHub + Vec3(0, -.1f, theme.faceDepth)).Add<TierCleaningHoseController>();
  // Wider than the wheel, so that a rough stroke, short of the full reach of the stick, already sprays its rim.
  play._hose->_box = {Vec2(kHub) - 1.25f, Vec2(kHub) + 1.25f};
  play._hose->_camContainer = pivot;
  play._hose->LeftBorderCamX = -2, play._hose->RightBorderCamX = 2;
  play._hose->LeftBorderCamY = -1.5f, play._hose->RightBorderCamY = 1.5f;
  AddHoses(play, sprayers, mud, foam);

  play._finishCleanParticle = AddCleanShine(level, kHub + Vec3(0, 0, -.7f), 1);
  AddConfetti(*play._finishCleanParticle, .9f).SetLocalPosition({0, -1, -.5f}).SetActive(true);
  Object& axle = *dirtied.wheel.GetObject().Parent();
  play._levelCompleteObjectAnim = level.Add<Animator>().AddTriggeredState(
      "Finish", Clip(.75f)
                    .Rotation(axle, {{0, Vec3(0)}, {.75f, {0, 0, 360}, Ease::OutCubic}})
                    .Scale(play._hose->GetObject(), {{0, 1}, {.35f, 0, Ease::InBack}}));
  return play;
}

ui::SpritePtr SprayerIcon(MeshPtr foamer) { return ToolIcon(std::move(foamer), TurnZ(-16) * TurnY(-22)); }

}  // namespace

ui::SpritePtr TyreToolIcon(int tool) { return SprayerIcon(MakeMesh(Sprayer(tool, Spray::Foam))); }

MiniGameManager& BuildTyreGame(Object& root) {
  Sprayers sprayers;
  ParallelFor(6, [&](int first, int end) {
    for (int i = first; i < end; ++i) sprayers[i / 2][i % 2] = MakeMesh(Sprayer(i / 2, static_cast<Spray>(i % 2)));
  });

  auto& game = root.Add<TierCleaningMiniGameManager>();
  game._customSun = AddSun(root, {0, 1.5f, 1});
  game._inputManager = AddTouchSurface(game).Add<TierCleaningInputManager>();
  AddDpadStick(game, *game._inputManager);
  game._toolSetHandler = AddToolBox(
      game, kToolPrice, {SprayerIcon(sprayers[0][0]), SprayerIcon(sprayers[1][0]), SprayerIcon(sprayers[2][0])});
  for (const Theme& theme : kThemes) {
    game._levels.push_back([&theme, sprayers ](Object & level) -> auto& { return BuildLevel(level, theme, sprayers); });
  }
  return game;
}

}  // namespace TierCleaning
