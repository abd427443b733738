#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/hero_framing.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/ui/tool_icon.h"
#include "engine/paint/painter.h"
#include "engine/render/camera.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/shared/dpad_stick.h"
#include "game/minigames/toilet/toilet_game.h"
#include "game/minigames/toilet/toilet_models.h"

namespace MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

// The brush works from a fixed place above the bowl, so the bowl is built under it; the bottle's ellipse is centred
// on the world's origin, so its look hangs forward by the same distance.
constexpr Vec3 kBowl{0, ToiletBrushController::kActivePosition.y - .72f, ToiletBrushController::kActivePosition.z};
constexpr Viewpoint kView{.target = kBowl + Vec3(0, .3f, .5f), .yaw = -10, .pitch = 42, .range = 11};
constexpr Vec3 kHeroCentre = kBowl + Vec3(0, .1f, .5f);
constexpr float kHeroRadius = 1.75f;
constexpr float kFloorY = kBowl.y - 2.4f;
constexpr float kWallZ = kBowl.z + 2.3f;
constexpr int kToolPrice = 250;

// Coats are laid from above on a plane a little below the rim, deep enough to take in the whole bowl.
constexpr float kPlaneDrop = .35f;
constexpr float kPlaneDepth = .5f;
// Gel on the whole square over the bowl: 512 square holds 262144 texels, so the stage ends once a seventh of it is
// gelled at a release, or about a quarter at once.
constexpr IVec2 kGelTexels{512, 512};
// Grime on the oval only: 600 square keeps about 282700 texels inside it, so the bowl is done with about an eighth of
// the grime left.
constexpr IVec2 kGrimeTexels{600, 600};

constexpr float kBottleHeight = 1.0f;  // of its nozzle above the rim
constexpr float kAwayX = 10;
constexpr float kOutroSeconds = 1.2f;

bool IsInBowl(Vec2 p) { return glm::length(p / kBowlHalf) < 1; }

Paintable& AddCoat(Object& level, std::string name, CoatLook look, IVec2 texels) {
  Object& plane = level.AddChild(std::move(name), kBowl - Vec3(0, kPlaneDrop, 0)).SetLocalEulerAngles({90, 0, 0});
  auto& coat = plane.Add<Paintable>();
  coat._look = look;
  coat.MapPlanar(texels, kBowlHalf * 2.f, kPlaneDepth);
  return coat;
}

void AddRoom(Object& level) {
  AddBackdrop(level, "Wall", Wall({{-6, kFloorY}, {6, kFloorY + 8}}, kWallZ, 1.2f),
              TilePattern(Rgb(0xFFFFFF), Rgb(0xFFD9DF), Rgb(0xFFEBEA)));
  AddBackdrop(level, "Floor", Floor({{-6, kBowl.z - 6}, {6, kWallZ}}, 1.4f, kFloorY),
              TilePattern(Rgb(0xFFFFFF), Rgb(0xAEDFF7), Rgb(0xC6ECFA)));
  Model props;
  props.Add(RoundBox({.18f, .22f, .18f}, .06f), paint::kMilk, At(1.9f, kFloorY + .22f, kWallZ - .5f));
  props.Add(Puck(.14f, .2f, .04f, 20), {0xFFFFFF, .3f}, At(1.9f, kFloorY + .6f, kWallZ - .5f) * TurnX(90));
  props.Add(PottedPlant(paint::kAzure), At(-1.9f, kFloorY, kWallZ - .6f) * Size(1.6f));
  props.Add(RubberDuck(), At(.55f, kBowl.y + 1.88f, kBowl.z + 1.75f) * TurnY(-25) * Size(.5f));
  props.Add(Pail(paint::kLilac), At(2.0f, kFloorY, kBowl.z + .3f) * Size(1.2f));
  AddModel(level, "Props", std::move(props));
}

MeshRenderer& AddToilet(Object& level, Paintable& grime, Paintable& gel) {
  Object& toilet = level.AddChild("Toilet", kBowl);
  Model body = ToiletBody({0x8CE6DE, .85f, 0, .1f});
  Model inside = BowlInside();
  BakeOcclusion({&body, &inside}, {{-1.5f, -2.5f, -1.5f}, {1.5f, 2.2f, 2.4f}});
  AddModel(toilet, "Body", std::move(body));
  MeshRenderer& bowl = AddModel(toilet, "Bowl", std::move(inside));
  bowl._coats = {grime, gel};
  MeshRenderer& water = AddModel(toilet, "Water", BowlWater());
  water.GetObject().SetLocalPosition({0, -.62f, 0});
  water.GetObject().SetLocalScale({kBowlHalf.x * .62f, 1, kBowlHalf.y * .62f});
  water._coats = {grime, gel};
  water._castsShadow = false;
  return bowl;
}

ScrubvelController& AddBottle(ToiletCleaningMiniGameManager& game, Object& level, HoseInputManager& input,
                              Paintable& gel) {
  Object& carrier = level.AddChild("Bottle", {0, kBowl.y + kBottleHeight, 0});
  auto& bottle = carrier.Add<ScrubvelController>();
  bottle._inputManager = input;
  bottle.MaxX = kBowlHalf.x * .8f;
  bottle.MaxZ = kBowlHalf.y * .8f;
  Object& nozzle = carrier.AddChild("Nozzle", {0, 0, kBowl.z});
  for (int tool = 0; tool < 3; ++tool) {
    Object& look = nozzle.AddChild("Look");
    AddModel(look, "Bottle", SelfShaded(GelBottle(tool))).GetObject().SetLocalScale(Vec3(.8f));
    game._tools.push_back({look, nullptr});
  }
  Object& jet = nozzle.AddChild("Squirt", {0, -.08f, 0}).SetLocalEulerAngles({90, 0, 0});
  bottle._scrubvelParticle = AddJet(jet, ParticleSprite::Drop, kBottleHeight - .5f, 6);
  bottle._scrubvelParticle->_colors = {Rgb(0x4FB4FF, .9f), Rgb(0x8FD4FF, .9f)};
  bottle._scrubvelParticle->_size = {.06f, .1f};
  Object& painter = nozzle.AddChild("GelPainter", {0, -kBottleHeight - .35f + kPlaneDrop, 0});
  auto& squirt = painter.Add<Painter>();
  squirt._targets = {gel};
  squirt._mode = Painter::Mode::Coat;
  squirt._radius = .22f;
  bottle._painter = painter;
  auto& counter = carrier.Add<ColorCounter>();
  counter._surfaces = {gel};
  counter._color = ColorCounter::Showing::Surface;
  bottle.Counter = counter;
  return bottle;
}

ToiletBrushController& AddBrush(ToiletCleaningMiniGameManager& game, Object& level, ToiletBrushInputManager& input,
                                Paintable& grime, Paintable& gel) {
  const Vec3 start = ToiletBrushController::kActivePosition + Vec3(kAwayX, 0, 0);
  Object& pivot = level.AddChild("Brush", start);
  pivot.SetRotation(Euler(ToiletBrushController::kPitch, 0, 0));
  auto& brush = pivot.Add<ToiletBrushController>();
  brush.SetEnabled(false);
  brush._inputManager = input;
  for (int tool = 0; tool < 3; ++tool) {
    Object& look = pivot.AddChild("Look");
    AddModel(look, "Brush", SelfShaded(ToiletBrush(tool)));
    game._tools[tool].Brush = look;
  }
  // From the middle of the bowl out past its rim, so one turn reaches all of it.
  Object& painter = pivot.AddChild("Scrub", {0, -1.5f, .55f});
  auto& scrub = painter.Add<Painter>();
  // The gel goes with the grime, a little at each pass.
  scrub._targets = {grime, gel};
  scrub._radius = .3f;
  scrub._reach = {0, 0, .65f};
  scrub._strength = .8f;
  brush._painter = painter;
  auto& counter = pivot.Add<ChangeCounter>();
  counter._surfaces = {grime};
  counter._reference = ChangeCounter::Reference::Untouched;
  brush.Counter = counter;
  AddBubbles(painter, .4f)._rate = 0;
  return brush;
}

/// Foam where the brush scrubs.
class Froth : public Component {
 public:
  Ref<ToiletBrushController> _brush;
  Ref<Particles> _bubbles;

 private:
  void OnFrame() override {
    _bubbles->_isEmissionOn = _brush->IsScrubbing();
    _bubbles->_rate = 30;
  }
};

/// The toilet bounces and flushes the last of the grime and gel away, and confetti flies.
void AddOutro(Object& root, Object& level) {
  Object& toilet = *level.FindChild("Toilet");
  Object& grime = *level.FindChild("Grime");
  Object& gel = *level.FindChild("Gel");
  Object& shine = AddCleanShine(level, kBowl + Vec3(0, .4f, -.6f), 1.6f);
  shine.SetActive(false);
  Object& party = AddConfetti(level.AddChild("Party", kBowl + Vec3(0, 2, 0)), 1.6f);
  party.SetActive(false);
  Object& swirl = level.AddChild("Swirl", kBowl - Vec3(0, .5f, 0));
  AddTwinkles(swirl.SetLocalEulerAngles({90, 0, 0}), .8f);
  swirl.SetActive(false);
  root.Add<Animator>().AddState(
      "Outro",
      Clip(kOutroSeconds)
          .Scale3(toilet,
                  {{0, Vec3(1)}, {.15f, Vec3(1.06f, .94f, 1.06f)}, {.4f, Vec3(.97f, 1.04f, .97f)}, {.7f, Vec3(1)}})
          .Active(swirl, {{0, true}})
          .Active(grime, {{.3f, false}})
          .Active(gel, {{.3f, false}})
          .Active(shine, {{.2f, true}})
          .Active(party, {{.35f, true}}));
}

}  // namespace

ui::SpritePtr ToiletToolIcon(int tool) { return ToolIcon(MakeMesh(GelBottle(tool)), TurnZ(-20)); }

MiniGameManager& BuildToiletGame(Object& root) {
  auto& game = root.Add<ToiletCleaningMiniGameManager>();
  game._customSun = AddSun(root, kBowl, 5, {-.45f, .95f, -.5f});
  game._customSkyBox = WarmSky();
  game._camera = AddFramedCamera(root, kView, kHeroCentre, kHeroRadius).GetObject().Get<Camera>();

  Object& bottleInput = AddTouchSurface(game);
  auto& hose = bottleInput.Add<HoseInputManager>();
  AddDpadStick(game, hose);
  Object& brushInput = AddTouchSurface(game);
  auto& brushDpad = brushInput.Add<ToiletBrushInputManager>();
  brushInput.SetActive(false);
  game._scrubvelInput = bottleInput;
  game._brushInput = brushInput;

  Object& level = root.AddChild("Bathroom");
  AddRoom(level);
  Paintable& grime = AddCoat(
      level, "Grime", {.kind = CoatLook::Kind::Stain, .dark = Rgb(0x7A5418), .light = Rgb(0xC29A40), .grain = 1.4f},
      kGrimeTexels);
  grime.Restrict([](Vec3 p) { return IsInBowl(Vec2(p)); });
  grime.Fill([](Vec3 p) {
    // The brush's outer end sweeps fastest, so the grime thins toward the rim and one pass takes as much there as
    // near the middle; a few strokes clear the bowl evenly. Never below the coated level, so every texel counts.
    const float r = glm::length(Vec2(p) / kBowlHalf);
    return std::max(.56f, .54f + .3f * (1 - r) + .1f * Mottle(Vec2(p) * 2.f, 7));
  });
  Paintable& gel =
      AddCoat(level, "Gel", {.kind = CoatLook::Kind::Gel, .dark = Rgb(0x1F7BFF), .light = Rgb(0x7FD0FF)}, kGelTexels);
  gel.Fill(0);
  AddToilet(level, grime, gel);
  game._scrubvelController = AddBottle(game, level, hose, gel);
  game._toiletBrushController = AddBrush(game, level, brushDpad, grime, gel);
  auto& froth = level.Add<Froth>();
  froth._brush = game._toiletBrushController;
  froth._bubbles = game._toiletBrushController->GetObject().FindChild("Scrub")->GetInChildren<Particles>();

  const std::array<ui::SpritePtr, 3> icons{ToiletToolIcon(0), ToiletToolIcon(1), ToiletToolIcon(2)};
  game.ToolSetHandler = AddToolBox(game, kToolPrice, icons);
  for (int tool = 0; tool < 3; ++tool) {
    game.ToolSetHandler->RegisterItemManually({game._tools[tool].Scrubvel, game._tools[tool].Brush}, tool);
  }
  AddOutro(root, level);
  return game;
}

}  // namespace MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts
