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

constexpr Viewpoint kView{.target = {0, .75f, .3f}, .yaw = 0, .pitch = 47, .range = 12.2f};
constexpr float kMatTop = .05f;
constexpr Vec3 kCameraDrift{0, .5f, -.6f};  ///< Where the camera glides in from.
constexpr Vec3 kRackOut{0, kDoorHeight + .05f, kCabinetFront - kRackHalfSize.z - .12f};
constexpr float kRackTravel = 1.7f;  ///< From pulled out to pushed in.
constexpr Color kGhostTint{.6f, .9f, 1, .6f};

enum class Dish { Plate, Mug, Bowl, Tumbler };

/// One item: what it is, where it goes in the rack, and where it waits on the floor.
struct Item {
  Dish dish;
  Paint glaze;
  Paint trim;
  Vec3 slot;       ///< In the rack.
  Vec3 slotTurn;   ///< Degrees.
  Vec3 waiting;    ///< On the floor.
  float waitTurn;  ///< Degrees about y.
  Vec3 grip;       ///< Half size of its collider.
};

constexpr Vec3 kUpsideDown{180, 0, 0};
constexpr Vec3 kStanding{-70, 0, 0};

const Item kItems[] = {
    {Dish::Plate,
     {0xFFF9F2, .9f, 0, .1f},
     paint::kAzure,
     {-.8f, .39f, .5f},
     kStanding,
     {-1.1f, kMatTop, -.75f},
     0,
     {.37f, .06f, .37f}},
    {Dish::Plate,
     {0xFFD84A, .9f, 0, .12f},
     paint::kMilk,
     {0, .39f, .5f},
     kStanding,
     {.45f, kMatTop, -1.65f},
     0,
     {.37f, .06f, .37f}},
    {Dish::Plate,
     {0xFF8FB1, .9f},
     paint::kMilk,
     {.8f, .39f, .5f},
     kStanding,
     {-.5f, kMatTop, -1.65f},
     0,
     {.37f, .06f, .37f}},
    {Dish::Mug,
     paint::kAzure,
     paint::kMilk,
     {-.92f, .35f, -.45f},
     kUpsideDown,
     {-.2f, kMatTop, -.8f},
     -30,
     {.2f, .18f, .2f}},
    {Dish::Bowl,
     paint::kMint,
     paint::kMilk,
     {-.28f, .25f, -.45f},
     {160, 0, 0},
     {1.05f, kMatTop, -.85f},
     0,
     {.29f, .11f, .29f}},
    {Dish::Tumbler,
     {0x9FE4FF, 1, .4f, .2f},
     paint::kMilk,
     {.32f, .33f, -.45f},
     kUpsideDown,
     {-1.28f, kMatTop, -1.62f},
     0,
     {.13f, .17f, .13f}},
    {Dish::Mug,
     paint::kTangerine,
     paint::kMilk,
     {.92f, .35f, -.45f},
     kUpsideDown,
     {.5f, kMatTop, -.75f},
     210,
     {.2f, .18f, .2f}},
};

Model DishModel(const Item& item) {
  switch (item.dish) {
    case Dish::Plate:
      return Plate(item.glaze, item.trim);
    case Dish::Mug:
      return Mug(item.glaze);
    case Dish::Bowl:
      return Bowl(item.glaze);
    case Dish::Tumbler:
      return Tumbler();
  }
  return {};
}

void AddKitchen(Object& root) {
  auto cabinetJob = Meanwhile(Cabinet);
  Model props;
  props.Add(PottedPlant(paint::kAzure), At(-2.6f, 1.94f, kCabinetFront + .9f) * Size(1.1f));
  props.Add(SoapBottle(paint::kCandyfloss), At(2.5f, 1.94f, kCabinetFront + .7f) * TurnY(-20) * Size(.9f));
  props.Add(Sponge(), At(2.05f, 1.94f, kCabinetFront + .55f) * TurnY(15) * Size(.55f));
  Model towel = Painted(Sheet({-1.75f, kMatTop, -2.15f}, {0, 0, 1.95f}, {3.5f, 0, 0}, {12, 8}), {0xFFFFFF, .1f});
  towel.ProjectUv(kRight * 2.6f, kForward * 2.6f);
  Model floor = Floor({{-6, -6}, {6, 5}}, 1.4f);
  Model wall = Wall({{-6, 0}, {6, 8}}, kCabinetFront + 2.05f, 1.2f);
  Model cabinet = cabinetJob.get();
  BakeOcclusion({&cabinet, &props, &towel, &floor}, {{-4, -.2f, -3}, {4, 3, 4.5f}});
  AddModel(root, "Cabinet", std::move(cabinet));
  AddModel(root, "Props", std::move(props));
  AddModel(root, "Towel", std::move(towel),
           {.shading = Shading::Fabric, .texture = GinghamPattern(kWhite, Rgb(0x8A55F0))})
      ._castsShadow = false;
  AddBackdrop(root, "Floor", std::move(floor), TilePattern(Rgb(0xE9F8FF), Rgb(0xAEDFF7), Rgb(0xC6ECFA)));
  AddBackdrop(root, "Wall", std::move(wall), TilePattern(Rgb(0xFFF1F6), Rgb(0xFFD9DF), Rgb(0xFFEBEA)))._receivesShadow =
      false;
}

ObjectToFit& AddItem(Object& rack, Object& waiting, const Item& item, int id, const MeshPtr& mesh) {
  Object& slot = rack.AddChild("Slot", item.slot).SetLocalEulerAngles(item.slotTurn);
  Object& object = rack.AddChild("Dish", item.slot).SetLocalEulerAngles(item.slotTurn);
  AddModel(object, "Look", mesh);
  object.Add<BoxCollider>(item.grip * 2.f)._center = {0, item.grip.y, 0};
  object.Add<DragObject>();
  auto& fit = object.Add<ObjectToFit>();
  fit.triggerId = id;
  fit.placedLocation = slot;
  fit.unplacedLocation = waiting.AddChild("Spot", item.waiting).SetLocalEulerAngles({0, item.waitTurn, 0});

  Object& ghost = slot.AddInactiveChild("Ghost");
  auto& look = AddModel(ghost, "Look", mesh, {.blending = Blending::Transparent, .color = kGhostTint, .glow = .45f});
  look._castsShadow = false;
  fit.ghost = ghost;

  // Tall, and reaching toward the viewer, so that a dish held over its ghost on the screen is over its slot.
  Object& catcher = rack.AddChild("SlotTrigger", item.slot + Vec3(0, .6f, -.4f)).SetLayer(kIgnoreRaycastLayer);
  auto& box = catcher.Add<BoxCollider>(Vec3(.5f, 2.4f, 1.3f));
  box._isTrigger = true;
  catcher.Add<ObjectPlaceTrigger>().triggerId = id;

  auto& pop = object.Add<Animator>();
  pop.AddTriggeredState("Place", Clip(.45f).Scale(object.Child(0), {{0, 1}, {.15f, 1.12f}, {.45f, 1, Ease::OutBack}}));
  fit._animator = pop;
  return fit;
}

/// The rack glides out as the camera settles; at the end the loaded rack bounces in a burst of suds and shine.
Animator& AddStartFinish(Object& root, Object& rack, Object& cameraPivot) {
  Object& shine = AddCleanShine(root, kRackOut + Vec3(0, .5f, -.9f), 1.8f);
  Object& confetti = AddConfetti(root.AddChild("Party", {0, 1.5f, 1}), 2.2f);
  Object& suds = root.AddInactiveChild("Suds", kRackOut + Vec3(0, .3f, 0));
  AddBubbles(suds, 1.4f)._isEmissionOn = true;
  const Vec3 in = kRackOut + Vec3(0, 0, kRackTravel);
  return root.Add<Animator>()
      .AddTriggeredState(
          "Enter", Clip(1.6f)
                       .Position(rack, {{0, in}, {.7f, kRackOut, Ease::OutBack}})
                       .Position(cameraPivot, {{0, kView.target + kCameraDrift}, {1.6f, kView.target, Ease::OutCubic}}))
      .AddTriggeredState(
          "Exit", Clip(1)
                      .Scale3(rack, {{0, Vec3(1)}, {.15f, {1.06f, .9f, 1.06f}}, {.6f, Vec3(1), Ease::OutElastic}})
                      .Active(suds, {{0, true}})
                      .Active(shine, {{.1f, true}})
                      .Active(confetti, {{.2f, true}}));
}

}  // namespace

MiniGameManager& BuildDishwasherGame(Object& root) {
  std::vector<MeshPtr> meshes;
  {
    std::vector<Model> models(std::size(kItems));
    ParallelFor(static_cast<int>(models.size()), [&](int first, int end) {
      for (int i = first; i < end; ++i) models[i] = DishModel(kItems[i]);
    });
    for (Model& model : models) meshes.push_back(MakeMesh(std::move(model)));
  }

  auto& game = root.Add<FitInTheDishwasherMiniGameManager>();
  game._customSun = AddSun(root, {0, .8f, .8f}, 4.5f);
  auto& controller = root.AddChild("Controller").Add<FitInTheDishwasherController>();
  game._controller = controller;
  controller._manager = game;
  Object& cameraPivot = root.AddChild("CameraPivot", kView.target);
  controller.miniGameCamera = AddCamera(cameraPivot, kView);

  AddKitchen(root);
  Object& door = root.AddChild("Door", {0, kDoorHeight, kCabinetFront});
  AddModel(door, "Panel", Door());
  Object& rack = root.AddChild("Rack", kRackOut);
  AddModel(rack, "Wires", Rack());
  Object& waiting = root.AddChild("Waiting");
  controller._placedObjectsParent = rack;
  controller._unplacedObjectsParent = waiting;
  for (int i = 0; i < std::ssize(kItems); ++i) {
    controller.objectToFits.push_back(AddItem(rack, waiting, kItems[i], i, meshes[i]));
  }
  controller._levels = {{{0, 3, 4}}, {{1, 2, 5, 6}}};  // no dish in both
  controller._startFinishAnimator = AddStartFinish(root, rack, cameraPivot);

  auto& tutorial = root.Add<EasyTutorialHandler>();
  tutorial._tutorialPhases.push_back({.RenderingCamera = controller.miniGameCamera,
                                      .HandActionType = TutorialManager::HandActionTypes::Drag,
                                      .FromObject = waiting.AddChild("HandFrom", {0, .2f, -1.2f}),
                                      .ToObject = rack.AddChild("HandTo", {-.6f, .3f, 0}),
                                      .LoopType = TutorialManager::LoopTypes::Normal,
                                      .Time = 1.2f});
  controller._easyTutorialHandler = tutorial;
  return game;
}

}  // namespace FitInTheDishwasher
