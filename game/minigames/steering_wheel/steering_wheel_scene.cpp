#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/hero_framing.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/ui/tool_icon.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/paint/painter.h"
#include "engine/physics/collider.h"
#include "engine/render/sketch.h"
#include "game/core/mini_game_scene.h"
#include "game/core/utilities/paint_counter.h"
#include "game/minigames/steering_wheel/steering_wheel_game.h"
#include "game/minigames/steering_wheel/steering_wheel_models.h"

namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

// The camera looks straight ahead from as high as it stands back from the wheel, so that the cloth, which takes the
// height of the camera for its distance, goes as far as the finger. The car's height keeps it so.
constexpr float kRange = 8.6f;
constexpr Vec3 kWheel{0, kRange - .25f, 0};
constexpr Viewpoint kView{.target = kWheel + Vec3(0, .25f, 0), .yaw = 0, .pitch = 0, .range = kRange};
constexpr float kHeroRadius = 1.4f;
constexpr Vec3 kClothRest{.55f, -1.75f, -.42f};  // from the wheel: on the driver's lap, in front of the rim
constexpr int kToolPrice = 250;
constexpr int kTools = 3;
constexpr int kWheelLayer = 8;

/// Raises or lowers the car so that the camera stands as high above the ground as it stands back from the wheel, on
/// every shape of screen. It settles before anything starts, so that the cloth's resting place moves with the car.
class LevelWithRange : public Component {
 public:
  Ref<HeroFraming> _framing;

 private:
  void OnCreate() override { Level(); }
  void OnAfterFrame() override { Level(); }
  void Level() {
    Object& car = GetObject();
    const Vec3 eye = _framing->GetObject().Parent()->ToWorld(_framing->EyeFor(Screen::Height()));
    const float eyeAboveCar = eye.y - car.Position().y;
    const float distance = car.Position().z - eye.z;  // the wheel stands at the car's depth
    car.SetPosition({car.Position().x, distance - eyeAboveCar, car.Position().z});
  }
};

/// Tilts the cloth's looks with its motion, so that it drags and swings as a soft thing does.
class ClothSway : public Component {
 public:
  std::vector<Ref<Object>> _looks;

 private:
  void OnStart() override { _lastPosition = GetObject().Position(); }
  void OnAfterFrame() override {
    constexpr float kDegreesPerSpeed = 4;
    constexpr float kMostDegrees = 22;
    const Vec3 position = GetObject().Position();
    const float dt = std::max(Time::Delta(), 1e-4f);
    const Vec3 velocity = (position - _lastPosition) / dt;
    _lastPosition = position;
    const Vec2 lean = glm::clamp(Vec2(velocity) * kDegreesPerSpeed, -kMostDegrees, kMostDegrees);
    _sway = Lerp(_sway, lean, std::min(1.f, 12 * dt));
    for (const auto& look : _looks) look->SetLocalEulerAngles({-_sway.y, _sway.x * .5f, -12 - _sway.x});
  }

  Vec3 _lastPosition{0};
  Vec2 _sway{0};
};

/// A sunny road ahead, through the windscreen.
TexturePtr RoadAhead() {
  return DrawTexture({256, 128}, [](Sketch& sketch) {
    const Vec2 size = sketch.Size();
    sketch.Flood(Ink::Vertical(0, size.y * .6f, Rgb(0x7CCBFF), Rgb(0xD6F1FF)));
    sketch.Box({0, size.y * .6f}, {size.x, size.y * .4f}).Fill(Rgb(0x8EDB6A));
    sketch
        .Polygon({{size.x * .44f, size.y * .6f},
                  {size.x * .56f, size.y * .6f},
                  {size.x * .95f, size.y},
                  {size.x * .05f, size.y}})
        .Fill(Rgb(0x8C8FB8));
    for (const float x : {.2f, .8f}) sketch.Circle({size.x * x, size.y * .55f}, 16).Fill(Rgb(0x4CC93A));
    sketch.Ellipse({size.x * .3f, size.y * .2f}, {30, 10}).Fill(kWhite.WithAlpha(.9f));
  });
}

Paintable& AddGrime(Object& wheel) {
  constexpr int kSeed = 6;
  auto& grime = wheel.AddChild("Grime").Add<Paintable>();
  const float extent = 2 * (kRimRadius + kRimThickness) + .1f;
  grime.MapPlanar({320, 320}, {extent, extent}, .6f);
  grime._look = {
      .kind = CoatLook::Kind::Dust, .dark = Rgb(0x8A6A4A), .light = Rgb(0xD8C09A), .opacity = .95f, .grain = 1.3f};
  grime.Restrict([](Vec3 p) { return IsOnWheel(Vec2(p), .02f); });
  grime.Fill([](Vec3 p) {
    const Vec2 at(p);
    // Thickest where hands hold the rim, at ten and two.
    const float held = std::max(0.f, glm::dot(glm::normalize(at + Vec2(1e-4f)), Vec2(0, 1))) * .12f;
    return .7f + (Mottle(at * 2.2f, kSeed) - .5f) * .5f + held + std::min(Splashes(at * 3.f, .5f, kSeed), .25f);
  });
  return grime;
}

Object& AddCloth(Object& level, SteeringWheelMinigameManager& game, ClothInputManager& input, Paintable& grime) {
  Object& object = level.AddChild("Cloth", kWheel + kClothRest);
  auto& cloth = object.Add<ClothController>();
  cloth._clothInputManager = input;
  cloth.Camera = game.Camera;
  cloth.layerMask = MaskOf(kWheelLayer);
  for (int tool = 0; tool < kTools; ++tool) {
    MeshRenderer& look = AddModel(object, "Look", Cloth(tool), {.shading = Shading::Fabric});
    look._castsShadow = false;
    game._tools.push_back(look.GetObject().SetLocalEulerAngles({0, 0, -12}).SetLocalScale(.82f).SetActive(tool == 0));
  }
  object.Add<ClothSway>()._looks = game._tools;
  cloth._paintObject = object.AddInactiveChild("Painter", {0, 0, .42f});
  auto& wipe = cloth._paintObject->Add<Painter>();
  wipe._targets = {grime};
  wipe._radius = .3f;
  AddDust(cloth._paintObject->AddChild("Puff", {0, 0, -.3f}), .3f, Rgb(0xE8D6B8).WithAlpha(.6f))._isEmissionOn = true;
  return object;
}

}  // namespace

ui::SpritePtr SteeringWheelToolIcon(int tool) { return ToolIcon(MakeMesh(Cloth(tool)), TurnY(200) * TurnX(-25)); }

MiniGameManager& BuildSteeringWheelGame(Object& root) {
  auto& game = root.Add<SteeringWheelMinigameManager>();
  game._customSun = AddSun(root, kWheel, 5, {-.45f, .95f, -.5f});
  auto& input = AddTouchSurface(game).Add<ClothInputManager>();
  const std::array<ui::SpritePtr, kTools> icons{SteeringWheelToolIcon(0), SteeringWheelToolIcon(1),
                                                SteeringWheelToolIcon(2)};
  game.ToolSetHandler = AddToolBox(game, kToolPrice, icons);

  Object& level = root.AddChild("Car");
  auto& framing = AddFramedCamera(level, kView, kWheel, kHeroRadius);
  game.Camera = framing.GetObject().Get<Camera>();
  level.Add<LevelWithRange>()._framing = framing;

  Model wheel = SteeringWheel({0x3A3F7A, .55f}, {0x5A62A8, .8f});
  Model dash = Dashboard({0xC9B8F0, .35f}, {0x4A56C4, .8f});
  Model windscreen = Sheet({-6, 4.2f, 3.5f}, {12, 0, 0}, {0, -3.2f, 0}, {4, 2});
  BakeOcclusion({&wheel, &dash}, {{-5, -4, -1}, {5, 3, 3}});
  Object& wheelObject = level.AddChild("Wheel", kWheel);
  MeshPtr wheelMesh = MakeMesh(std::move(wheel));
  MeshRenderer& wheelRenderer = AddModel(wheelObject, "Rim", wheelMesh);
  wheelObject.SetLayerInChildren(kWheelLayer);
  wheelRenderer.GetObject().Add<MeshCollider>(wheelMesh);
  AddModel(level, "Dash", std::move(dash)).GetObject().SetLocalPosition(kWheel);
  AddModel(level, "Road", std::move(windscreen), {.shading = Shading::Unlit, .texture = RoadAhead()})
      .GetObject()
      .SetLocalPosition(kWheel);
  Paintable& grime = AddGrime(wheelObject);
  wheelRenderer._coats = {grime};

  auto& clean = level.AddChild("Clean").Add<ChangeCounter>();
  clean._surfaces = {grime};
  auto& watcher = clean.GetObject().Add<ChangeCounterBehaviour>();
  watcher.Counter = clean;
  watcher.PaintValue = static_cast<float>(grime.SurfaceTexels()) * .1f;
  watcher._trend = Trend::Descending;
  watcher._onPaintEnd.Add(&game, [&game] { game.FinishGame(); });

  AddCloth(level, game, input, grime);
  // The box switches the cloths, so that the one in the hand is always the one ticked in the tray.
  for (int tool = 0; tool < kTools; ++tool) game.ToolSetHandler->RegisterItemManually(*game._tools[tool], tool);

  game._finishParticle = AddCleanShine(level, kWheel + Vec3(0, 0, -.5f), 1.3f);
  game._finishParticle->SetActive(false);
  AddConfetti(*game._finishParticle, 1.2f).SetLocalPosition({0, -1.5f, -.4f}).SetActive(true);
  // The clean wheel is given a turn to each side, as if to try it.
  game._finishAnimator = wheelObject.Add<Animator>().AddStartState(
      "Finish", Clip(1.4f).Rotation(wheelObject, {{0, Vec3(0)},
                                                  {.45f, {0, 0, 28}, Ease::OutCubic},
                                                  {1.05f, {0, 0, -18}, Ease::InOutCubic},
                                                  {1.4f, Vec3(0), Ease::OutBack}}));
  game._finishAnimator->SetEnabled(false);
  return game;
}

}  // namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts
