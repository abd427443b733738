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

namespace Minigame::KeyboardCleaning {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;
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

/// Squashes and jiggles the lump as it is pressed and pulled, so that every touch shows.
class Jiggle : public Component {
 public:
  Ref<KC_InputManager> _input;

 private:
  void OnStart() override {
    _input->OnSelected.Add(this, [this] { _energy = std::max(_energy, .12f); });
    _input->OnDragged.Add(this, [this](float x, float y) { _energy = std::min(.16f, _energy + 2 * std::hypot(x, y)); });
  }
  void OnAfterFrame() override {
    const auto dt = static_cast<float>(Time::Delta());
    _energy *= std::exp(-4 * dt);
    _phase += 24 * dt;
    const float wobble = _energy * std::sin(_phase);
    GetObject().SetLocalScale({1 + wobble * .5f, 1 - wobble, 1 + wobble * .5f});
  }

  float _energy = 0;
  float _phase = 0;
};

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
KC_LevelBehaviour& BuildLayout(Object& level, KC_InputManager& input, const KeyboardLook& look) {
  // The models that stand alone are made beside the desk.
  auto keyboardJob = Meanwhile([&look] {
    Model keyboard = Keyboard(look);
    BakeOcclusion({&keyboard}, {{-2.3f, -.1f, -1}, {2.3f, .5f, 1}}, .3f);
    return keyboard;
  });
  auto dirtJob = Meanwhile([] { return std::pair(KeyboardDirt(3), KeyGrime(3)); });
  auto stretchyJob = Meanwhile([] { return SelfShaded(StretchySlime()); });
  auto soakedJob = Meanwhile([] { return SelfShaded(SoakedSlime(3)); });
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
  lump.Add<Jiggle>()._input = input;
  slime._blendReadySlime = AddModel(lump, "Stretchy", stretchyJob.get(), SlimeMaterial(kSlimeColors[0]));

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

  auto& play = root.AddChild("Play").Add<KC_Gameplay>();
  game._gamePlay = play;
  const KeyboardLook look{.casing = {0xC4A0FF, .6f},
                          .keys = {0xFFF9F2, .7f, 0, .12f},
                          .accent = {0xFF7F1F, .8f, 0, .06f},
                          .legends = {0x5829BE, .4f}};
  play._levelsList.push_back(BuildLayout(root.AddInactiveChild("Layout"), input, look));
  return game;
}

}  // namespace Minigame::KeyboardCleaning
