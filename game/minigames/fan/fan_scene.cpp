/*
 * Builds the fan's room and the components that make it respond to the fan. The touch surface's
 * input starts and stops the motor, and the resulting speed drives the clouds' quiver, the
 * curtains, the blur, the breeze and the lamp, each of which reads it from the fan every frame.
 * One object, "Fresh", links the end of the game to the scene: the gameplay switches it on, which
 * shows the shine and confetti and stops the smell from the basket. The fan is built before the
 * clouds, the draught and the hint, because they hold references to it.
 */
#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "engine/core/jobs.h"
#include "engine/core/time.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/fan/fan_game.h"
#include "game/minigames/fan/fan_models.h"
#include "game/screens/tutorial/easy_tutorial_handler.h"

namespace Minigame::FanCleaning {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;
using MiniGame::KeyboardCleaning::FC_Gameplay;
using CloudSize = FC_SmellParticleBehaviour::Size;
using GameMechBehaviours::Tutorial::EasyTutorialHandler;
using Managers::TutorialManager;

namespace {

constexpr Viewpoint kView{.target = {.05f, 2.3f, 1.2f}, .yaw = -6, .pitch = -4, .range = 12.5f};
constexpr float kCeiling = 5.2f;
constexpr float kWallZ = 3.4f;
constexpr Vec3 kFanAt{0, 3.95f, .9f};
constexpr Vec3 kWindowAt{.8f, 2.7f, kWallZ};
constexpr Vec2 kWindowSize{1.3f, 1.7f};
constexpr Vec3 kBasketAt{-.8f, 0, -.3f};

// Quick enough that a held finger wins in a few seconds, slow enough that the clouds visibly go in turn.
constexpr float kSpinUp = 1.7f;
constexpr float kSpinDown = 2.4f;
constexpr float kTopSpeed = 12;

struct CloudPlace {
  Vec3 at;
  CloudSize size;
};

// The position in the list also picks the cloud's mesh, so reordering the entries changes their
// shapes.
constexpr CloudPlace kClouds[] = {
    {{-1.15f, 1.45f, .1f}, CloudSize::Level1}, {{.95f, 1.25f, -.2f}, CloudSize::Level1},
    {{-.2f, 3.05f, .3f}, CloudSize::Level1},   {{.55f, 2.05f, -.6f}, CloudSize::Level1},
    {{-.95f, 2.55f, .6f}, CloudSize::Level2},  {{.85f, 3.1f, 1.2f}, CloudSize::Level2},
    {{.1f, 1.2f, .8f}, CloudSize::Level2},     {{-.35f, 2.05f, 1.5f}, CloudSize::Level3},
    {{1.0f, 2.15f, 1.9f}, CloudSize::Level3},  {{-1.1f, 3.15f, 2.0f}, CloudSize::Level3},
};

float CloudScale(CloudSize size) {
  switch (size) {
    case CloudSize::Level1:
      return .42f;
    case CloudSize::Level2:
      return .6f;
    default:
      return .85f;
  }
}

/// Shrinks a cloud as it squeezes out through the window, lets it quiver in the draught, and startles it as it goes.
class Squeeze : public Component {
 public:
  Ref<FC_FanBehaviour> _fan;
  Ref<FC_SmellParticleBehaviour> _cloud;
  Ref<Object> _grin;
  Ref<Object> _gasp;
  float _scale = 1;

 private:
  void OnAfterFrame() override {
    constexpr float kReach = 1.8f;
    const Vec3 at = GetObject().Position();
    // 1 at kReach or more from the window, falling to 0 close to it: at a distance of .95 it is
    // .5, which gives .56 of the full size. Past the wall it is held at 0, or the cloud would grow
    // again as it flies away from the window outside.
    const float near = at.z < kWallZ - .05f ? SmoothStep(.1f, kReach, glm::distance(at, kWindowAt)) : 0;
    const float share = _fan->CurrentSpeed() / kTopSpeed;
    // At most 6 percent either way, and none while the fan stands. The scale shifts the phase, so
    // clouds of different sizes do not quiver in step.
    const float quiver = 1 + .06f * share * std::sin(static_cast<float>(Time::Now()) * 23 + _scale * 40);
    // Height gives what width takes, such as 1.06 by .94, so the cloud wobbles rather than pulses.
    GetObject().SetLocalScale(Vec3(quiver, 2 - quiver, 1) * _scale * Lerp(.12f, 1, near));
    _grin->SetActive(!_cloud->IsMoving());
    _gasp->SetActive(_cloud->IsMoving());
  }
};

/// The room answers the fan: the blades blur, curtains sway and a draught streams toward the window.
class Draught : public Component {
 public:
  Ref<FC_FanBehaviour> _fan;
  std::vector<Ref<Object>> _curtains;
  Ref<Particles> _streaks;
  Ref<MeshRenderer> _blur;
  Ref<Particles> _stink;  ///< Off once the room is fresh.
  Ref<Object> _fresh;

 private:
  void OnFrame() override {
    const float share = _fan->CurrentSpeed() / kTopSpeed;
    const auto t = static_cast<float>(Time::Now());
    for (size_t i = 0; i < _curtains.size(); ++i) {
      // At full speed the cloth swings between 8 and 20 degrees; the offset by index keeps the two
      // curtains out of step.
      const float sway = share * (14 + 6 * std::sin(t * 9 + static_cast<float>(i) * 2));
      _curtains[i]->SetLocalEulerAngles({sway, 0, 0});
    }
    _stink->_isEmissionOn = !_fresh->IsActive();
    // Stays at 0 below .15 of the top speed, while the blades can still be followed by eye, and
    // reaches its full .45 at .7.
    _blur->_material.color.a = .45f * SmoothStep(.15f, .7f, share);
    _streaks->_isEmissionOn = share > .05f;
    _streaks->_rate = 6 + 40 * share;
    _streaks->_speed = {2 + 5 * share, 3 + 7 * share};
  }
};

/// The lamp under the fan is its switch: it breathes until the first press, shines while a finger holds the fan on,
/// and each press gives the blades a shove, so that the very first touch is seen to start something.
class SwitchLight : public Component {
 public:
  Ref<FC_FanBehaviour> _fan;
  Ref<FC_InputManager> _input;
  Ref<MeshRenderer> _lamp;
  Ref<MeshRenderer> _halo;
  Ref<Object> _blades;

 private:
  static constexpr float kShoveDegrees = 50;
  static constexpr float kShoveSeconds = .35f;
  static constexpr float kBrightest = 1.2f;

  void OnStart() override {
    _input->OnSelected.Add(this, [this] {
      _wasPressed = true;
      // Turns the blades inside the rotor and not the rotor itself, so the shove leaves the body's
      // rotation and the measured speed alone.
      tween::RotateAround(*_blades, kUp, kShoveDegrees, kShoveSeconds).Ease(Ease::OutCubic).OwnedBy(*this);
    });
  }

  void OnFrame() override {
    const auto t = static_cast<float>(Time::Now());
    // Swings between 0 and .7 until the first press, then stays at 0.
    const float invite = _wasPressed ? 0 : .35f + .35f * std::sin(t * 4);
    // With the finger lifted, the light drops to at most .6 and fades with the fan as it runs
    // down.
    const float target = _fan->IsMotorOn() ? 1 : std::max(invite, .6f * _fan->CurrentSpeed() / kTopSpeed);
    // Eases toward the target, by about .23 of the way in a frame of 1/60 s. The clamp keeps a
    // long frame from overshooting: .1 s would give 1.4.
    _glow = Lerp(_glow, target, Clamp01(Time::Delta() * 14));
    _lamp->_material.glow = kBrightest * _glow;
    _lamp->_material.color = Lerp(Rgb(0xB8B2A4), Rgb(0xFFD24D), _glow);
    _halo->_material.color.a = .55f * _glow;
  }

  float _glow = 0;
  bool _wasPressed = false;
};

/// Taps and swipes only shove the blades: a hand presses and stays down over the fan until a hold has run it up far
/// enough to clear the room, however many tries that takes.
class HoldHint : public Component {
 public:
  Ref<FC_FanBehaviour> _fan;
  Ref<EasyTutorialHandler> _hand;

 private:
  static constexpr float kDelay = .6f;       ///< Seconds: the room is seen first.
  static constexpr float kRunUpShare = .6f;  ///< Of the top speed: the largest clouds are leaving.

  // Phase 0 is the one that AddHoldHint pushes, so it has to be in the list before this runs.
  void OnStart() override { _hand->ShowTutorial(0, kDelay); }
  void OnFrame() override {
    // Matches the threshold of the largest clouds, 60 percent; if their size values change,
    // kRunUpShare has to follow.
    if (_fan->CurrentSpeed() < kRunUpShare * kTopSpeed) return;
    _hand->Finish();
    // Done for good: with updates off, the hand is not finished again in later frames.
    SetEnabled(false);
  }
};

void AddRoom(Object& level, Mat4 basket) {
  const Area wall{{-4.5f, 0}, {4.5f, kCeiling}};
  // The window's opening in the wall's own x and y: from (.15, 1.85) to (1.45, 3.55).
  const Vec2 lo = Vec2(kWindowAt) - kWindowSize / 2.f, hi = Vec2(kWindowAt) + kWindowSize / 2.f;
  Model walls;
  // Four panels leave the window open: left and right at the full height, then one below and one
  // above between them.
  walls.Add(Wall({wall.min, {lo.x, wall.max.y}}, kWallZ, 1.2f)).Add(Wall({{hi.x, 0}, wall.max}, kWallZ, 1.2f));
  walls.Add(Wall({{lo.x, 0}, {hi.x, lo.y}}, kWallZ, 1.2f)).Add(Wall({{lo.x, hi.y}, {hi.x, wall.max.y}}, kWallZ, 1.2f));
  Model floor = Floor({{-4.5f, -3}, {4.5f, kWallZ}}, 2.2f);
  Model ceiling = Sheet({-4.5f, kCeiling, -3}, {9, 0, 0}, {0, 0, kWallZ + 3}, {18, 12});
  ceiling.PaintBy([](Vec3) { return Paint(0xFFF6F0, 0, 0, .1f); });
  Model skirting = Painted(RoundBox({4.5f, .09f, .04f}, .02f), {0xFFFFFF, .5f, 0, .1f}, At(0, .09f, kWallZ - .03f));
  Model props;
  props.Add(LaundryBasket(), basket);
  props.Add(PottedPlant(paint::kCandyfloss), At(1.75f, 0, 2.4f) * Size(1.5f));
  props.Add(WindowFrame(kWindowSize), At(kWindowAt));
  props.Add(WallPicture(), At(-1.15f, 3.3f, kWallZ - .05f) * TurnZ(-3));
  props.Add(Dresser(), At(.35f, 0, kWallZ - .3f) * TurnY(-4));
  // The rod's length comes from the two heights, 5.2 - 3.95 = 1.25, so the mount still meets the
  // ceiling if the fan is moved up or down.
  props.Add(FanMount(kCeiling - kFanAt.y), At(kFanAt));
  // Striped by a texture: stripes painted in the vertices of a round, few of them inside it, ran as spokes.
  Model rug = Painted(Puck(1, .015f, .01f, 40), {0xFFFFFF, .1f}, basket * At(.55f, 0, -.2f) * Size(1.4f, 1, .8f));
  rug.ProjectUv(kRight * 4.f, kForward * 4.f);
  // Baked together, with the props already in place, so that they shade one another. The models
  // are moved away below, so this has to come first.
  BakeOcclusion({&walls, &floor, &ceiling, &skirting, &props, &rug}, {{-3.5f, -.2f, -2}, {3.5f, kCeiling + .2f, 4}});

  AddBackdrop(level, "Walls", std::move(walls), StripePattern(Rgb(0xFFEBEA), Rgb(0xFFD9DF)));
  AddBackdrop(level, "Floor", std::move(floor), PlankPattern());
  // A ceiling that cast a shadow would shut out light coming from above.
  AddModel(level, "Ceiling", std::move(ceiling), {.shading = Shading::Matte})._castsShadow = false;
  AddModel(level, "Skirting", std::move(skirting));
  AddModel(level, "Rug", std::move(rug),
           {.shading = Shading::Fabric, .texture = StripePattern(Rgb(0xFF8AA8), Rgb(0xFFB3C6))})
      ._castsShadow = false;
  AddModel(level, "Props", std::move(props));
  // Stands 1.2 behind the wall and is 1.6 times the window's size, so that a slanted look through
  // the opening does not find its edge.
  AddModel(level, "Garden", GardenView(kWindowSize * 1.6f), {.shading = Shading::Matte})
      .GetObject()
      .SetLocalPosition(kWindowAt + Vec3(0, 0, 1.2f));
}

FC_FanBehaviour& AddFan(Object& level, FC_InputManager& input) {
  // Carries the body that spins. The blades are its child, which lets them be shoved on their own.
  Object& rotor = level.AddChild("Rotor", kFanAt);
  // Shaded by itself and not in the room's bake, since shadows from the room would turn with the
  // blades.
  Object& blades = AddModel(rotor, "Blades", SelfShaded(FanRotor())).GetObject();
  auto& fan = rotor.Add<FC_FanBehaviour>();
  auto& light = rotor.Add<SwitchLight>();
  light._fan = fan;
  light._input = input;
  light._blades = blades;
  light._lamp = AddModel(blades, "Lamp", SelfShaded(FanLamp()));
  light._lamp->_castsShadow = false;
  // Starts out invisible; SwitchLight sets the alpha from its glow.
  const Material halo{
      .shading = Shading::Unlit, .blending = Blending::Transparent, .color = Rgb(0xFFE9A0).WithAlpha(0)};
  light._halo = AddModel(blades, "Halo", Painted(Sphere(.5f, 16), {0xFFFFFF}, At(0, -.36f, 0)), halo);
  light._halo->_castsShadow = false;
  fan._body = rotor.Add<Rigidbody>();
  fan._body->_useGravity = false;
  // No drag, so that the speed is the one the motor sets and the two accelerations alone shape its
  // rise and fall.
  fan._body->_angularDrag = 0;
  fan._body->_lockedPosition = glm::bvec3(true);
  // Just y is free: the fan turns about its rod and cannot tip.
  fan._body->_lockedRotation = {true, false, true};
  fan._input = input;
  fan._positiveAcceleration = kSpinUp;
  fan._negativeAcceleration = kSpinDown;
  fan._maxAngularVelocity = kTopSpeed;
  return fan;
}

FC_RoomCleanerBehaviour& AddSmell(Object& level, FC_FanBehaviour& fan) {
  auto& room = level.AddChild("Smell").Add<FC_RoomCleanerBehaviour>();
  // At z = 6.4, 3 beyond the wall, and a little up and to the side, so the clouds are well through
  // the window before they stop.
  Object& outside = level.AddChild("Outside", kWindowAt + Vec3(.3f, .5f, 3));
  std::array<MeshPtr, 3> looks;
  // Three meshes serve all ten clouds; the fixed seeds keep their shapes the same at each build.
  for (int i = 0; i < 3; ++i) looks[i] = MakeMesh(SmellCloud(i + 4));
  const MeshPtr grin = MakeMesh(CloudFace(false)), gasp = MakeMesh(CloudFace(true));
  for (size_t i = 0; i < std::size(kClouds); ++i) {
    const CloudPlace& place = kClouds[i];
    auto& cloud = room.GetObject().AddChild("Cloud", place.at).Add<FC_SmellParticleBehaviour>();
    cloud.size = place.size;
    cloud._outSideTransform = outside;
    // The cloud's own object stays at its place and this child moves. The idle tween works in
    // local coordinates, so it wanders around that place.
    cloud._object = cloud.GetObject().AddChild("Puff");
    // Turned a little toward the camera, so every face is seen.
    MeshRenderer& look = AddModel(*cloud._object, "Look", looks[i % 3]);
    // Takes the camera as straight in front at its range. For the first cloud, x = -1.15 and z =
    // .1 give atan(-1.15 / 12.6), about -5.2 degrees, so it is turned by +5.2.
    look.GetObject().SetLocalEulerAngles({0, -glm::degrees(std::atan2(place.at.x, place.at.z + kView.range)), 0});
    look._castsShadow = false;
    auto& squeeze = cloud._object->Add<Squeeze>();
    squeeze._fan = fan;
    squeeze._cloud = cloud;
    // Both faces hang from the look and so share its turn; Squeeze shows one or the other.
    squeeze._grin = AddModel(look.GetObject(), "Grin", grin).GetObject();
    squeeze._gasp = AddModel(look.GetObject(), "Gasp", gasp).GetObject();
    squeeze._scale = CloudScale(place.size);
    AddDust(*cloud._object, .5f * squeeze._scale, Rgb(0xC8EE7A, .5f))._isEmissionOn = true;
    room._particles.push_back(cloud);
  }
  return room;
}

Draught& AddDraught(Object& level, FC_FanBehaviour& fan) {
  auto& draught = level.Add<Draught>();
  draught._fan = fan;
  const Material glassy{.blending = Blending::Transparent, .color = kWhite.WithAlpha(0)};
  // A disc as wide as the blades' reach, set at their height below. It starts out transparent, and
  // Draught fades it in with the speed.
  draught._blur =
      AddModel(fan.GetObject(), "Blur", Painted(Puck(kBladeReach, .02f, .02f, 48), {0xBFF3EA, .3f, 0, .3f}), glassy);
  draught._blur->GetObject().SetLocalPosition({0, -.08f, 0});
  draught._blur->_castsShadow = false;
  for (const float side : {-1.f, 1.f}) {
    const Vec3 rail = kWindowAt + Vec3(side * (kWindowSize.x / 2 + .12f), kWindowSize.y / 2 + .3f, -.14f);
    // The object sits at the rail, which is the top edge of the cloth, so the sway about x swings
    // the curtain from there.
    Object& curtain = level.AddChild("Curtain", rail);
    AddModel(curtain, "Cloth", Curtain(.5f, kWindowSize.y + .75f, {0x8A55F0, .15f, 0, .04f}, side),
             {.shading = Shading::Fabric});
    draught._curtains.push_back(curtain);
  }
  Object& jet = level.AddChild("Breeze", kFanAt + Vec3(0, -.6f, 0));
  // Needs the breeze's position, which was given when the object was added just above.
  jet.SetLocalRotation(LookRotation(kWindowAt - jet.Position()));
  draught._streaks = AddJet(jet, ParticleSprite::Streak, 3, 25);
  draught._streaks->_colors = {Rgb(0xFFFFFF, .7f), Rgb(0xDFF6FF, .7f)};
  draught._streaks->_size = {.04f, .07f};
  return draught;
}

void AddHoldHint(Object& level, FC_FanBehaviour& fan, Camera& camera) {
  auto& hint = level.Add<HoldHint>();
  hint._fan = fan;
  hint._hand = level.Add<EasyTutorialHandler>();
  // Just under the lamp, which is the fan's switch: on a squat screen the lamp is level with the title.
  Object& lamp = fan.GetObject().AddChild("HandAt", {0, -.8f, 0});
  // Start and end are the same object, since a hold has no path. It lies on the rotor's axis, so
  // the hand's place does not circle as the fan turns.
  hint._hand->_tutorialPhases.push_back({.RenderingCamera = camera,
                                         .HandActionType = TutorialManager::HandActionTypes::Hold,
                                         .FromObject = lamp,
                                         .ToObject = lamp,
                                         .LoopType = TutorialManager::LoopTypes::None});
}

FC_Gameplay& BuildRoom(Object& level, FC_InputManager& input, Camera& camera) {
  auto& play = level.Add<FC_Gameplay>();
  AddRoom(level, At(kBasketAt) * TurnY(20));
  play._fan = AddFan(level, input);
  // Also gives the fan the room cleaner that its Initialize and physics step call, so this has to
  // be set before play starts.
  play._fan->_cleaner = AddSmell(level, *play._fan);
  auto& draught = AddDraught(level, *play._fan);
  // One object held by both: the gameplay switches it off at the start and on at the end, and the
  // draught watches it to stop the smell.
  play._cleanParticle = draught._fresh = level.AddChild("Fresh");
  // The washing is where the smell comes from.
  draught._stink = AddDust(level.AddChild("Whiff", kBasketAt + Vec3(0, .8f, 0)), .5f, Rgb(0xB4E35A, .7f));
  draught._stink->_acceleration = {0, .6f, 0};
  draught._stink->_rate = 8;
  draught._stink->_isEmissionOn = true;
  AddHoldHint(level, *play._fan, camera);
  // The shine and the confetti are left switched on themselves, so that their parent alone decides
  // when they show.
  AddCleanShine(*play._cleanParticle, {0, 2.4f, .2f}, 1.6f).SetActive(true);
  AddConfetti(play._cleanParticle->AddChild("Party", {0, 3.2f, .2f}), 1.4f).SetActive(true);
  return play;
}

}  // namespace

MiniGameManager& BuildFanGame(Object& root) {
  auto& game = root.Add<FC_MiniGameManager>();
  game._customSun = AddSun(root, {0, 2.5f, 1.2f}, 5, {-.45f, .95f, -.5f});
  game._customSkyBox = WarmSky();
  auto& input = AddTouchSurface(game).Add<FC_InputManager>();
  game._camera = AddCamera(root, kView);
  // Comes last because the room needs both the input and the camera: the fan listens to one, and
  // the hint's hand is drawn with the other.
  game._gamePlay = BuildRoom(root.AddChild("Room"), input, *game._camera);
  return game;
}

}  // namespace Minigame::FanCleaning
