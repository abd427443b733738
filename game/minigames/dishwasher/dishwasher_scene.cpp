/*
 * Builds the dishwasher scene: the kitchen, the door, the rack, the dishes with their slots and
 * waiting spots, and the clips played on entering, placing and finishing. Models are made in
 * parallel jobs first, then `BuildDishwasherGame` attaches them to objects and wires those into
 * the manager and its controller. `kItems` drives everything made per dish: an entry's index is
 * also its trigger id, its place in `objectToFits` and its number in the level lists. The rack is
 * shared by several animators, whose clips key its position absolutely around `kRackOut`. Dishes
 * must exist before the finish clip is made, because that clip holds their dirt objects.
 */
#include <array>

#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "engine/core/jobs.h"
#include "engine/physics/collider.h"
#include "game/minigames/dishwasher/dishwasher_game.h"
#include "game/minigames/dishwasher/dishwasher_models.h"

namespace FitInTheDishwasher {

using namespace engine;
using namespace art;
using GameMechBehaviours::MiniGames::MiniGameManager;
using GameMechBehaviours::Tutorial::EasyTutorialHandler;
using Managers::TutorialManager;

namespace {

constexpr Viewpoint kView{.target = {0, .7f, .9f}, .yaw = 0, .pitch = 44, .range = 9.8f};
// Shared by the mat's position and the waiting heights in `kItems`, so that the dishes rest on the
// mat's top.
constexpr float kMatTop = .05f;
constexpr Vec3 kCameraDrift{0, .5f, -.6f};   ///< Where the camera glides in from.
constexpr Vec3 kFinishPush{0, -.15f, .35f};  ///< Along the view, toward the loaded rack; the rack stays whole.
// Pulled out over the door, its back still in the tub, so that the soap drawer near the handle shows.
constexpr Vec3 kRackOut{0, kDoorHeight + .06f, kCabinetFront - .4f};
constexpr float kRackTravel = 1.1f;  ///< From pulled out to pushed in.
constexpr Color kGhostTint{.6f, .9f, 1, .6f};

enum class Dish { Plate, Mug, Bowl, Tumbler };

/// One item: what it is, where it goes in the rack, and where it waits on the floor.
struct Item {
  Dish dish;
  Paint glaze;
  Paint trim;
  // The dish's foot, not its middle, goes here. An upturned mug is .36 tall (twice its grip's
  // .18), so from a slot at y = .37 it reaches down to .01, just over the rack's floor.
  Vec3 slot;       ///< In the rack.
  Vec3 slotTurn;   ///< Degrees.
  // These need to be clear of each other only within one level. The bowl at x = 1 and the second
  // mug at x = 1.2 share z = -.4 and would overlap, but they belong to different levels.
  Vec3 waiting;    ///< On the floor.
  float waitTurn;  ///< Degrees about y.
  Vec3 grip;       ///< Half size of its collider.
  int seed;        ///< Where its smears fall.
};

constexpr Vec3 kUpsideDown{180, 0, 0};
// Leans a plate 20 degrees short of fully on edge.
constexpr Vec3 kStanding{-70, 0, 0};

constexpr Vec3 kPlateGrip{.4f, .06f, .4f};
constexpr Vec3 kMugGrip{.2f, .18f, .2f};

// The order matters: `_levels` names dishes by their index here, so inserting or moving an entry
// means renumbering those lists.
const Item kItems[] = {
    {Dish::Plate,
     {0xFFF9F2, .9f, 0, .1f},
     paint::kAzure,
     {-.82f, .41f, .5f},
     kStanding,
     {-1.05f, kMatTop, -.35f},
     0,
     kPlateGrip,
     3},
    {Dish::Plate,
     {0xFFD84A, .9f, 0, .12f},
     paint::kMilk,
     {0, .41f, .5f},
     kStanding,
     {.5f, kMatTop, -.8f},
     0,
     kPlateGrip,
     7},
    {Dish::Plate,
     {0xFF8FB1, .9f},
     paint::kMilk,
     {.82f, .41f, .5f},
     kStanding,
     {-.45f, kMatTop, -.8f},
     0,
     kPlateGrip,
     11},
    {Dish::Mug,
     paint::kAzure,
     paint::kMilk,
     {-.92f, .37f, -.45f},
     kUpsideDown,
     {-.05f, kMatTop, -.4f},
     -30,
     kMugGrip,
     2},
    {Dish::Bowl,
     paint::kMint,
     paint::kMilk,
     {-.28f, .27f, -.45f},
     {160, 0, 0},
     {1.f, kMatTop, -.4f},
     0,
     {.31f, .11f, .31f},
     5},
    {Dish::Tumbler,
     {0x9FE4FF, 1, .4f, .2f},
     paint::kMilk,
     {.32f, .35f, -.45f},
     kUpsideDown,
     {-1.25f, kMatTop, -.75f},
     0,
     {.13f, .17f, .13f},
     1},
    {Dish::Mug,
     paint::kTangerine,
     paint::kMilk,
     {.92f, .37f, -.45f},
     kUpsideDown,
     {1.2f, kMatTop, -.4f},
     210,
     kMugGrip,
     9},
};

// A new kind of dish needs its own case; without one it falls through to the empty model at the
// end.
Crockery DishModel(const Item& item) {
  switch (item.dish) {
    case Dish::Plate:
      return Plate(item.glaze, item.trim, item.seed);
    case Dish::Mug:
      return Mug(item.glaze, item.seed);
    case Dish::Bowl:
      return Bowl(item.glaze, item.trim, item.seed);
    case Dish::Tumbler:
      return Tumbler();
  }
  return {};
}

constexpr Vec2 kMatHalfSize{1.65f, .55f};
constexpr Vec3 kMatCenter{0, kMatTop, -.6f};

/// Each level's own mat for the dishes to wait on, and its own towel over the door's handle.
struct LookModels {
  Model mat;
  Model towel;
};

// Makes only geometry and touches no scene object, so it can run as a job; `AddLevelLooks`
// attaches the result later. Each model is made about its own origin and then shifted into place.
// The towel's bar lands at x = .75 for the first level and, moved by -1.5, at x = -.75 for the
// second.
std::array<LookModels, 2> MakeLevelLooks() {
  const Paint mats[] = {{0x8A55F0, .35f}, {0x1FB9D6, .35f}};
  const Vec3 handle(.75f, kDoorHeight - .09f, kCabinetFront - kDoorLength - .1f);
  std::array<LookModels, 2> looks;
  for (int i = 0; i < 2; ++i) {
    Model mat = DryingMat(kMatHalfSize, mats[i]);
    mat.Warp([](Vec3 p) { return p + kMatCenter; });
    Model towel = TeaTowel(.32f, .34f);
    towel.Warp([&](Vec3 p) { return p + handle + Vec3(i == 0 ? 0 : -1.5f, 0, 0); });
    looks[i] = {SelfShaded(std::move(mat)), SelfShaded(std::move(towel))};
  }
  return looks;
}

std::vector<Ref<Object>> AddLevelLooks(Object& root, std::array<LookModels, 2> models) {
  const Color checks[] = {Rgb(0x1F9BFF), Rgb(0xFF7F1F)};
  std::vector<Ref<Object>> looks;
  for (int i = 0; i < 2; ++i) {
    Object& look = root.AddChild(i == 0 ? "LookA" : "LookB");
    AddModel(look, "Mat", std::move(models[i].mat))._castsShadow = false;
    AddModel(look, "Towel", std::move(models[i].towel),
             {.shading = Shading::Fabric, .texture = GinghamPattern(kWhite, checks[i])});
    looks.push_back(look);
  }
  return looks;
}

/// The room around the machine, baked together.
struct KitchenModels {
  Model cabinet, cupboards, sink, worktop, floor, wall;
};

// Runs as a job and starts three more, building the other models itself meanwhile. All three
// results must be in before the bake, which needs the surfaces together to shade one another. The
// wall is left out of the bake, and `AddKitchen` keeps cast shadows off it too.
KitchenModels MakeKitchen() {
  auto cabinetJob = Meanwhile(Cabinet);
  auto sinkJob = Meanwhile(Sink);
  auto worktopJob = Meanwhile(Worktop);
  KitchenModels kitchen{.cupboards = Cupboards(),
                        .floor = Floor({{-6, -6}, {6, 5}}, 1.1f),
                        .wall = Wall({{-6, 0}, {6, 8}}, kCabinetFront + 2.3f, 1.1f)};
  kitchen.cabinet = cabinetJob.get();
  kitchen.sink = sinkJob.get();
  kitchen.worktop = worktopJob.get();
  BakeOcclusion({&kitchen.cabinet, &kitchen.cupboards, &kitchen.sink, &kitchen.worktop, &kitchen.floor},
                {{-4.5f, -.2f, -2}, {4.5f, 3, 4.5f}});
  return kitchen;
}

void AddKitchen(Object& root, KitchenModels kitchen) {
  AddModel(root, "Cabinet", std::move(kitchen.cabinet));
  AddModel(root, "Cupboards", std::move(kitchen.cupboards));
  AddModel(root, "Sink", std::move(kitchen.sink))._castsShadow = false;  // its shadow falls where no screen reaches
  AddModel(root, "Worktop", std::move(kitchen.worktop), {.texture = PlankPattern(Rgb(0xF9DDB4))});
  AddBackdrop(root, "Floor", std::move(kitchen.floor), TilePattern(Rgb(0xFFFFFF), Rgb(0xFFD9DF), Rgb(0xFFEBEA)));
  AddBackdrop(root, "Wall", std::move(kitchen.wall), TilePattern(Rgb(0xF4FFFD), Rgb(0x8CE6DE), Rgb(0x9BEDE2)))
      ._receivesShadow = false;
}

// The body is kept as a handle because `AddItem` uses it twice, for the dish and for its ghost;
// the ghost gets no dirt.
struct DishMeshes {
  MeshPtr body;
  MeshPtr dirt;
};

// Makes the dish in its slot's pose and gives `ObjectToFit` both ends of its journey: the slot
// under `rack` and a spot under `waiting`. The trigger and the landing effects hang from the rack
// rather than the slot, so that their offsets keep the rack's axes even where the slot is turned
// upside down.
ObjectToFit& AddItem(Object& rack, Object& waiting, const Item& item, int id, const DishMeshes& meshes) {
  const MeshPtr& mesh = meshes.body;
  Object& slot = rack.AddChild("Slot", item.slot).SetLocalEulerAngles(item.slotTurn);
  Object& object = rack.AddChild("Dish", item.slot).SetLocalEulerAngles(item.slotTurn);
  // Smears and dregs lie flat on the glaze, where a shadow of theirs would fall on themselves.
  AddModel(AddModel(object, "Look", mesh).GetObject(), "Dirt", meshes.dirt)._castsShadow = false;
  // The grip is a half size, and the dish's origin is at its foot. A plate's box is thus .8 by .12
  // by .8, raised by .06 to sit around it.
  object.Add<BoxCollider>(item.grip * 2.f)._center = {0, item.grip.y, 0};
  object.Add<DragObject>();
  auto& fit = object.Add<ObjectToFit>();
  // Must equal the id given to this slot's `ObjectPlaceTrigger` below; the two are matched by
  // number.
  fit.triggerId = id;
  fit.placedLocation = slot;
  fit.unplacedLocation = waiting.AddChild("Spot", item.waiting).SetLocalEulerAngles({0, item.waitTurn, 0});

  Object& ghost = slot.AddInactiveChild("Ghost");
  auto& look = AddModel(ghost, "Look", mesh, {.blending = Blending::Transparent, .color = kGhostTint, .glow = .45f});
  look._castsShadow = false;
  fit.ghost = ghost;

  // Tall, and reaching toward the viewer, so that a dish held over its ghost on the screen is over its slot.
  Object& catcher = rack.AddChild("SlotTrigger", item.slot + Vec3(0, .6f, -.4f)).SetLayer(kIgnoreRaycastLayer);
  // Slots in a row are at least .6 apart, so boxes .5 wide leave a gap between neighbours. The two
  // rows do overlap in depth: the plates' boxes span z from -.55 to .75 and the others from -1.5
  // to -.2.
  auto& box = catcher.Add<BoxCollider>(Vec3(.5f, 2.4f, 1.3f));
  box._isTrigger = true;
  catcher.Add<ObjectPlaceTrigger>().triggerId = id;

  // Landing: the dish pops, stars fly from its slot, and the rack dips under it.
  Object& snap = rack.AddInactiveChild("Snap", item.slot + Vec3(0, .2f, -.2f));
  Particles& stars = AddBurst(snap, "Stars", ParticleSprite::Star, 14);
  stars._colors = {Rgb(0xFFE352), kWhite, Rgb(0x9BF03C)};
  stars._size = {.14f, .26f};
  stars._speed = {1.6f, 2.8f};
  stars._lifetime = {.45f, .8f};
  Particles& sparkles = AddBurst(snap, "Sparkles", ParticleSprite::Sparkle, 6);
  sparkles._size = {.2f, .35f};
  sparkles._speed = {.3f, .8f};
  sparkles._lifetime = {.3f, .5f};
  Particles& ring = AddBurst(snap, "Ring", ParticleSprite::Ring, 1);
  ring._speed = 0;
  ring._size = 1.3f;
  ring._lifetime = .4f;
  auto& pop = object.Add<Animator>();
  // The scale goes to the "Look" child, so the collider keeps its size during the pop. The rack's
  // keys are absolute and begin and end at `kRackOut`, so the rack has to be resting there when
  // this plays or it will jump. Switching the effects off at 0 and on at .02 gives them a fresh
  // start on each landing.
  pop.AddTriggeredState(
      "Place", Clip(.45f)
                   .Scale(object.Child(0), {{0, 1}, {.12f, 1.14f}, {.45f, 1, Ease::OutBack}})
                   .Position(rack, {{0, kRackOut}, {.1f, kRackOut - Vec3(0, .05f, 0)}, {.45f, kRackOut, Ease::OutBack}})
                   .Active(snap, {{0, false}, {.02f, true}}));
  fit._animator = pop;
  return fit;
}

/// The rack glides out as the camera settles; at the end the loaded rack bounces in a burst of suds and shine, and the
/// dishes come out of it clean.
Animator& AddStartFinish(Object& root, Object& rack, Object& cameraPivot, const std::vector<Object*>& dirt) {
  Object& shine = AddCleanShine(root, kRackOut + Vec3(0, .5f, -.9f), 1.8f);
  Object& confetti = AddConfetti(root.AddChild("Party", {0, 2, 1.4f}), 2.2f);
  Object& suds = root.AddInactiveChild("Suds", kRackOut + Vec3(0, .3f, 0));
  AddBubbles(suds, 1.4f)._isEmissionOn = true;
  // From z = 1.7 pulled out to z = 2.8 inside the machine.
  const Vec3 in = kRackOut + Vec3(0, 0, kRackTravel);
  Clip exit = Clip(1)
                  .Scale3(rack, {{0, Vec3(1)}, {.15f, {1.06f, .9f, 1.06f}}, {.6f, Vec3(1), Ease::OutElastic}})
                  .Position(cameraPivot, {{0, kView.target}, {.9f, kView.target + kFinishPush, Ease::OutCubic}})
                  .Active(suds, {{0, true}})
                  .Active(shine, {{.1f, true}})
                  .Active(confetti, {{.2f, true}});
  // Goes over the dishes of both levels. At .3 seconds the suds, shine and confetti are already
  // switched on, and the rack is still bouncing.
  for (Object* smear : dirt) exit.Active(*smear, {{.3f, false}});
  // The rack is out after .7 seconds while the camera glides on until 1.6. Ending exactly at
  // `kRackOut` lets the "Place" clips take over without a jump.
  return root.Add<Animator>()
      .AddTriggeredState(
          "Enter", Clip(1.6f)
                       .Position(rack, {{0, in}, {.7f, kRackOut, Ease::OutBack}})
                       .Position(cameraPivot, {{0, kView.target + kCameraDrift}, {1.6f, kView.target, Ease::OutCubic}}))
      .AddTriggeredState("Exit", std::move(exit));
}

}  // namespace

MiniGameManager& BuildDishwasherGame(Object& root) {
  // Every model is begun at once, each beside the others, and the scene takes them as it comes to them.
  auto kitchenJob = Meanwhile(MakeKitchen);
  auto rackJob = Meanwhile(Rack);
  auto doorJob = Meanwhile(Door);
  auto looksJob = Meanwhile(MakeLevelLooks);
  std::vector<DishMeshes> meshes;
  {
    // Sized up front so that each worker writes only its own elements and no lock is needed. The
    // meshes are then made in order on this thread, which keeps `meshes[i]` in step with
    // `kItems[i]`.
    std::vector<Crockery> models(std::size(kItems));
    ParallelFor(static_cast<int>(models.size()), [&](int first, int end) {
      for (int i = first; i < end; ++i) models[i] = DishModel(kItems[i]);
    });
    for (Crockery& model : models) meshes.push_back({MakeMesh(std::move(model.body)), MakeMesh(std::move(model.dirt))});
  }

  auto& game = root.Add<FitInTheDishwasherMiniGameManager>();
  game._customSun = AddSun(root, {0, .8f, 1.f}, 4.5f);
  auto& controller = root.AddChild("Controller").Add<FitInTheDishwasherController>();
  game._controller = controller;
  controller._manager = game;
  // The camera hangs from this pivot, so the clips move the view by moving the pivot. Their keys
  // are built on `kView.target` as well, so the pivot has to stay a direct child of an unmoved
  // root.
  Object& cameraPivot = root.AddChild("CameraPivot", kView.target);
  controller.miniGameCamera = AddCamera(cameraPivot, kView);

  AddKitchen(root, kitchenJob.get());
  game._levelLooks = AddLevelLooks(root, looksJob.get());
  Object& door = root.AddChild("Door", {0, kDoorHeight, kCabinetFront});
  AddModel(door, "Panel", doorJob.get());
  Object& rack = root.AddChild("Rack", kRackOut);
  AddModel(rack, "Wires", rackJob.get());
  Object& waiting = root.AddChild("Waiting");
  // Under the rack, placed dishes follow its dips, its bounce and its slide.
  controller._placedObjectsParent = rack;
  controller._unplacedObjectsParent = waiting;
  for (int i = 0; i < std::ssize(kItems); ++i) {
    controller.objectToFits.push_back(AddItem(rack, waiting, kItems[i], i, meshes[i]));
  }
  // Indices into `objectToFits`, filled in the order of `kItems`: a plate, a mug and the bowl
  // first, then two plates, the tumbler and the other mug.
  controller._levels = {{{0, 3, 4}}, {{1, 2, 5, 6}}};  // no dish in both
  std::vector<Object*> dirt;
  // Relies on the order in `AddItem`: "Look" is the dish's first child and "Dirt" is the first
  // child of "Look". A child added ahead of either would be switched off in its place.
  for (const auto& item : controller.objectToFits) dirt.push_back(&item->GetObject().Child(0).Child(0));
  controller._startFinishAnimator = AddStartFinish(root, rack, cameraPivot, dirt);

  auto& tutorial = root.Add<EasyTutorialHandler>();
  // The hand's goal is a child of the rack, so it moves along with it; with the rack out it lies
  // at (-.6, .81, 1.7) in the root's space.
  tutorial._tutorialPhases.push_back({.RenderingCamera = controller.miniGameCamera,
                                      .HandActionType = TutorialManager::HandActionTypes::Drag,
                                      .FromObject = waiting.AddChild("HandFrom", {0, .2f, -.55f}),
                                      .ToObject = rack.AddChild("HandTo", {-.6f, .3f, 0}),
                                      .LoopType = TutorialManager::LoopTypes::Normal,
                                      .Time = 1.2f});
  controller._easyTutorialHandler = tutorial;
  return game;
}

}  // namespace FitInTheDishwasher
