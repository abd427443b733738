/*
 * Assembles the playable scene: camera, touch surface, tap, water and one builder for each level.
 * The fixed parts are made once under the root, while a level's kitchen and dishes are made when
 * its builder runs. A single painter hangs under the tap and is shared by the dishes, each of
 * which adds its food to the painter's targets and gets a counter to measure what remains. Dirty
 * and clean places are computed per dish index, which ties this layout to the order the level
 * manager washes in.
 */
#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/crockery.h"
#include "art/props/props.h"
#include "art/sets/hero_framing.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "engine/core/time.h"
#include "engine/paint/painter.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/dish_washing/dish_washing_game.h"
#include "game/minigames/dish_washing/dish_washing_models.h"

namespace MiniGame::WashingDishes_Minigame::WashingDishes_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

constexpr Viewpoint kView{.target = {0, .55f, -.1f}, .yaw = 0, .pitch = 36, .range = 13};
constexpr Vec3 kTapAt{0, 0, kBasinHalfSize.z + .25f};
// Works out to z = 1.1 - .85 - .12 = .13, which puts the dish's centre .12 in front of the falling
// water.
constexpr Vec3 kWashAt{0, .8f, kTapAt.z + kSpoutMouth.z - .12f};
constexpr Vec3 kWashTilt{52, 0, 0};  // the face up toward the tap and the viewer
constexpr float kStackX = .95f;
constexpr float kStackZ = -1.55f;
constexpr Vec3 kFaceUp{90, 0, 0};
// 96 texels across a plate's width: its dirt is about ten times the 500 that may stay.
constexpr IVec2 kMaskTexels{96, 96};
constexpr float kScrubRadius = .62f;
constexpr float kScrubStrength = .4f;  // levels a second
constexpr float kSpinSpeed = 260;      // degrees a second

/// A glassy column of water from the spout that swells with the tap's opening.
class WaterColumn : public Component {
 public:
  Ref<WashingDishesFauncetBehaviour> _tap;

 private:
  // Reads the particle rate back as the tap's opening, so the column needs no tween of its own: 45
  // of 90 gives .5, and a closed tap gives zero width. The wobble multiplies x and divides z,
  // which keeps the cross-section's area steady while it shimmers. The default rate is a divisor
  // and must not be 0.
  void OnAfterFrame() override {
    const float share = _tap->_waterParticle->_rate / _tap->_defaultWaterRateOverTime;
    const float wobble = 1 + .06f * std::sin(static_cast<float>(Time::Now()) * 40);
    GetObject().SetLocalScale({share * wobble, 1, share / wobble});
  }
};

enum class Shape { Plate, Bowl };

struct DishPlan {
  Shape shape;
  Paint glaze;
  Paint band;
  CoatLook food;
  int seed;
};

struct LevelPlan {
  std::vector<DishPlan> dishes;
  Paint rack;
};

const CoatLook kTomato{.kind = CoatLook::Kind::Mud, .dark = Rgb(0x8A2412), .light = Rgb(0xE0602A), .grain = 1.4f};
const CoatLook kCurry{.kind = CoatLook::Kind::Mud, .dark = Rgb(0x9A5A10), .light = Rgb(0xE8B030), .grain = 1.4f};
const CoatLook kChocolate{.kind = CoatLook::Kind::Mud, .dark = Rgb(0x3E2214), .light = Rgb(0x8A5230), .grain = 1.4f};

const LevelPlan kLevels[] = {
    {{{Shape::Plate, paint::kMilk, paint::kAzure, kTomato, 1},
      {Shape::Plate, {0xFFE352, .85f, 0, .12f}, paint::kCandyfloss, kChocolate, 2},
      {Shape::Bowl, paint::kMilk, paint::kMint, kCurry, 3}},
     {0xFF7F1F, .7f}},
    {{{Shape::Bowl, {0x9BEEF5, .85f, 0, .1f}, paint::kGrape, kTomato, 4},
      {Shape::Plate, paint::kMilk, paint::kTangerine, kCurry, 5},
      {Shape::Plate, {0xC4A0FF, .85f, 0, .1f}, paint::kMilk, kChocolate, 6},
      {Shape::Bowl, paint::kMilk, paint::kAzure, kChocolate, 7}},
     {0x1FC9D6, .7f}},
};

float Radius(Shape shape) { return shape == Shape::Plate ? kPlateRadius : kBowlRadius; }

float Height(Shape shape) { return shape == Shape::Plate ? .19f : .47f; }

/// Where each dish lies in a stack on the counter's front, face up: the dirty stack's top is the first to wash, and
/// the clean stack's bottom the first washed.
std::vector<Vec3> Stack(const std::vector<DishPlan>& dishes, float side, bool isFirstOnTop) {
  std::vector<Vec3> places(dishes.size());
  float height = 0;
  for (size_t step = 0; step < dishes.size(); ++step) {
    const size_t index = isFirstOnTop ? dishes.size() - 1 - step : step;
    places[index] = {side * kStackX, height + .01f, kStackZ};
    height += Height(dishes[index].shape) * .55f;
  }
  return places;
}

void AddKitchen(Object& level, Paint rackWire) {
  Model sink = Sink();
  Model wall = Wall({{-5, -.3f}, {5, 5}}, kSplashbackZ, .9f);
  // Shifts the tap alone; the props added afterwards carry their own placements and must not move
  // with it.
  Model props = TapBody().Warp([](Vec3 p) { return p + kTapAt; });
  props.Add(DishRack(1.4f, rackWire), At(1.85f, 0, .3f) * TurnY(90));
  props.Add(CabinetFront(), At(0, 0, kCounterFrontZ));
  props.Add(SoapCorner(), At(-.9f, 0, 1.05f) * Size(.7f));
  props.Add(PottedPlant(paint::kCandyfloss), At(1.0f, 0, 1.05f) * Size(.7f));
  // The three models are baked together so that they darken one another, and before the moves
  // below empty them.
  BakeOcclusion({&sink, &wall, &props}, {{-4, -1, -2}, {4, 3, kSplashbackZ + .2f}});
  AddModel(level, "Sink", std::move(sink));
  AddBackdrop(level, "Splashback", std::move(wall), TilePattern(Rgb(0xFFFFFF), Rgb(0x8CE6DE), Rgb(0x9BEDE2)));
  AddModel(level, "Props", std::move(props));
}

DishBehaviour& AddDish(Object& level, const DishPlan& plan, Vec3 place, Painter& scrub) {
  Object& dish = level.AddChild("Dish", place);
  dish.SetLocalEulerAngles(kFaceUp);
  auto& behaviour = dish.Add<DishBehaviour>();
  behaviour._washingSpeed = kSpinSpeed;
  // The dish's models face -z, its axis.
  const Mat4 facing = TurnX(-90);
  const bool isPlate = plan.shape == Shape::Plate;
  AddModel(dish, "Glaze",
           SelfShaded(Painted(isPlate ? DinnerPlate(plan.glaze, plan.band) : SoupBowl(plan.glaze, plan.band),
                              paint::kBlank, facing)));

  // The food sits on a separate face over the glaze, so switching this child off uncovers the
  // finished dish.
  Object& dirty = dish.AddChild("Dirty");
  Model face = Painted(isPlate ? DinnerPlateFace() : SoupBowlFace(), plan.glaze, facing);
  auto& food = dirty.Add<Paintable>();
  food._look = plan.food;
  const float radius = Radius(plan.shape);
  food.MapPlanar(kMaskTexels, Vec2(2 * radius), .6f);
  food.Restrict([radius](Vec3 p) { return glm::length(Vec2(p)) < radius - .03f; });
  // Where the mottle reads .5 and no splash falls, the level is .66; smears move it either way and
  // splashes add to it. The offset seed keeps the two patterns from sharing one.
  food.Fill([seed = plan.seed](Vec3 p) {
    const float smear = Mottle(Vec2(p) * 2.4f, seed) - .5f;
    return .66f + smear * .5f + Splashes(Vec2(p) * 3.f, .35f, seed + 9) * .25f;
  });
  AddModel(dirty, "Face", std::move(face))._coats = {food};
  behaviour._dirtyPlane = dirty;
  scrub._targets.push_back(food);

  auto& counter = dish.Add<ChangeCounter>();
  counter._surfaces = {food};
  behaviour.ChangeCounter = counter;
  behaviour._cleanParticle = AddCleanShine(dish, {0, 0, -.3f}, radius);
  return behaviour;
}

WashingDishesLevelManager& BuildLevel(Object& level, const LevelPlan& plan, Painter& scrub) {
  auto& manager = level.Add<WashingDishesLevelManager>();
  AddKitchen(level, plan.rack);
  const std::vector<Vec3> dirty = Stack(plan.dishes, -1, true), clean = Stack(plan.dishes, 1, false);
  // Both lists grow in the same pass, so index i names a dish and its own clean place;
  // `PlaceCleanDish` depends on that.
  for (size_t i = 0; i < plan.dishes.size(); ++i) {
    manager._dishBehaviours.push_back(AddDish(level, plan.dishes[i], dirty[i], scrub));
    Object& place = level.AddChild("CleanPlace", clean[i]);
    // Successive places turn by 0, 25, 50 degrees and so on, and the dish takes on that turn as it
    // lands.
    place.SetLocalEulerAngles(kFaceUp + Vec3(0, 25.f * static_cast<float>(i), 0));
    manager._cleanDishTransforms.push_back(place);
  }
  return manager;
}

WashingDishesFauncetBehaviour& AddWater(Object& root) {
  auto& tap = root.AddChild("Water").Add<WashingDishesFauncetBehaviour>();
  Object& stream = tap.GetObject().AddChild("Stream", kTapAt + kSpoutMouth);
  // Points the stream's forward axis down. The up hint has to be something other than vertical,
  // since that would be parallel to the aim.
  stream.SetLocalRotation(LookRotation(-kUp, kForward));
  tap._waterParticle = AddJet(stream, ParticleSprite::Drop, 1, 4);
  tap._waterParticle->_colors = {Rgb(0xBFF3FF, .85f), Rgb(0xFFFFFF, .9f)};
  tap._waterParticle->_size = {.12f, .2f};
  // Emission stays on at rate 0, so opening the tap is just a change of rate.
  tap._waterParticle->_isEmissionOn = true;
  tap._waterParticle->_rate = 0;
  tap._defaultWaterRateOverTime = 90;
  // 1.7 - .8 - .1 = .8, so the column stops .1 above the dish's centre.
  const float fall = kSpoutMouth.y + kTapAt.y - kWashAt.y - .1f;
  Object& column = root.AddChild("Column", kTapAt + kSpoutMouth);
  const Material glassy{.blending = Blending::Transparent, .color = Rgb(0xDFF6FF).WithAlpha(.6f), .glow = .15f};
  AddModel(column, "Glass", Painted(TaperedTube({{0, 0, 0}, {0, -fall, 0}}, .06f, .045f, 12), paint::kGlass), glassy)
      ._castsShadow = false;
  column.Add<WaterColumn>()._tap = tap;
  for (const Vec3& offset : {Vec3(-.3f, .1f, -.2f), Vec3(.35f, 0, -.25f)}) {
    Particles& bubbles = AddBubbles(tap.GetObject().AddChild("Bubbles", kWashAt + offset), .5f);
    bubbles._isEmissionOn = true;
    bubbles._rate = 0;
    tap._bubbles.push_back(bubbles);
  }
  tap._defaultBubbleRateOverTime = 14;
  return tap;
}

}  // namespace

MiniGameManager& BuildDishWashingGame(Object& root) {
  auto& game = root.Add<WashingDishesMinigameManager>();
  game._customSun = AddSun(root, {0, .5f, 0}, 4.5f);
  game._inputManager = AddTouchSurface(game).Add<WashingDishesInputManager>();

  Object& pivot = root.AddChild("CameraPivot", kView.target);
  game._camera = AddCamera(pivot, kView);
  auto& framing = game._camera->GetObject().Add<HeroFraming>();
  framing._view = kView;
  // The camera hangs from a pivot already standing at the view's target, so the framing works in
  // the pivot's space: the target becomes 0 and the hero point (0, -.15, -.3).
  framing._view.target = Vec3(0);
  framing._hero = Vec3(0, .4f, -.4f) - kView.target;
  framing._heroRadius = 1.85f;

  Object& holder = root.AddChild("Placeholder", kWashAt);
  holder.SetLocalEulerAngles(kWashTilt);
  game._dishPlaceHolder = holder;
  // Starts inactive because the dish's press handler switches it on once the tap is open. It sits
  // off the spin axis, so turning the dish carries fresh dirt under a brush that stays still.
  Object& scrubber = holder.AddInactiveChild("UnderWater", {.3f, 0, -.15f});
  auto& scrub = scrubber.Add<Painter>();
  scrub._radius = kScrubRadius;
  scrub._strength = kScrubStrength;
  game._painterFaucet = scrubber;

  Object& lever = root.AddChild("Lever", kTapAt + Vec3(0, 1.22f, 0));
  AddModel(lever, "Handle", SelfShaded(TapLever()));
  game._faucetHolder = lever;
  game._fauncetBehaviour = AddWater(root);
  for (const LevelPlan& plan : kLevels) {
    // The builder is stored and runs later, when a level is instantiated. Holding `plan` by
    // reference works because `kLevels` has static storage; `scrub` must live as long as the
    // builders do.
    game._levelPrefabs.push_back(
        [&plan, &scrub](Object& level) -> WashingDishesLevelManager& { return BuildLevel(level, plan, scrub); });
  }
  return game;
}

}  // namespace MiniGame::WashingDishes_Minigame::WashingDishes_Scripts
