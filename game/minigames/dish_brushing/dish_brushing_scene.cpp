/*
 * Assembles the game's object tree and wires its components together. The brush meshes are built
 * once and shared by the tool box icons and the levels; the levels themselves are stored as
 * functions, which run when the manager instantiates one. Building a level makes the kitchen, then
 * the dish with its coats of dirt, then the brush that works on them. One list of coats ties it
 * together: the shell wears it, the painter scrubs it, the counter measures it and the dish
 * switches it off.
 */
#include <array>

#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/coat_fit.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"
#include "art/ui/tool_icon.h"
#include "engine/core/jobs.h"
#include "engine/core/screen.h"
#include "engine/paint/painter.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/dish_brushing/dish_brushing_game.h"
#include "game/minigames/dish_brushing/dish_brushing_models.h"
#include "game/minigames/shared/tool_feel.h"

namespace MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;
namespace RewardedObject = GameMechBehaviours::RewardedObject;

namespace {

constexpr int kToolPrice = 300;
/// Dirt at the start, so that the brush's bias leaves about a tenth of it.
constexpr float kCoatedAtStart = 650000;
// The plate's foot reaches .08 below its well, so at this height the dish rests on the basin's
// floor at y = 0.
constexpr float kWell = .08f;  ///< Height of the dish's well above the basin's floor.
constexpr Viewpoint kView{.target = {0, .2f, -.15f}, .yaw = 0, .pitch = 60, .range = 10.6f};

/// The view drawn back on screens narrower than 9:16, so the sink keeps its width.
Viewpoint FittedView() {
  Viewpoint view = kView;
  // An aspect of .45 gives .5625 / .45 = 1.25: the range grows from 10.6 to 13.25 and the target
  // moves 1.5 back in z. Screens of 9:16 or wider get 1 and the plain view.
  const float drawnBack = std::max(1.f, 9.f / 16 / (Screen::Width() / Screen::Height()));
  view.range *= drawnBack;
  view.target.z += (drawnBack - 1) * 6;  // the taller frame's spare room goes above the sink, not below
  return view;
}

/// What one level's dish and its mess look like.
struct Theme {
  // Plate and Platter share this signature, so a theme can name its dish and BuildLevel can call
  // it without knowing which it is.
  Model (*dish)(Paint, Paint);
  Paint body;
  Paint rim;
  // Tied to the dish's model: the plate's edge is at 1.43, and the platter's bead circle at 1.57
  // by 1.29. A dish that changes size needs new values here.
  Vec2 half;  ///< Of the dirty area.
  CoatLook smear;
  CoatLook bits;
  Color worktop;
  int seed;
};

const std::vector<Theme>& Themes() {
  // Built at the first call and kept until the program ends. The background job in BuildLevel
  // holds a reference into this list, so it must not become a local or be changed later.
  static const std::vector<Theme> themes{
      {Plate,
       {0xFFF9F2, .9f, 0, .1f},
       {0x1F9BFF, .9f},
       {1.38f, 1.38f},
       {.kind = CoatLook::Kind::Mud, .dark = Rgb(0xB8321A), .light = Rgb(0xF0642A), .opacity = 1, .grain = .8f},
       {.kind = CoatLook::Kind::Gel, .dark = Rgb(0xFFC21F), .light = Rgb(0xFFE27A), .opacity = .95f},
       Rgb(0x8CE6DE),
       2},
      {Platter,
       {0xB583FF, .85f, 0, .06f},
       {0xFFCE1F, .9f, 0, .12f},
       {1.55f, 1.28f},
       {.kind = CoatLook::Kind::Mud, .dark = Rgb(0x4A2414), .light = Rgb(0x8A4A22), .opacity = 1, .grain = .8f},
       {.kind = CoatLook::Kind::Stain, .dark = Rgb(0x3FA52E), .light = Rgb(0x7BE03A), .opacity = .95f},
       Rgb(0xFFD9DF),
       6},
  };
  return themes;
}

/// The dish's outline in its own xz plane, a little inside its rim.
bool IsOnDish(Vec2 p, Vec2 half) { return glm::length(p / half) < .97f; }

std::vector<Ref<Paintable>> AddDirt(Object& dish, const Theme& theme) {
  Object& surface = dish.AddChild("Dirt");
  // The quarter turn lays the surface's xy plane flat on the dish, so the masks below read x and y
  // of their point as a place on the dish.
  surface.SetLocalEulerAngles({90, 0, 0});
  const Vec2 half = theme.half;
  // Read from tables a few texels apart: the masks hold hundreds of thousands of texels, and the dirt's detail is
  // coarse.
  const int seed = theme.seed;
  // The tables are held by shared pointers that the masks copy, so they live as long as a mask
  // does and are not duplicated with it.
  const auto mottle =
      std::make_shared<Tabulated>([seed](Vec2 at) { return Mottle(at * 1.4f, seed); }, Area{-half, half}, .012f);
  const auto splashes = std::make_shared<Tabulated>([seed](Vec2 at) { return Splashes(at * 3.2f, .45f, seed + 1); },
                                                    Area{-half, half}, .008f);
  return AddFittedCoats(surface, half, .25f,
                        {{"Smear", theme.smear,
                          [half, mottle](Vec3 p) {
                            if (!IsOnDish(Vec2(p), half)) return 0.f;
                            const float edge = 1 - glm::length(Vec2(p) / half);
                            // The edge term thins the smear near the rim. With a mottle of .5 the
                            // middle gets .7 + .2 - .1 = .8, while a point at 95% of the way out
                            // gets .7 + .1 - .1 = .7.
                            return .7f + ((*mottle)(Vec2(p)) - .5f) * 1.1f + std::min(edge * 2, .2f) - .1f;
                          }},
                         {"Bits", theme.bits,
                          [half, splashes](Vec3 p) {
                            if (!IsOnDish(Vec2(p), half)) return 0.f;
                            return (*splashes)(Vec2(p)) * 1.2f;
                          }}},
                        kCoatedAtStart);
}

// Index 0 has its own props, and any other index gets the second set. The y of .65 used throughout
// is the top of the worktop in Sink.
void AddKitchen(Object& level, const Theme& theme, int index) {
  Model sink = Sink({theme.worktop, .5f});
  Model props;
  if (index == 0) {
    props.Add(SoapBottle(paint::kLagoon), At(-2.6f, .65f, 1.1f) * Size(1.1f));
    props.Add(Sponge(), At(2.5f, .65f, 1.4f) * TurnY(20) * Size(.8f));
  } else {
    props.Add(SoapBottle(paint::kCandyfloss), At(2.6f, .65f, 1.2f) * TurnY(-20) * Size(1.1f));
    props.Add(RubberDuck(), At(-2.5f, .65f, 1.3f) * TurnY(30) * Size(.8f));
  }
  // In front of the sink a towel, and behind it what was washed already: a counter that a kitchen uses.
  props.Add(TeaTowel({0xFFF9F2, .2f, 0, .1f}, {theme.rim.color, .2f}), At(-.8f, .65f, -2.45f) * TurnY(-8));
  props.Add(CleanStack(theme.body, theme.rim), At(1.45f, .65f, 2.45f));
  props.Add(UtensilJar(paint::kSunny), At(-1.5f, .65f, 2.5f));
  props.Add(PottedPlant(paint::kTangerine), At(.1f, .65f, 3.5f) * Size(.8f));
  // The props join the sink before the bake, so that they shade each other and the worktop. The
  // bake has to come before AddModel, which takes the model away.
  sink.Add(props);
  BakeOcclusion({&sink}, {{-6, -.2f, -6}, {6, 2.5f, 4}});
  MeshRenderer& kitchen = AddModel(level, "Sink", std::move(sink));
  kitchen._castsShadow = true;
  Model floor = Floor({{-7, -8}, {7, 8}}, 1.4f, -.3f);
  AddBackdrop(level, "Floor", std::move(floor),
              TilePattern(Rgb(0xFFFFFF), theme.worktop, Lerp(theme.worktop, Rgb(0xFFFFFF), .3f)));
}

/// The dish hops and spins when it is clean, and calls the game at the end.
void AddCleanAnimation(DishBehaviour& dish, Object& shine) {
  // The clip's position keys start and end at 0, the rest place of the "Look" child. Moving the
  // child leaves the dish's own position to the tweens that carry it.
  Object& body = dish.GetObject().FindChild("Look") ? *dish.GetObject().FindChild("Look") : dish.GetObject();
  const float seconds = 1.2f;
  dish._animator = dish.GetObject().Add<Animator>().AddTriggeredState(
      std::string(DishBehaviour::Clean), Clip(seconds)
                                             .Position(body, {{0, Vec3(0)},
                                                              {.3f, {0, .5f, 0}, Ease::OutQuad},
                                                              {.6f, Vec3(0), Ease::InQuad},
                                                              {.75f, {0, .08f, 0}},
                                                              {.9f, Vec3(0), Ease::InQuad}})
                                             .Rotation(body, {{0, Vec3(0)}, {.6f, {0, 360, 0}, Ease::OutCubic}})
                                             .Active(shine, {{.45f, true}})
                                             .Event(seconds, [&dish] { dish.OnFinish(); }));
}

/// A little sponge that polishes round the rim once the dish is back.
Object& AddDetailCleaner(Object& level, Vec3 middle, float radius) {
  // The sponge hangs `radius` out from a pivot at the dish's middle, so turning the pivot carries
  // it round the rim. It stays inactive until OnWashedDish switches it on.
  Object& pivot = level.AddInactiveChild("DetailCleaner", middle);
  Object& sponge = pivot.AddChild("Sponge", {radius, .2f, 0});
  AddModel(sponge, "Body", MakeMesh(Sponge({0xFFCE1F, .3f})))._castsShadow = true;
  sponge.SetLocalScale(.45f);
  auto& glints = AddTwinkles(sponge.AddChild("Glints", {0, .3f, 0}), .4f);
  glints._isEmissionOn = true;
  pivot.Add<Animator>().AddStartState("Polish", Clip(1.2f).Rotation(pivot, {{0, Vec3(0)}, {1.2f, {0, -360, 0}}}));
  return pivot;
}

BrushController& AddBrush(Object& level, const std::array<MeshPtr, 3>& skins, const std::vector<Ref<Paintable>>& coats,
                          const Theme& theme, const Viewpoint& view, RewardedObject::ToolSetHandler& tools) {
  Object& root = level.AddChild("Brush", {.75f, kWell + .02f, -.75f});
  auto& brush = root.Add<BrushController>();
  // The height of the view at the target's distance, divided by the screen's height, gives world
  // units per screen unit. A field of view of 60 degrees at range 10.6 would show about 12.2
  // units. The view has to match the camera's, or the brush's pace no longer fits the finger.
  const float worldPerScreenUnit = 2 * view.range * std::tan(glm::radians(view.fieldOfView / 2)) / Screen::Height();
  brush._smooth = 20;
  brush._stepSize = worldPerScreenUnit * 2.2f;
  // The painter's radius of .38 is larger than this margin of .3, so the brush still scrubs the
  // edge of the dirt from its limits: on the plate 1.08 + .38 = 1.46, past 1.38.
  const Vec2 reach = theme.half - .3f;
  brush.MinX = -reach.x, brush.MaxX = reach.x;
  brush.MinZ = -reach.y, brush.MaxZ = reach.y;
  brush.FinishGamePosition = {2.5f, kWell + .6f, -1.2f};

  Object& model = root.AddChild("Look");
  // The meshes, the looks and the tool box entries share one index. The tool box belongs to the
  // game and serves every level, so assigning the pieces replaces those of the level before.
  for (int skin = 0; skin < RewardedObject::kToolCount; ++skin) {
    Object& look = model.AddChild("Skin");
    AddModel(look, "Body", skins[static_cast<size_t>(skin)])._castsShadow = true;
    look.SetActive(skin == 0);
    tools._rewardedObjects[static_cast<size_t>(skin)].ObjectPieces = {look};
  }
  // Inactive until the first press, when the controller's Activate turns it on. As a child of the
  // root it follows the brush.
  brush._paintObject = root.AddInactiveChild("Scrub");
  auto& painter = brush._paintObject->Add<Painter>();
  painter._targets = coats;
  painter._radius = .38f;
  painter._strength = 8;  // a few strokes over each spot

  // This object doubles as the pressed state: IsPressed asks whether it is active. The emitters
  // under it are left emitting, so that showing or hiding it controls them all.
  brush._brushingEffect = root.AddInactiveChild("Lather", {0, .3f, 0});
  auto& suds = AddBubbles(*brush._brushingEffect, .8f);
  suds._isEmissionOn = true;
  suds._rate *= 2;
  auto& foam = AddStream(*brush._brushingEffect, "Foam", ParticleSprite::Puff, 40);
  foam._isEmissionOn = true;
  foam._shape = {.kind = EmitterShape::Kind::Sphere, .radius = .4f};
  foam._speed = {.05f, .2f};
  foam._size = {.12f, .26f};
  foam._lifetime = {.6f, 1.2f};
  auto& splash = AddSplash(*brush._brushingEffect, .3f);
  splash._isEmissionOn = true;
  splash._rate *= .5f;

  auto& feel = root.Add<ToolFeel>();
  // ToolFeel gets the "Look" child and not the root, whose position the drags and the limits work
  // on.
  feel._model = model;
  feel._lift = .08f;
  feel._isPressed = [&brush] { return brush.IsPressed(); };
  return brush;
}

BrushingDishesLevelManager& BuildLevel(Object& level, int index, const std::array<MeshPtr, 3>& skins,
                                       RewardedObject::ToolSetHandler& tools) {
  const Theme& theme = Themes()[static_cast<size_t>(index)];
  // The dish is made beside the kitchen.
  auto bodyJob = Meanwhile([&theme] {
    Model body = theme.dish(theme.body, theme.rim);
    BakeOcclusion({&body}, {{-2, -.3f, -2}, {2, .5f, 2}}, .3f);
    return body;
  });
  auto& manager = level.Add<BrushingDishesLevelManager>();
  AddKitchen(level, theme, index);
  manager.dishTransform = level.AddChild("WashingPlace", {0, kWell, 0});

  // The dish drops in from above the sink.
  Object& dishRoot = level.AddChild("Dish", {0, kWell + 4, -1});
  auto& dish = dishRoot.Add<DishBehaviour>();
  dish._levelManager = manager;
  dish._targetTransform = level.AddChild("RinsePlace", {0, kWell + 1.6f, 2.2f});
  manager._dishBehaviour = dish;
  Object& look = dishRoot.AddChild("Look");
  MeshRenderer& shell = AddModel(look, "Body", bodyJob.get());
  shell._castsShadow = true;
  // The coats must exist before the counter and the brush are set up, since both are given this
  // list.
  dish._paintables = AddDirt(look, theme);
  shell._coats = dish._paintables;

  auto& counter = level.Add<ChangeCounter>();
  counter._surfaces = dish._paintables;
  auto& brush = AddBrush(level, skins, dish._paintables, theme, FittedView(), tools);
  // `Color` is another name for the mover's `_counter`, so this sets the counter that the drags
  // read.
  brush.Color = counter;
  brush._dishBehaviour = dish;
  manager._brushController = brush;

  Object& shine = AddCleanShine(level, {0, kWell + .4f, 0}, 1.4f);
  // The confetti is made active in itself, so it needs no key of its own in the clip: it shows
  // along with the shine, its parent.
  AddConfetti(shine, 1.4f).SetActive(true);
  // Has to follow the creation of "Look", which it searches for by name, and it also sets the
  // animator that the dish triggers later.
  AddCleanAnimation(dish, shine);
  manager._bubbles = level.AddInactiveChild("Bubbles", {0, kWell + .1f, 0});
  auto& bubbles = AddBubbles(*manager._bubbles, 1.3f);
  bubbles._isEmissionOn = true;
  manager._detailCleaner = AddDetailCleaner(level, {0, kWell, 0}, theme.half.x * .85f);
  return manager;
}

ui::SpritePtr DishBrushingIcon(MeshPtr mesh) { return ToolIcon(std::move(mesh), TurnX(-30) * TurnY(30)); }

}  // namespace

ui::SpritePtr DishBrushingToolIcon(int tool) { return DishBrushingIcon(MakeMesh(DishBrush(tool))); }

MiniGameManager& BuildDishBrushingGame(Object& root) {
  std::array<MeshPtr, 3> skins;
  // Each index writes its own slot of the array, so the workers need no lock.
  ParallelFor(static_cast<int>(skins.size()), [&](int first, int end) {
    for (int skin = first; skin < end; ++skin) skins[static_cast<size_t>(skin)] = MakeMesh(DishBrush(skin));
  });
  const auto icon = [&](int skin) { return DishBrushingIcon(skins[static_cast<size_t>(skin)]); };

  auto& game = root.Add<BrushingDishesMinigameManager>();
  game._customSun = AddSun(root, {0, 0, 0}, 4.5f, {-.45f, .95f, -.5f});
  // This has to be set before the loop below, whose functions copy the reference to it.
  game._toolSetHandler = AddToolBox(game, kToolPrice, {icon(0), icon(1), icon(2)});
  game._inputManager = AddTouchSurface(game).Add<BrushingDishesInputManager>();
  game._camera = AddCamera(root, FittedView());
  for (int level = 0; level < std::ssize(Themes()); ++level) {
    game._levelPrefabs.push_back(
        [level, skins, tools = game._toolSetHandler](Object& root) -> BrushingDishesLevelManager& {
          return BuildLevel(root, level, skins, *tools);
        });
  }
  return game;
}

}  // namespace MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts
