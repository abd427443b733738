/*
 * Builds the fridge game's scenes out of models, colliders and animators, with each theme in the
 * table giving one level and one set of food meshes serving them all. BuildFridgeGame makes the
 * meshes, sun and camera at once, but stores each level as a callback that runs BuildLevel when it
 * is called. BuildLevel sets up the doors, the bin and the two food parents before the food, since
 * each piece is hung under one of those parents. Finished objects and animators reach the game
 * behaviours through their public fields.
 */
#include <array>

#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sets/hero_framing.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "art/ui/skin.h"
#include "engine/core/jobs.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/minigames/fridge/fridge_game.h"
#include "game/minigames/fridge/fridge_models.h"

namespace MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts {

using namespace engine;
using namespace art;
using GameMechBehaviours::MiniGames::MiniGameManager;

namespace {

// From the open door's edge on the left to the bin on the right, and from the floor to the bread on top.
constexpr Vec3 kHeroCentre{-.3f, 2.4f, -.8f};
constexpr float kHeroHalfWidth = 2.6f;
// Around y = 2.4 this spans -.3 to 5.1, just over the bread, whose top is near 4.5 + .32 + .18 =
// 5.
constexpr float kHeroHalfHeight = 2.7f;
constexpr Viewpoint kView{.target = kHeroCentre, .yaw = -4, .pitch = 9, .range = 13};
constexpr float kFoodScale = 1.35f;
constexpr float kFoodDepth = .6f;  ///< Of the food on the shelves, inside the fridge.
// The depth comes from the food behaviour's own constant, so the bin moves along if that changes.
constexpr Vec3 kBinAt{1.62f, 0, RefrigatorFoodBehaviour::kPullOutZ};
constexpr Vec3 kFoodGrip{.78f, .75f, .6f};  ///< The size of a piece of food's collider.

/// One piece of food on a shelf.
struct Placed {
  Dish dish;
  int shelf;  ///< Into `kShelves`.
  float x;
  float turn;  ///< Degrees about y.
};

// Relies on the order of `Dish`: a new spoiled kind must be listed before BlackBanana, or it
// counts as fresh here.
bool IsSpoiled(Dish dish) { return dish <= Dish::BlackBanana; }

// Filled by position in the table below, so the order of the fields matters. `food` holds nine
// pieces; an entry left out would be zero-filled and come out as mouldy cheese in the middle of
// the lowest shelf.
struct Theme {
  Paint shell, liner, trim;
  Paint bin, binTrim;
  Color wallA, wallB, wallC;
  Color floorA, floorB;
  std::array<Placed, 9> food;
};

// The order here is the order of the levels. The level callbacks keep references into this table,
// so it must outlive them, as a namespace constant does.
const Theme kThemes[] = {
    {{0xF4FBFF, .8f, 0, .1f},
     {0xE6F7FF, .6f, 0, .12f},
     paint::kLagoon,
     paint::kAzure,
     paint::kMilk,
     Rgb(0x8CE6DE),
     Rgb(0x9BEDE2),
     Rgb(0xE8FFFA),
     Rgb(0xF7CE9C),
     Rgb(0xEEBB84),
     {{{Dish::Eggs, 0, -.62f, 0},
       {Dish::RottenApple, 0, .08f, 30},
       {Dish::MilkBottle, 0, .7f, 0},
       {Dish::Carrots, 1, -.66f, 0},
       {Dish::MouldyCheese, 1, .04f, -10},
       {Dish::Juice, 1, .7f, 0},
       {Dish::Cupcake, 2, -.68f, 0},
       {Dish::Broccoli, 2, .02f, 0},
       {Dish::SourMilk, 2, .68f, 20}}}},
    {{0xFF9CB8, .85f, 0, .06f},
     {0xFFF4F6, .6f, 0, .12f},
     paint::kMilk,
     paint::kGrape,
     paint::kSunny,
     Rgb(0xFFD9DF),
     Rgb(0xFFEBEA),
     Rgb(0xFFF4F6),
     Rgb(0xAEDFF7),
     Rgb(0xC6ECFA),
     {{{Dish::OldFish, 0, -.56f, 0},
       {Dish::Melon, 0, .14f, 0},
       {Dish::Apple, 0, .72f, 0},
       {Dish::MilkBottle, 1, -.72f, 0},
       {Dish::BlackBanana, 1, -.02f, 0},
       {Dish::Eggs, 1, .62f, 0},
       {Dish::RottenApple, 2, -.66f, -20},
       {Dish::Juice, 2, 0, 0},
       {Dish::MouldyCheese, 2, .64f, 15}}}},
};

using Meshes = std::array<MeshPtr, static_cast<size_t>(Dish::Cupcake) + 1>;

// Collects the loose furniture into one model, so that it shares a single occlusion bake and a
// single object.
void AddRoom(Object& level, const Theme& theme) {
  Model floor = Floor({{-7, -12}, {7, 4}}, 1.6f);                    // deep enough to reach a tall screen's bottom
  Model wall = Wall({{-7, 0}, {7, 12}}, kFridgeDepth + .15f, 1.1f);  // up past a tall screen's top
  Model props;
  // A worktop to the left, with a plant, and a magnet-covered look to the room.
  props.Add(RoundBox({1.1f, .06f, .8f}, .04f), paint::kWood, At(-2.9f, 2.1f, .9f));
  props.Add(RoundBox({1.05f, 1, .75f}, .05f), theme.trim, At(-2.9f, 1.02f, .9f));
  props.Add(PottedPlant(paint::kTangerine), At(-2.8f, 2.16f, .8f) * Size(1.2f));
  // The wall clock is layered toward the viewer, who is on the -z side: face at 1.7, rim at 1.68
  // and hands at 1.62, all before the wall at 1.75.
  props.Add(Puck(.5f, .04f, .02f, 28), paint::kMilk, At(2.5f, 3.6f, kFridgeDepth + .1f) * TurnX(-90));
  props.Add(Torus(.5f, .06f, 32, 8), paint::kCandyfloss, At(2.5f, 3.6f, kFridgeDepth + .08f) * TurnX(90));
  // The inner offset applies before the turn, so the hand swings about the clock's middle and not
  // its own: it reaches .5 one way and .1 the other.
  props.Add(RoundBox({.035f, .3f, .01f}, .01f), paint::kInk,
            At(2.5f, 3.6f, kFridgeDepth + .02f) * TurnZ(25) * At(0, .2f, 0));
  props.Add(RoundBox({.035f, .2f, .01f}, .01f), paint::kInk,
            At(2.5f, 3.6f, kFridgeDepth + .02f) * TurnZ(-100) * At(0, .14f, 0));
  // On top of the fridge: a basket of bread and a cereal box.
  props.Add(Lathe({{0, 0}, {.42f, 0}, {.5f, .28f}, {.47f, .3f}, {.4f, .04f}, {0, .04f}}, .02f, 28), paint::kWood,
            At(-.5f, kFridgeTop, .7f));
  props.Add(Blobs({{{-.62f, kFridgeTop + .3f, .7f}, .2f}, {{-.38f, kFridgeTop + .32f, .68f}, .18f}}, .06f, .03f, 900),
            {0xE9A85F, .3f, 0, .08f});
  props.Add(RoundBox({.28f, .42f, .12f}, .03f), paint::kSunny, At(.55f, kFridgeTop + .42f, .8f) * TurnY(-12));
  // The cereal box's front lies near z = .8 - .12 = .68, so the label at .67 with the same turn
  // lies flat against it.
  props.Add(RoundBox({.2f, .16f, .01f}, .02f), paint::kCherry, At(.53f, kFridgeTop + .5f, .67f) * TurnY(-12));
  Model rug = Painted(Puck(1.4f, .012f, .01f, 40), {0xFFFFFF, .1f}, At(.9f, .012f, -1.6f) * Size(1, 1, .6f));
  // Projected after the squash to .6, with one scale on both axes, so the checks stay square on
  // the oval rug.
  rug.ProjectUv(kRight * 1.2f, kForward * 1.2f);
  // Must come before the models are moved into the level below. The rug is left out of the bake,
  // so it neither gives nor takes baked shade.
  BakeOcclusion({&floor, &props}, {{-5, -.2f, -3}, {5, 5.5f, 3}});
  AddModel(level, "Props", std::move(props));
  AddModel(level, "Rug", std::move(rug), {.shading = Shading::Fabric, .texture = GinghamPattern(kWhite, theme.wallA)})
      ._castsShadow = false;
  AddBackdrop(level, "Floor", std::move(floor), PlankPattern(theme.floorA));
  AddBackdrop(level, "Wall", std::move(wall), TilePattern(theme.wallC, theme.wallA, theme.wallB))._receivesShadow =
      false;
}

/// The door's object turns on its hinge; at rest it stands open, and the finish swings it shut.
Object& AddDoor(Object& level, std::string name, float foot, float height, const Theme& theme, int seed) {
  Object& hinge = level.AddChild(std::move(name), {-kFridgeHalfWidth, foot, 0});
  // The open angle sits on the leaf while the hinge rests at 0. The finish clip can then start at
  // 0 and turn the hinge to -112, and 112 - 112 = 0 leaves the door shut.
  Object& leaf = hinge.AddChild("Leaf").SetLocalEulerAngles({0, kDoorOpenDegrees, 0});
  AddModel(leaf, "Look", FridgeDoor(height, theme.shell, theme.liner, theme.trim, seed));
  return hinge;
}

RefrigatorFoodBehaviour& AddFood(Object& parent, const Placed& placed, const Meshes& meshes) {
  const bool isSpoiled = IsSpoiled(placed.dish);
  Object& item = parent.AddChild("Food", {placed.x, kShelves[placed.shelf], kFoodDepth});
  // Turn and scale go on the look alone, so the collider, the smell and the ring keep the item's
  // upright, unscaled frame.
  AddModel(item, "Look", meshes[static_cast<size_t>(placed.dish)])
      .GetObject()
      .SetLocalEulerAngles({0, placed.turn, 0})
      .SetLocalScale(kFoodScale);
  // Raised by half its height, the box starts at the shelf and ends .75 above it, as the food's
  // origin is at its foot.
  item.Add<BoxCollider>(kFoodGrip)._center = {0, kFoodGrip.y / 2, 0};
  auto& food = item.Add<RefrigatorFoodBehaviour>();
  food.FoodType = isSpoiled ? FoodType::Trash : FoodType::Healthy;
  food.IsInteractable = true;
  food._returnSpeed = .22f;
  food._placeSpeed = .28f;
  // Fresh food gets no smell and no ring, so `_circleAnimatorObject` and `_circleAnimator` keep
  // their defaults on it.
  if (!isSpoiled) return food;

  Particles& stink = AddDust(item, .9f, Color(.5f, .85f, .1f, .9f));
  stink.GetObject().SetLocalPosition({0, .6f, -.2f});
  stink._rate = 6;
  stink._speed = {.05f, .15f};
  stink._acceleration = {0, .5f, 0};
  stink._lifetime = {1, 1.6f};

  // Starts switched off, and stands .35 nearer the viewer than the food so that the food does not
  // cover it.
  Object& ring = item.AddInactiveChild("Ring", {0, .3f, -.35f});
  AddModel(ring, "Look", HintRing(.5f))._castsShadow = false;
  food._circleAnimatorObject = ring;
  // The pulse scales the ring's first child, so the look has to be added before this. It swells to
  // 1.15 at .35 s and is back at 1 by .7 s, which lets the loop repeat without a jump.
  food._circleAnimator =
      ring.Add<Animator>()
          .AddStartState("Still", Clip())
          .AddState("Feedback", Clip(.7f).Loop().Scale(ring.Child(0),
                                                       {{0, 1}, {.35f, 1.15f, Ease::OutQuad}, {.7f, 1, Ease::InQuad}}))
          .OnBool("Feedback", true, "", "Feedback")
          .OnBool("Feedback", false, "Feedback", "Still");
  return food;
}

RefrigatorTrashBehaviour& AddBin(Object& level, const Theme& theme) {
  // The bin's own frame is the food's, so that its points can be written into the food's place.
  Object& bin = level.AddChild("Bin");
  auto& trash = bin.Add<RefrigatorTrashBehaviour>();
  Object& can = bin.AddChild("Can", kBinAt);
  AddModel(can, "Look", BinCan(theme.bin, theme.binTrim));
  // Its origin is on the back edge of the rim, so a turn about x swings the lid up from there.
  Object& lid = can.AddChild("Lid", {0, kBinHeight, kBinRadius});
  AddModel(lid, "Look", BinLid(theme.bin, theme.binTrim));
  // This point hangs .6 above the rim, and the target below lies .25 above the floor inside the
  // can, so a path through both enters from above.
  trash.StablePath1 = bin.AddChild("Path", {kBinAt.x, kBinHeight + .6f, kBinAt.z});
  trash.Target = bin.AddChild("Target", kBinAt + Vec3(0, .25f, 0));
  // The trigger is centred .35 above the rim and 1.1 tall, so it spans y = .95 to 2.05: food
  // counts as over the bin before it touches the can.
  auto& box = bin.Add<BoxCollider>(Vec3(1.25f, 1.1f, 1.6f));
  box._isTrigger = true;
  box._center = kBinAt + Vec3(0, kBinHeight + .35f, 0);
  // Keeps raycasts from stopping at the large trigger box in front of whatever lies behind it.
  bin.SetLayer(kIgnoreRaycastLayer);

  Object& label = can.AddChild("Count", {0, kBinHeight * .55f, -kBinRadius - .03f});
  AddModel(label, "Plate", Painted(RoundBox({.36f, .19f, .02f}, .08f), paint::kMilk))._castsShadow = false;
  // The plate is .02 thick to each side, so .03 puts the digits just before its face.
  Object& text = label.AddChild("Text", {0, 0, -.03f});
  auto& count = text.Add<ui::WorldText>();
  count._style = {.size = .3f, .color = Rgb(0x27307E)};
  trash._text = count;
  Object& puff = can.AddInactiveChild("Puff", {0, kBinHeight + .2f, 0});
  AddTwinkles(puff, .6f);
  // The lid is up by .08 s, stays until .4 and falls shut by .55, while the can squashes at .4 and
  // the count swells at .42. Only the can's first child, its look, is squashed, so lid and label
  // keep their shape. The puff is switched off at 0 and on at .3, so it starts afresh on each
  // trigger.
  trash._animator = can.Add<Animator>().AddTriggeredState(
      "OpenDoor",
      Clip(.55f)
          .Rotation(
              lid,
              {{0, Vec3(0)}, {.08f, {-75, 0, 0}, Ease::OutQuad}, {.4f, {-75, 0, 0}}, {.55f, Vec3(0), Ease::OutBounce}})
          .Scale3(can.Child(0),
                  {{0, Vec3(1)}, {.3f, Vec3(1)}, {.4f, {1.06f, .92f, 1.06f}}, {.55f, Vec3(1), Ease::OutBack}})
          .Scale(label, {{0, 1}, {.3f, 1}, {.42f, 1.25f, Ease::OutQuad}, {.55f, 1}})
          .Active(puff, {{0, false}, {.3f, true}}));
  return trash;
}

RefrigatorBehaviour& BuildLevel(Object& level, const Theme& theme, const Meshes& meshes) {
  auto& fridge = level.Add<RefrigatorBehaviour>();
  AddRoom(level, theme);
  AddModel(level, "Body", FridgeBody(theme.shell, theme.liner, theme.trim));
  // The lower door ends at .14 + 3 = 3.14 and the upper one runs from 3.18 to 4.46, which leaves a
  // slit of .04 between them.
  fridge._lowerDoor = AddDoor(level, "LowerDoor", .14f, 3.0f, theme, 2);
  fridge._upperDoor = AddDoor(level, "UpperDoor", 3.18f, 1.28f, theme, 5);
  fridge._plane = level.AddChild("DragPlane").SetLocalEulerAngles({-90, 0, 0});  // up toward the viewer
  fridge._trash = AddBin(level, theme);
  fridge._trashFoodParent = level.AddChild("SpoiledFood");
  fridge._healthyFoodParent = level.AddChild("FreshFood");
  // The two parents must exist by now. They split the food by the same test that sets its
  // `FoodType`, so the two agree.
  for (const Placed& placed : theme.food) {
    AddFood(IsSpoiled(placed.dish) ? *fridge._trashFoodParent : *fridge._healthyFoodParent, placed, meshes);
  }

  Object& shine = AddCleanShine(level, {0, 2.3f, -.8f}, 2.2f);
  Object& confetti = AddConfetti(level.AddChild("Party", {0, 3.2f, -1}), 2.6f);
  Clip finish(.9f);
  // Both doors turn on their hinges in the same .45 s, and `OutBack` carries them slightly past
  // shut before they settle.
  for (const Ref<Object>& door : {fridge._lowerDoor, fridge._upperDoor}) {
    finish.Rotation(*door, {{0, Vec3(0)}, {.45f, {0, -kDoorOpenDegrees, 0}, Ease::OutBack}});
  }
  // The shine comes on at .4 s, just before the doors settle, and the confetti as they do.
  finish.Active(shine, {{.4f, true}}).Active(confetti, {{.45f, true}});
  fridge._animator = level.Add<Animator>().AddTriggeredState("Finish", std::move(finish));
  return fridge;
}

}  // namespace

MiniGameManager& BuildFridgeGame(Object& root) {
  // Shared ownership keeps the meshes alive for as long as a level callback holds them, after this
  // function has returned.
  auto meshes = std::make_shared<Meshes>();
  {
    std::vector<Model> models(meshes->size());
    // Shaping the dishes is the slow part, so it is spread over threads. Each index writes only
    // its own slot of a vector sized beforehand, so no lock is needed; the meshes are then made
    // one by one on the calling thread.
    ParallelFor(static_cast<int>(models.size()), [&](int first, int end) {
      for (int i = first; i < end; ++i) models[i] = DishModel(static_cast<Dish>(i));
    });
    for (size_t i = 0; i < models.size(); ++i) (*meshes)[i] = MakeMesh(std::move(models[i]));
  }
  auto& game = root.Add<RefrigatorMinigameManager>();
  game._customSun = AddSun(root, kHeroCentre, 5.5f);
  auto& framing = AddFramedCamera(root, kView, kHeroCentre, kHeroHalfWidth);
  game._camera = framing.GetObject().Get<Camera>();
  framing._heroHalfHeight = kHeroHalfHeight;
  framing._clearBottom = kBannerHeight + 50;  // the game has no tool tray
  framing._heightInBand = .5f;
  framing._widthShare = .95f;
  for (const Theme& theme : kThemes) {
    // The theme is held by reference into the constant table, but the mesh pointer by value, since
    // the local one ends with this function.
    game._levelPrefabs.push_back(
        [&theme, meshes ](Object & level) -> auto& { return BuildLevel(level, theme, *meshes); });
  }
  return game;
}

}  // namespace MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts
