#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sets/hero_framing.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/ui/tool_icon.h"
#include "engine/core/jobs.h"
#include "engine/core/time.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/keyboard_slime/keyboard_slime_game.h"
#include "game/minigames/keyboard_slime/keyboard_slime_models.h"
#include "game/screens/tutorial/easy_tutorial_handler.h"

namespace Minigame::KeyboardCleaning {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;
using GameMechBehaviours::Tutorial::EasyTutorialHandler;
using Managers::TutorialManager;
using MiniGame::KeyboardCleaning::KC_Gameplay;

namespace {

constexpr Viewpoint kView{.target = {0, .2f, -.15f}, .yaw = -14, .pitch = 42, .range = 13};
constexpr float kHeroRadius = 2.15f;
constexpr int kToolPrice = 250;
constexpr float kBendSeconds = 1.6f;  // at speed 1: about three seconds of holding
constexpr float kLiftOffSeconds = .8f;
constexpr float kWallZ = 3.6f;

/// The slimes of the tool box, in its order.
constexpr Color kSlimeColors[] = {Rgb(0x7BE03A), Rgb(0xFF5C9E), Rgb(0x35C8FF)};

Material SlimeMaterial(Color color) {
  return {.blending = Blending::Transparent, .color = color.WithAlpha(.88f), .glow = .08f};
}

/// Makes the lump a toy in hand: it lifts off the keys while a finger holds it and drops back when let go, squashes and
/// jiggles as it is pressed and pulled, lays a soft shadow on the keys under it, and carries the crumbs it picks up.
class HeldLump : public Component {
 public:
  // Set by the scene.
  Ref<KC_InputManager> _input;
  Ref<MeshRenderer> _slime;
  Ref<MeshRenderer> _dirt;    ///< Pulled as the slime is.
  Ref<MeshRenderer> _shadow;  ///< The slime's own shape, flattened on the keys.

 private:
  static constexpr float kLift = .2f;     ///< Above the keys while held.
  static constexpr float kLiftRate = 10;  ///< Per second.
  static constexpr float kShadowAlpha = .34f;

  void OnStart() override {
    _input->OnSelected.Add(this, [this] {
      _isHeld = true;
      _energy = std::max(_energy, .12f);
    });
    _input->OnRelease.Add(this, [this] {
      _isHeld = false;
      _energy = std::max(_energy, .1f);  // it lands with a wobble
    });
    _input->OnDragged.Add(this, [this](float x, float y) { _energy = std::min(.16f, _energy + 2 * std::hypot(x, y)); });
  }
  void OnAfterFrame() override {
    const auto dt = static_cast<float>(Time::Delta());
    _lift = Lerp(_lift, _isHeld ? kLift : 0, Clamp01(dt * kLiftRate));
    _energy *= std::exp(-4 * dt);
    _phase += 24 * dt;
    const float wobble = _energy * std::sin(_phase);
    Vec3 at = GetObject().LocalPosition();
    at.y = kKeyTopY + _lift;
    GetObject().SetLocalPosition(at).SetLocalScale({1 + wobble * .5f, 1 - wobble, 1 + wobble * .5f});
    for (int shape = 0; shape < 4; ++shape) {
      _dirt->SetBlendWeight(shape, _slime->BlendWeight(shape));
      _shadow->SetBlendWeight(shape, _slime->BlendWeight(shape));
    }
    // On the keys, however high the lump is: wider and darker the higher it goes.
    const float height = _lift / kLift;
    _shadow->_material.color.a = kShadowAlpha * (.35f + .65f * height);
    _shadow->GetObject()
        .SetLocalPosition({0, .01f - _lift, 0})
        .SetLocalScale(Vec3(1 + .25f * height, .02f, 1 + .25f * height));
  }

  float _lift = 0;
  float _energy = 0;
  float _phase = 0;
  bool _isHeld = false;
};

/// Once the dirt is soaked up, nothing on the keys says that a held finger peels the slime off, which ends the level: a
/// hand presses and stays down on it until it has come off.
class PeelHint : public Component {
 public:
  // Set by the scene.
  Ref<KC_SlimeBehaviour> _slime;
  Ref<EasyTutorialHandler> _hand;

 private:
  static constexpr float kDelay = .5f;  ///< Seconds: the swap is seen first.

  void OnFrame() override {
    const auto state = _slime->GetState();
    if (state == KC_SlimeBehaviour::State::Remove && !std::exchange(_isShown, true)) _hand->ShowTutorial(0, kDelay);
    if (state != KC_SlimeBehaviour::State::Finish) return;
    _hand->Finish();
    SetEnabled(false);
  }

  bool _isShown = false;
};

void AddPeelHint(Object& level, KC_SlimeBehaviour& slime, Camera& camera) {
  auto& hint = level.Add<PeelHint>();
  hint._slime = slime;
  hint._hand = level.Add<EasyTutorialHandler>();
  Object& middle = level.AddChild("HandAt", {0, kKeyTopY + .1f, -.05f});
  hint._hand->_tutorialPhases.push_back({.RenderingCamera = camera,
                                         .HandActionType = TutorialManager::HandActionTypes::Hold,
                                         .FromObject = middle,
                                         .ToObject = middle,
                                         .LoopType = TutorialManager::LoopTypes::None});
}

void AddDesk(Object& level) {
  Model desk = Floor({{-5, -5}, {5, kWallZ}}, 2.4f);
  Model wall = Wall({{-5, 0}, {5, 4}}, kWallZ, 1.2f);
  Model props;
  props.Add(Monitor(3.1f), At(0, 0, 2.3f));
  props.Add(PencilMug(paint::kCandyfloss), At(-1.95f, 0, 1.45f) * TurnY(30));
  props.Add(PottedPlant(paint::kAzure), At(1.8f, 0, 1.7f) * Size(.9f));
  props.Add(NotePad(), At(-1.15f, 0, -1.55f) * TurnY(-10));
  props.Add(MouseAndPad({0xFFF9F2, .9f, 0, .12f}, {0x8A55F0, .15f}), At(1.3f, 0, -1.7f) * TurnY(-14));
  props.Add(CoffeeCup(paint::kSunny), At(.05f, 0, -1.55f));
  props.Add(RubberDuck(), At(-1.35f, 0, -2.65f) * TurnY(35) * Size(.6f));
  BakeOcclusion({&desk, &wall, &props}, {{-4, -.2f, -4}, {4, 3, kWallZ + .2f}});
  AddBackdrop(level, "Desk", std::move(desk), PlankPattern(Rgb(0xF1C08A)));
  AddBackdrop(level, "Wall", std::move(wall), StripePattern(Rgb(0xFFEBEA), Rgb(0xFFD9DF)));
  AddModel(level, "Props", std::move(props));
}

/// Keyboard, dirt and slime of the one layout.
KC_LevelBehaviour& BuildLayout(Object& level, KC_InputManager& input, const KeyboardLook& look, Camera& camera) {
  // The models that stand alone are made beside the desk.
  auto keyboardJob = Meanwhile([&look] {
    // The keys' undersides and backs face away from the camera and the sun alike.
    Model keyboard = Keyboard(look);
    keyboard.DropBackFaces(kView.Eye(), 30);
    BakeOcclusion({&keyboard}, {{-2.3f, -.1f, -1}, {2.3f, .5f, 1}}, .3f);
    return keyboard;
  });
  auto dirtJob = Meanwhile([] { return std::pair(KeyboardDirt(3), KeyGrime(3)); });
  const Vec3 toEye = Normalize(kView.Eye() - kView.target);
  auto stretchyJob = Meanwhile([toEye] { return MakeMesh(RimLit(SelfShaded(StretchySlime()), toEye)); });
  auto soakedJob = Meanwhile([toEye] { return RimLit(SelfShaded(SoakedSlime(3)), toEye); });
  auto& layout = level.Add<KC_LevelBehaviour>();
  AddDesk(level);
  AddModel(level, "Keyboard", keyboardJob.get());
  Object& dirt = level.AddChild("Dirt");
  auto [crumbs, grime] = dirtJob.get();
  AddModel(dirt, "Crumbs", std::move(crumbs))._castsShadow = false;
  AddModel(dirt, "Grime", std::move(grime))._castsShadow = false;

  auto& slime = level.AddChild("Slime").Add<KC_SlimeBehaviour>();
  slime._blendShapeNoticer = input;
  slime._dirtsContainer = dirt;
  Object& lump = level.AddChild("Lump", {0, kKeyTopY, -.05f});
  const MeshPtr stretchy = stretchyJob.get();
  slime._blendReadySlime = AddModel(lump, "Stretchy", stretchy, SlimeMaterial(kSlimeColors[0]));
  auto& held = lump.Add<HeldLump>();
  held._input = input;
  held._slime = slime._blendReadySlime;
  // Both go with the stretchy slime when the soaked one takes its place.
  Object& stretched = slime._blendReadySlime->GetObject();
  held._dirt = AddModel(stretched, "StuckDirt", StuckDirt(3));
  held._dirt->_castsShadow = false;
  const Material shade{.shading = Shading::Unlit, .blending = Blending::Transparent, .color = kNavy.WithAlpha(0)};
  held._shadow = AddModel(stretched, "Shadow", stretchy, shade);

  Object& peel = level.AddInactiveChild("Peel", {kSoakedEdgeX, kKeyTopY, -.05f});
  MeshRenderer& soaked = AddModel(peel, "Soaked", soakedJob.get(), SlimeMaterial(kSlimeColors[0]));
  slime._animEvent = peel.Add<Utilities::AnimEventTriggerDetector>();
  Object& shine = level.AddInactiveChild("Shine");
  AddCleanShine(shine, {0, .8f, -.4f}, 1.8f).SetActive(true);
  AddConfetti(shine.AddChild("Party", {0, 1.6f, -.4f}), 1.6f).SetActive(true);
  Clip bend = Clip(kBendSeconds)
                  .Track(soaked, [&soaked](float t) { soaked.SetBlendWeight(0, 100 * SmoothStep(0, kBendSeconds, t)); })
                  .Rotation(peel, {{0, Vec3(0)}, {kBendSeconds, {0, 0, -12}, Ease::InOutQuad}})
                  .Event(kBendSeconds, [detector = slime._animEvent] { detector->OnAnimEventNonParam(); });
  Clip liftOff = Clip(kLiftOffSeconds)
                     .Position(peel, {{0, peel.LocalPosition()},
                                      {kLiftOffSeconds, peel.LocalPosition() + Vec3(1.2f, 3.8f, -1.5f), Ease::InBack}})
                     .Rotation(peel, {{0, {0, 0, -12}}, {kLiftOffSeconds, {-20, 0, -50}}})
                     .Scale(peel, {{0, 1}, {kLiftOffSeconds, .2f, Ease::InQuad}})
                     .Active(shine, {{0, true}});
  slime._animReadySlime =
      peel.Add<Animator>().AddState("Slime_Bend", std::move(bend)).AddTriggeredState("RemoveEnd", std::move(liftOff));
  AddPeelHint(level, slime, camera);
  layout._slime = slime;
  layout._slimeMeshes = {slime._blendReadySlime, soaked};
  return layout;
}

MeshPtr MakeTub(int tool) { return MakeMesh(SlimeTub(tool, {kSlimeColors[tool], .95f, 0, .15f})); }

ui::SpritePtr TubIcon(MeshPtr tub) { return ToolIcon(std::move(tub), TurnX(-30) * TurnY(20)); }

}  // namespace

ui::SpritePtr KeyboardSlimeToolIcon(int tool) { return TubIcon(MakeTub(tool)); }

MiniGameManager& BuildKeyboardSlimeGame(Object& root) {
  auto& game = root.Add<KC_MinigameManager>();
  game._customSun = AddSun(root, {0, .5f, 0}, 4, {-.45f, .95f, -.5f});
  game._customSkyBox = WarmSky();
  auto& input = AddTouchSurface(game).Add<KC_InputManager>();

  for (const Color& color : kSlimeColors) game.ToolMaterials.push_back(SlimeMaterial(color));
  std::array<MeshPtr, std::size(kSlimeColors)> tubs;
  ParallelFor(static_cast<int>(tubs.size()), [&](int first, int end) {
    for (int i = first; i < end; ++i) tubs[i] = MakeTub(i);
  });
  game._toolSetHandler = AddToolBox(game, kToolPrice, {TubIcon(tubs[0]), TubIcon(tubs[1]), TubIcon(tubs[2])});

  Object& pivot = root.AddChild("CameraPivot", kView.target);
  game._camera = AddCamera(pivot, kView);
  auto& framing = game._camera->GetObject().Add<HeroFraming>();
  framing._view = kView;
  framing._view.target = Vec3(0);
  framing._hero = Vec3(0, .2f, 0) - kView.target;
  framing._heroRadius = kHeroRadius;
  framing._widthShare = 1;
  framing._heroHalfHeight = .9f;  // seen from above, it is wide and low

  auto& play = root.AddChild("Play").Add<KC_Gameplay>();
  game._gamePlay = play;
  const KeyboardLook look{.casing = {0xC4A0FF, .6f},
                          .keys = {0xFFF9F2, .7f, 0, .12f},
                          .accent = {0xFF7F1F, .8f, 0, .06f},
                          .legends = {0x5829BE, .4f}};
  play._levelsList.push_back(BuildLayout(root.AddInactiveChild("Layout"), input, look, *game._camera));
  return game;
}

}  // namespace Minigame::KeyboardCleaning
