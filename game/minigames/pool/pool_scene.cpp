#include "art/effects/effects.h"
#include "art/palette.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sketch.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/pool/pool_game.h"
#include "game/minigames/pool/pool_models.h"
#include "game/minigames/shared/play_area_guard.h"

namespace MiniGame::PoolCleaning::PoolCleaning_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

/// The net dips to just above the water when pressed, so its trigger reaches the litter only then.
constexpr float kWaterY = CollectorLeanController::kPressedHeight - .3f;
constexpr float kDeckY = kWaterY + .3f;
constexpr float kPoolDepth = 1.4f;
/// The water: the net's middle keeps a little inside it, and the litter floats well inside.
constexpr Area kWater{{-2.75f, -3.3f}, {2.75f, 4.3f}};
constexpr float kNetBody = .45f;
constexpr float kCatchRadius = .85f;
/// More pieces than the finish needs, so that a few can be missed.
constexpr int kLitterCount = 43;

/// Straight onto the water from above and in front; parallel rays, so that the net, high over the plane the finger is
/// read on, still moves on screen just as the finger does.
Camera& AddPoolCamera(Object& root) {
  const Viewpoint view{.target = {0, kWaterY, -.1f}, .pitch = 52, .range = 40};
  Camera& camera = AddCamera(root, view);
  camera._isOrthographic = true;
  camera._orthographicSize = 6.2f;
  return camera;
}

/// Light lines of sunlight playing on the water, and a deeper blue toward the far end.
TexturePtr Ripples() {
  return DrawTexture(
      {256, 256},
      [](Sketch& sketch) {
        sketch.Flood(Rgb(0xFFFFFF, .0f));
        Rng rng(5);
        for (int i = 0; i < 46; ++i) {
          const Vec2 at(rng.Range(0.f, 256.f), rng.Range(0.f, 256.f));
          const float w = rng.Range(18.f, 40.f);
          sketch.MoveTo(at).CurveTo(at + Vec2(w * .3f, -8), at + Vec2(w * .7f, 8), at + Vec2(w, 0));
          sketch.Stroke(Rgb(0xFFFFFF, .8f), rng.Range(2.f, 4.f));
        }
      },
      true);
}

void AddPool(Object& level) {
  // The deck round the pool, in four strips so that the water shows through.
  const float deckOuter = 6;
  const Area rim{kWater.min - .25f, kWater.max + .25f};
  Model deck;
  deck.Add(Floor({{-deckOuter, rim.max.y}, {deckOuter, 9}}, 1.2f, kDeckY));
  deck.Add(Floor({{-deckOuter, -8}, {deckOuter, rim.min.y}}, 1.2f, kDeckY));
  deck.Add(Floor({{-deckOuter, rim.min.y}, {rim.min.x, rim.max.y}}, 1.2f, kDeckY));
  deck.Add(Floor({{rim.max.x, rim.min.y}, {deckOuter, rim.max.y}}, 1.2f, kDeckY));

  // The rounded stone coping, and the tiled basin under the water.
  Model coping;
  const Vec2 size = kWater.Size(), middle = kWater.Center();
  const auto kerb = [&](Vec3 at, Vec3 half) { coping.Add(RoundBox(half, .1f), {0xFFF4E6, .4f, 0, .08f}, At(at)); };
  kerb({middle.x, kDeckY, kWater.max.y + .12f}, {size.x / 2 + .4f, .1f, .28f});
  kerb({middle.x, kDeckY, kWater.min.y - .12f}, {size.x / 2 + .4f, .1f, .28f});
  kerb({kWater.min.x - .12f, kDeckY, middle.y}, {.28f, .1f, size.y / 2 + .12f});
  kerb({kWater.max.x + .12f, kDeckY, middle.y}, {.28f, .1f, size.y / 2 + .12f});
  Model basin;
  const float bottom = kWaterY - kPoolDepth;
  basin.Add(Sheet({kWater.min.x, bottom, kWater.min.y}, {0, 0, size.y}, {size.x, 0, 0}, {12, 16}));
  basin.Add(Sheet({kWater.min.x, bottom, kWater.max.y}, {size.x, 0, 0}, {0, kPoolDepth + .3f, 0}, {12, 3}));
  basin.Add(Sheet({kWater.min.x, bottom, kWater.min.y}, {0, kPoolDepth + .3f, 0}, {size.x, 0, 0}, {12, 3}));
  basin.Add(Sheet({kWater.min.x, bottom, kWater.min.y}, {0, 0, size.y}, {0, kPoolDepth + .3f, 0}, {16, 3}));
  basin.Add(Sheet({kWater.max.x, bottom, kWater.min.y}, {0, kPoolDepth + .3f, 0}, {0, 0, size.y}, {16, 3}));
  basin.ProjectUv({1 / .6f, 0, 0}, {0, 1 / .6f, 1 / .6f});
  // Lane stripes of dark tile along the bottom.
  Model lanes;
  for (const float x : {-1.4f, 0.f, 1.4f}) {
    lanes.Add(RoundBox({.09f, .01f, size.y / 2 - .7f}, .01f), {0x1A5CC8, .6f}, At(x, bottom + .02f, middle.y));
    lanes.Add(RoundBox({.35f, .01f, .09f}, .01f), {0x1A5CC8, .6f}, At(x, bottom + .02f, kWater.max.y - .7f));
  }

  Model props;
  props.Add(PoolLadder(-kPoolDepth), At(kWater.max.x - .35f, kDeckY, kWater.max.y - 1.6f) * TurnY(-90));
  // Loungers, a sunshade and the swim rings on the near deck, looking out over the water; the side decks are too narrow
  // to show whole on a slim screen, so nothing stands there.
  props.Add(Lounger({0xFF5C9E, .5f}), At(-2.1f, kDeckY, kWater.min.y - 1.5f) * TurnY(10) * Size(.8f));
  props.Add(Lounger({0x1FC9D6, .5f}), At(-.6f, kDeckY, kWater.min.y - 1.5f) * TurnY(-5) * Size(.8f));
  props.Add(Umbrella({0xFFCE1F, .6f}), At(2.05f, kDeckY, kWater.min.y - 2.7f) * Size(.8f));
  props.Add(SwimRing({0xFF2E44, .9f}), At(.85f, kDeckY + .17f, kWater.min.y - .85f) * Size(.8f));
  props.Add(SwimRing({0x1F9BFF, .9f}), At(2.35f, kDeckY + .17f, kWater.min.y - .8f) * TurnY(30) * Size(.7f));
  props.Add(PottedPlant(paint::kTangerine), At(-.9f, kDeckY, kWater.max.y + .8f));
  props.Add(PottedPlant(paint::kLagoon), At(.9f, kDeckY, kWater.max.y + .8f) * Size(.85f));
  props.Add(RubberDuck(), At(-2.2f, kDeckY + .1f, kWater.min.y - .25f) * TurnY(200) * Size(.9f));
  BakeOcclusion({&deck, &coping, &basin, &props}, {{-deckOuter, bottom - .1f, -8}, {deckOuter, kDeckY + 2.5f, 9}});

  AddBackdrop(level, "Deck", std::move(deck), TilePattern(Rgb(0xE9C9A6), Rgb(0xFFE7C7), Rgb(0xFFDDB8)));
  AddBackdrop(level, "Basin", std::move(basin), TilePattern(Rgb(0x9EE8FF), Rgb(0x4FC8F5), Rgb(0x3FB8EE)))
      ._receivesShadow = true;
  AddModel(level, "Lanes", std::move(lanes));
  AddModel(level, "Coping", std::move(coping));
  AddModel(level, "Props", std::move(props));
  AddModel(level, "Water",
           Sheet({kWater.min.x - .1f, kWaterY, kWater.min.y - .1f}, {0, 0, size.y + .2f}, {size.x + .2f, 0, 0}, {8, 10})
               .ProjectUv({1 / 2.2f, 0, 0}, {0, 0, 1 / 2.2f}),
           {.blending = Blending::Transparent, .color = {.35f, .8f, 1, .42f}, .texture = Ripples()});
}

/// Walls along the water's edges that the net's body stops at, tall enough for both its heights.
void AddWalls(Object& level) {
  constexpr float kThick = 3;
  const Area inner = kWater;
  const Vec2 middle = inner.Center(), size = inner.Size();
  const auto wall = [&](Vec2 at, Vec2 extent) {
    level.AddChild("Edge", {at.x, kDeckY + 1, at.y}).Add<BoxCollider>(Vec3(extent.x, 6, extent.y));
  };
  wall({inner.min.x - kThick / 2, middle.y}, {kThick, size.y + 2 * kThick});
  wall({inner.max.x + kThick / 2, middle.y}, {kThick, size.y + 2 * kThick});
  wall({middle.x, inner.min.y - kThick / 2}, {size.x + 2 * kThick, kThick});
  wall({middle.x, inner.max.y + kThick / 2}, {size.x + 2 * kThick, kThick});
}

/// Floating litter spread over the water on a shaken grid, so that no stretch is bare and none is piled up.
std::vector<Ref<Object>> AddLitter(Object& level) {
  std::vector<MeshPtr> looks;
  for (int kind = 0; kind < kLitterKinds; ++kind) {
    for (int variant = 0; variant < 3; ++variant)
      looks.push_back(MakeMesh(LitterPiece(static_cast<Litter>(kind), variant)));
  }
  Rng rng(11);
  constexpr int kColumns = 6, kRows = 8;
  const Area field{kWater.min + .55f, kWater.max - .55f};
  std::vector<Vec2> places;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const Vec2 cell = field.Size() / Vec2(kColumns, kRows);
      places.push_back(field.min + cell * (Vec2(column, row) + .5f) +
                       cell * Vec2(rng.Range(-.3f, .3f), rng.Range(-.3f, .3f)));
    }
  }
  while (static_cast<int>(places.size()) > kLitterCount)
    places.erase(places.begin() + rng.Int(0, static_cast<int>(places.size())));
  std::vector<Ref<Object>> pieces;
  Object& floating = level.AddChild("Litter");
  for (size_t i = 0; i < places.size(); ++i) {
    Object& piece = floating.AddChild("Piece", {places[i].x, kWaterY, places[i].y});
    piece.SetLocalEulerAngles({0, rng.Range(0.f, 360.f), 0});
    // Leaves are the most common, as round any real pool.
    const int kind = i % 7 < 2 ? 0 : static_cast<int>(i % 7) - 2;
    AddModel(piece, "Look",
             looks[static_cast<size_t>(std::min(kind, kLitterKinds - 1) * 3 + static_cast<int>(i / 7) % 3)]);
    auto& collider = piece.Add<SphereCollider>(.3f);
    collider._isTrigger = true;
    piece.Add<CollectableGarbage>();
    pieces.push_back(piece);
  }
  return pieces;
}

/// Splashes where the net meets the water at a press, ripples behind it while it moves, and a glint at each catch.
class Skimming : public Component {
 public:
  Ref<FingerFollowInput> _input;
  Ref<CollectorLeanController> _net;
  Ref<CollectorMagnet> _magnet;
  Ref<Particles> _splash;
  Ref<Particles> _wake;
  Ref<Particles> _glint;

 private:
  void OnStart() override {
    _input->OnSelected.Add(this, [this](const Pointer&) { After(.12f, [this] { _splash->Emit(18); }); });
    _magnet->GarbageCollected.Add(this, [this] { _glint->Emit(6); });
  }
  void OnFrame() override {
    const Vec3 at = _net->GetObject().Position();
    _splash->GetObject().SetPosition({at.x, kWaterY + .05f, at.z});
    _wake->GetObject().SetPosition({at.x, kWaterY + .05f, at.z});
    _wake->_isEmissionOn = _net->IsPressed() && glm::length(_net->_rigidbody->Velocity()) > .5f;
  }
};

CollectorLeanController& AddNet(PoolCleaningMinigameManager& game, Object& level) {
  Object& body = level.AddChild("Net", {0, CollectorLeanController::kReleasedHeight, kWater.min.y + 1.6f});
  auto& net = body.Add<CollectorLeanController>();
  net._rigidbody = body.Add<Rigidbody>();
  net._rigidbody->_useGravity = false;
  net._rigidbody->_drag = 5;  // glides to a stop when let go
  net._rigidbody->_lockedPosition = {false, true, false};
  net._rigidbody->_lockedRotation = {true, true, true};
  net._camera = game._camera;
  net.Dampening = 10;
  body.Add<SphereCollider>(kNetBody);
  auto& guard = body.Add<PlayAreaGuard>();
  guard._area = {kWater.min - .5f, kWater.max + .5f};
  guard._start = body.Position();

  // Looked at level and trailing its pole when the net leans halfway between its dragged and its resting pitch.
  Object& look = body.AddChild("Look");
  look.SetLocalEulerAngles(
      {-(CollectorLeanController::kDraggedPitch + CollectorLeanController::kRestingPitch) / 2, 0, 0});
  AddModel(look, "Model", MakeMesh(SkimmerNet()));
  AddModel(look, "Mesh", MakeMesh(NetBag()),
           {.blending = Blending::Transparent, .color = {1, 1, 1, .55f}, .isDoubleSided = true});
  Object& bag = look.AddChild("Bag", {0, -.25f, 0});
  auto& collection = bag.Add<GarbageCollectionBehaviour>();
  Rng rng(3);
  for (int i = 0; i < 40; ++i) {
    const float depth = static_cast<float>(i % 4) / 4;
    const Vec2 around =
        Polar(static_cast<float>(i) * 2.4f, (kHoopRadius - .3f) * std::sqrt(rng.Range(.05f, 1.f)) * (1 - .5f * depth));
    collection.NetPointPositions.push_back(
        bag.AddChild("Point", {around.x, -.05f - depth * (kBagDepth - .3f), around.y - depth * .2f}));
  }

  Object& mouth = body.AddChild("Mouth");
  auto& trigger = mouth.Add<SphereCollider>(kCatchRadius);
  trigger._isTrigger = true;
  auto& magnet = mouth.Add<CollectorMagnet>();
  magnet._garbageCollection = collection;
  game._collectorMagnet = magnet;
  game._collector = net;
  return net;
}

}  // namespace

MiniGameManager& BuildPoolGame(Object& root) {
  auto& game = root.Add<PoolCleaningMinigameManager>();
  game._customSun = AddSun(root, {0, kWaterY, .5f}, 7);
  auto& input =
      AddTouchSurface(game).Add<MiniGame::MallCleaning_Minigame::MallCleaning_Scripts::MallCleanerInputManager>();
  game._camera = AddPoolCamera(root);

  Object& level = root.AddChild("Pool");
  AddPool(level);
  AddWalls(level);
  level.Add<PoolGarbageManager>()._garbageItems = AddLitter(level);
  auto& net = AddNet(game, level);
  net._inputManager = input;

  auto& skim = level.Add<Skimming>();
  skim._input = input;
  skim._net = net;
  skim._magnet = game._collectorMagnet;
  skim._splash = AddSplash(level.AddChild("Splash"), .5f);
  skim._splash->_isEmissionOn = false;
  skim._wake = AddBubbles(level.AddChild("Wake"), .6f);
  skim._glint = AddBurst(net.GetObject().AddChild("Glint", {0, .3f, 0}), "Glint", ParticleSprite::Star, 0);

  // At rest on the near edge, full bag toward the viewer.
  game._finishTransform = level.AddChild("Rest", {.9f, kDeckY + 1.4f, kWater.min.y + .9f});
  game._finishTransform->SetLocalEulerAngles({-212, -140, 0});
  Object& clean = level.AddInactiveChild("Clean");
  AddCleanShine(clean, {0, kWaterY + .5f, kWater.Center().y}, 3).SetActive(true);
  AddConfetti(clean.AddChild("Party", {0, kWaterY + 3, kWater.Center().y}), 3).SetActive(true);
  game._cleanParticle = clean;
  return game;
}

}  // namespace MiniGame::PoolCleaning::PoolCleaning_Scripts
