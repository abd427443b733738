/*
 * Assembles the playable level: lights, two touch surfaces, the dusty table with its room, the
 * puffs, both tools, and the counter that ends the game. The dust coat is made first because the
 * table top, the vacuum's painter and the counter all refer to it. Only the collector and its
 * touch surface are active at the start; the manager swaps in the vacuum once the puffs are in.
 * The vacuum then wears the coat down until the counter's threshold is met, which finishes the
 * game and starts the confetti.
 */
#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/palette.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/paint/counters.h"
#include "engine/paint/painter.h"
#include "engine/physics/collider.h"
#include "game/core/mini_game_scene.h"
#include "game/core/utilities/paint_counter.h"
#include "game/minigames/cheese_puff/cheese_puff_game.h"
#include "game/minigames/cheese_puff/cheese_puff_models.h"

namespace MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

constexpr Viewpoint kView{.target = {0, kTableTop, .05f}, .yaw = 0, .pitch = 56, .range = 9.4f};
// Puffs lie .04 above the table top, so a mouth at .05 passes through them at nearly their own
// height.
constexpr float kMouthHeight = kTableTop + .05f;
constexpr float kStep = .0052f;  ///< About as far as the finger goes, at the table.
/// Where puffs and dust lie on the table top, in x and z.
constexpr Area kSpread{{-1.05f, -.7f}, {1.05f, .7f}};
constexpr float kDustLeftToFinish = .1f;
constexpr int kPuffCount = 26;

/// Lumps of cheesy dust, on the table top.
Paintable& AddCheeseDust(Object& root) {
  // Turned a quarter about x so that the flat coat lies on the table. In the two functions below,
  // p.y therefore runs along the table's depth, not upward.
  Object& dust = root.AddChild("CheeseDust", {0, kTableTop + .004f, 0}).SetLocalEulerAngles({90, 0, 0});
  auto& coat = dust.Add<Paintable>();
  coat._look = {.kind = CoatLook::Kind::Dust, .dark = Rgb(0xF08A1C), .light = Rgb(0xFFC04A), .grain = 1.4f};
  coat.MapPlanar({256, 256}, {2.6f, 2.6f}, .3f);
  coat.Restrict([](Vec3 p) { return std::abs(p.x) < 1.25f && std::abs(p.y) < .88f; });
  // Patchy thickness, from .35 up to a cap of .8, so no spot inside the edge is bare. A patch
  // value of .5 gives .75, and from about .56 on the cap holds. The edge factor is 1 up to .95
  // across and .62 deep, and falls to 0 at 1.2 and .86, just inside the limits set by Restrict.
  coat.Fill([](Vec3 p) {
    const float patches = Mottle(Vec2(p) * 1.6f, 5);
    const float edge = SmoothStep(1.2f, .95f, std::abs(p.x)) * SmoothStep(.86f, .62f, std::abs(p.y));
    return std::min(.35f + patches * .8f, .8f) * edge;
  });
  return coat;
}

/// A living room: planks, a rug, a sofa's edge behind, the table and its spill.
void AddRoom(Object& root, Paintable& dust) {
  Model top = TableTop();
  Model table = TableFrame();
  Model props;
  // Tipped over at the table's back, whole in the frame of a slim screen.
  props.Add(SnackBag(), At(-.72f, kTableTop + .1f, .62f) * TurnY(-12) * Size(.85f));
  props.Add(Bowl({0x1FC9D6, .9f}), At(1.0f, kTableTop, .58f));
  // These four are only decoration in the bowl: they are part of the props mesh and are not added
  // to the game's puff list, so they do not count toward the total. The last one, k = 3, lies .29
  // above the table and is turned by 120 degrees.
  for (int k = 0; k < 4; ++k) {
    props.Add(CheesePuff(k), At(.95f + .06f * static_cast<float>(k % 2), kTableTop + .2f + .03f * k, .55f + .05f * k) *
                                 TurnY(40.f * static_cast<float>(k)));
  }
  props.Add(Sofa(), At(0, 0, 1.75f));
  // In front of the spill, where no puff lands: the remote and the game pad, and a pouf on the rug.
  props.Add(Remotes(), At(-.1f, kTableTop, -.84f) * TurnY(-78));
  const Mat4 pouf = At(-1.1f, 0, -2.5f) * Size(.75f);
  props.Add(Lathe({{0, 0}, {.55f, .02f}, {.6f, .3f}, {.5f, .55f}, {0, .58f}}, .1f, 28), {0xFFCB33, .12f}, pouf);
  props.Add(Torus(.42f, .05f, 28, 6), {0xFF7F1F, .2f}, pouf * At(0, .56f, 0));
  Model rug = Painted(Puck(2.6f, .02f, .015f, 40), {0xFFD9DF, .1f}).Warp([](Vec3 p) { return p * Vec3(1, 1, .75f); });
  Model floor = Floor({{-5, -6}, {5, 3.5f}}, 2.4f);
  Model wall = Wall({{-6, 0}, {6, 6}}, 3.4f, 1.5f);
  // All six models are baked together so that they can shade one another. This has to come before
  // the moves below, which hand the models over.
  BakeOcclusion({&top, &table, &props, &rug, &floor, &wall}, {{-3.5f, -.2f, -3}, {3.5f, 2.5f, 3.4f}});
  AddModel(root, "TableTop", std::move(top))._coats = {dust};
  AddModel(root, "Table", std::move(table));
  AddModel(root, "Props", std::move(props));
  AddModel(root, "Rug", std::move(rug), {.shading = Shading::Fabric})._castsShadow = false;
  AddBackdrop(root, "Floor", std::move(floor), PlankPattern());
  AddBackdrop(root, "Wall", std::move(wall), StripePattern(Rgb(0xFFF1D6), Rgb(0xFFE3B8)))._receivesShadow = false;
}

void AddPuffs(CheesePuffMinigameManager& game, Object& root) {
  // A fixed seed, so the spill is laid out the same way each time.
  Rng rng(29);
  Object& puffs = root.AddChild("Puffs");
  std::vector<MeshPtr> looks;
  // Three meshes are built once and shared by all the puffs, instead of one mesh for each.
  for (int i = 0; i < 3; ++i) looks.push_back(MakeMesh(CheesePuff(i)));
  std::vector<Vec2> spots;
  // Draws random spots and keeps those at least .24 from every spot kept so far. The limit of 2000
  // tries guarantees an end even if the area fills up. Fewer puffs would then be placed, and the
  // game would still work, because its total is the length of the list filled below.
  for (int tries = 0; tries < 2000 && std::ssize(spots) < kPuffCount; ++tries) {
    const Vec2 p{rng.Range(kSpread.min.x, kSpread.max.x), rng.Range(kSpread.min.y, kSpread.max.y)};
    if (std::ranges::none_of(spots, [&](Vec2 q) { return glm::distance(p, q) < .24f; })) spots.push_back(p);
  }
  for (const Vec2& p : spots) {
    // A spot's second coordinate is the table's depth, so p.y goes into z here.
    Object& puff = puffs.AddChild("Puff", {p.x, kTableTop + .04f, p.y})
                       .SetLocalEulerAngles({rng.Range(-10, 10), rng.Range(0, 360), rng.Range(-10, 10)})
                       .SetLocalScale(1.3f);
    puff.SetLayer(SuctionCollector::kLoosePieceLayer);
    AddModel(puff, "Look", looks[static_cast<size_t>(rng.Int(0, 3))]);
    puff.Add<SphereCollider>(.1f);
    game._cheesePuffs.push_back(puff);
  }
}

/// Answers every press: the held collector shivers and draws air into its mouth; the held vacuum rattles and
/// lifts a puff of orange dust.
class ToolHum : public Component {
 public:
  // Set by the scene.
  Ref<Object> _look;
  // Called on each frame without a check, so it has to be set, like the look and the air, before
  // the first frame runs.
  std::function<bool()> _isHeld;
  Ref<Particles> _air;

 private:
  void OnAfterFrame() override {
    const bool isHeld = _isHeld();
    _air->_isEmissionOn = isHeld;
    // Moves at 6 per second, so the shiver takes a sixth of a second to build up fully or to die
    // away, rather than snapping on and off.
    _shiver = MoveTowards(_shiver, isHeld ? 1.f : 0.f, Time::Delta() * 6);
    const auto t = static_cast<float>(Time::Now());
    // Two sines of unrelated speeds make the rattle irregular. Their sizes add up to at most 2.7
    // degrees, used in full about z and in part about x and y.
    const float shake = _shiver * (1.8f * std::sin(t * 67) + .9f * std::sin(t * 41));
    // This replaces the look's whole rotation each frame, so a lasting turn belongs on a parent or
    // a child. Scale is left alone, which lets the open and close clips play at the same time.
    _look->SetLocalEulerAngles({shake * .7f, shake * .4f, shake});
  }

  float _shiver = 0;
};

/// Pops a tool in on "Open" and away on "Close".
Animator& AddOpenClose(Object& controller, Object& look, float size) {
  // The state names have to match the triggers the controllers send. Both looks are created at
  // scale 0, so a tool stays unseen until its first "Open", and "Close" starts from the same size
  // that "Open" ends on.
  return controller.Add<Animator>()
      .AddTriggeredState("Open", Clip(.35f).Scale(look, {{0, 0}, {.35f, size, Ease::OutBack}}))
      .AddTriggeredState("Close", Clip(.3f).Scale(look, {{0, size}, {.3f, 0, Ease::InBack}}));
}

/// The collector: a clear bin on a yellow body, and a nozzle that swallows what it touches.
void AddCollector(CheesePuffMinigameManager& game, Object& root, CheesePuffCollectorInputManager& input) {
  Object& controllerObject = root.AddChild("CollectorController");
  Object& mouth = root.AddChild("Collector", {.5f, kMouthHeight, -.4f});
  // Three nested objects keep the movements apart: the mouth is moved over the table, the body is
  // turned, and the look is scaled and shaken. None of them overwrites another's transform.
  Object& body = mouth.AddChild("HandheldCleaner");
  Object& look = body.AddChild("Look").SetLocalScale(0);
  // The controller looks up the Animator on its own object when it is created, so the Animator is
  // added first.
  AddOpenClose(controllerObject, look, 1);
  auto& controller = controllerObject.Add<CheesePuffCollectorController>();
  controller._inputManager = input;
  controller._targetPosWithoutLerp = root.AddChild("CollectorTarget");
  controller.CharacterModel = mouth;
  controller.HandheldCleaner = body;
  controller._stepSize = kStep;
  controller._xMin = kSpread.min.x, controller._xMax = kSpread.max.x;
  controller._yMin = kSpread.min.y, controller._yMax = kSpread.max.y;
  AddModel(look, "Body", MakeMesh(Collector()))._receivesShadow = false;
  MeshRenderer& light = AddModel(look, "Switch", MakeMesh(Painted(Sphere(.05f, 12), {0xFFFFFF, .9f, 0, .5f})));
  light.GetObject().SetLocalPosition({0, 1.12f, .62f});
  controller._meshRenderer = light;

  mouth.Add<SphereCollider>(.2f)._isTrigger = true;
  auto& nozzle = mouth.Add<CheesePuffCollector>();
  nozzle.MagnetPointStart = mouth.AddChild("MagnetPointStart");
  // Sits in the middle of the clear bin. As a child of the look it follows the tool's turn, shake
  // and scale.
  nozzle.MagnetPointEnd = look.AddChild("MagnetPointEnd", {0, .72f, .42f});
  controller._cheesePuffCollector = nozzle;
  auto& hum = look.AddChild("Hum").Add<ToolHum>();
  hum._look = look;
  hum._air = AddSuction(mouth.AddChild("Air").SetLocalEulerAngles({-90, 0, 0}), .4f);
  // The nozzle's collider being enabled stands for the collector being held, so the shiver and the
  // air follow the suction itself.
  hum._isHeld = [&nozzle] { return nozzle.Collider->IsEnabled(); };
  game._collectorCleanerObjects = {input, controller, nozzle};
}

/// The vacuum, inactive until the puffs are in: its head lifts the dust it passes over.
void AddVacuum(CheesePuffMinigameManager& game, Object& root, CheeseVacuumInputManager& input, Paintable& dust) {
  // The tool hangs under the controller object, so the manager brings out the whole vacuum by
  // activating this one object.
  Object& controllerObject = root.AddInactiveChild("VacuumController");
  Object& head = controllerObject.AddChild("Vacuum", {0, kTableTop + .01f, -.3f});
  Object& look = head.AddChild("Look").SetLocalScale(0);
  AddOpenClose(controllerObject, look, .8f);
  auto& controller = controllerObject.Add<CheeseVacuumController>();
  controller._inputManager = input;
  controller._targetPosWithoutLerp = root.AddChild("VacuumTarget");
  controller.CharacterModel = head;
  controller._stepSize = kStep;
  // The dust spreads wider than the puffs, out to about 1.2 by .86, so the head may go .1 further
  // each way, to 1.15 by .8. With the painter's radius of .22 it can then clear the outer edge.
  controller._xMin = kSpread.min.x - .1f, controller._xMax = kSpread.max.x + .1f;
  controller._yMin = kSpread.min.y - .1f, controller._yMax = kSpread.max.y + .1f;
  AddModel(look, "Body", MakeMesh(StickVacuum()))._receivesShadow = false;
  // Kept apart from the head so that the vacuum can appear without lifting dust; the controller
  // activates it on the first press.
  controller._paintObject = head.AddInactiveChild("Painter");
  auto& painter = controller._paintObject->Add<Painter>();
  painter._targets = {dust};
  painter._radius = .22f;
  painter._reach = {.26f, 0, 0};
  auto& hum = look.AddChild("Hum").Add<ToolHum>();
  hum._look = look;
  hum._air = AddDust(head.AddChild("Puff", {0, .1f, 0}), .4f, Rgb(0xFFB03A));
  hum._isHeld = [&controller] { return controller.IsHeld(); };
  game._vacuumCleanerObjects = {input, controller};
}

}  // namespace

MiniGameManager& BuildCheesePuffGame(Object& root) {
  auto& game = root.Add<CheesePuffMinigameManager>();
  game._customSun = AddSun(root, {0, kTableTop, 0}, 4.5f);
  game._customSkyBox = WarmSky();
  auto& collectorInput = AddTouchSurface(game).Add<CheesePuffCollectorInputManager>();
  auto& vacuumInput = AddTouchSurface(game).Add<CheeseVacuumInputManager>();
  // Only one of the two touch surfaces is active at a time, so a drag cannot move both tools. The
  // manager swaps them when the last puff is in.
  vacuumInput.GetObject().SetActive(false);

  Object& level = root.AddChild("Living room");
  Paintable& dust = AddCheeseDust(level);
  AddRoom(level, dust);
  AddPuffs(game, level);
  AddCollector(game, level, collectorInput);
  AddVacuum(game, level, vacuumInput, dust);
  game._camera = AddCamera(level, kView);

  // Clean when a tenth of the dust is left: the table shines.
  auto& counter = level.Add<ChangeCounter>();
  counter._surfaces = {dust};
  auto& watcher = level.Add<ChangeCounterBehaviour>();
  watcher.Counter = counter;
  watcher._trend = Trend::Descending;
  // Worked out here, while the coat is still whole, and fixed from then on: with 20000 coated
  // texels the game would end at 2000.
  watcher.PaintValue = kDustLeftToFinish * static_cast<float>(dust.CoatedTexels());
  // The table sparkles when the last puff is in, and again when it is clean.
  Object& sparkle = level.AddChild("Sparkle");
  Object& shine = AddCleanShine(sparkle, {0, kTableTop + .4f, 0}, 1.6f);
  // The clip begins by switching the shine off and turns it on at .02 s, so each run shows it
  // afresh.
  game._particleAnimator = sparkle.Add<Animator>().AddTriggeredState(
      "Start", Clip(1.5f).Active(shine, {{0, false}, {.02f, true}, {1.5f, false}}));
  Object& clean = level.AddInactiveChild("Clean");
  // The confetti itself is marked active but waits under the inactive "Clean" object until that is
  // switched on.
  AddConfetti(clean.AddChild("Party", {0, kTableTop + 2, 0}), 2).SetActive(true);
  // Hiding the dust object clears away the last tenth at once, so the player need not hunt for the
  // remaining specks. FinishGame ignores a second call, so a repeated event would not score twice.
  watcher._onPaintEnd.Add(&game, [&game, &clean, &dust] {
    game.FinishGame();
    clean.SetActive(true);
    dust.GetObject().SetActive(false);
  });
  return game;
}

}  // namespace MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts
