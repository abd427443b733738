#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/ui/tool_icon.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/leaf_sweeping/leaf_sweeping_game.h"
#include "game/minigames/leaf_sweeping/leaf_sweeping_models.h"

namespace CollectGarbage {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;
using GameMechBehaviours::GameItems::DragInputHandler;

namespace {

constexpr float kFloorY = FingerFollowMover::kFingerPlaneY;
/// The yard that the broom and the leaves keep to.
constexpr Area kYard{{-3.3f, -3.4f}, {3.3f, 5.2f}};
/// The bin stands in the back corner; leaves start well clear of its pull.
constexpr Vec2 kBinAt{1.95f, 3.75f};
constexpr float kBinPull = 3.6f;  ///< Of its trigger, along the floor.
/// Where the bin pulls to: low in it, so that leaves stop about a leaf's length outside its wall.
constexpr float kBinCentreHeight = .6f;
/// The heap's height in the bin: hidden on its floor, then heaped over its rim once every leaf is in.
constexpr float kHeapEmptyY = -.2f, kHeapFullY = kBinHeight - .1f;
/// The broom's pull reaches past its head, to draw leaves away from the edges.
constexpr float kBroomPull = 3.2f;
/// How far the yard's cut corners stand in from the corner points, along the diagonal.
constexpr float kCornerCut = 1.1f;
constexpr Vec2 kBroomStart{-1.3f, -2.1f};
constexpr float kLeafSize = 1.2f;
/// Light enough that the broom's magnet all but floats a leaf to it, and the bin's throws it in.
constexpr float kLeafMass = 1.1f;

constexpr Viewpoint kView{.target = {0, kFloorY, 1.1f}, .pitch = 56, .range = 26.5f};

constexpr int kToolPrice = 250;

struct Theme {
  Color grassA, grassB;
  Paint fence, hedge, crown;
  Vec2 treeAt;
  std::array<Color, 4> leaves;
  int seed;
  int leafCount;
  bool isDeck;  ///< Planks rather than a mown lawn.
};

const std::array<Theme, 2>& Themes() {
  static const std::array<Theme, 2> themes{{
      {Rgb(0x7CD64A),
       Rgb(0x6BC83E),
       {0xFFF6EA, .6f, 0, .1f},
       {0x3FA03A, .3f},
       {0xFF8A24, .35f, 0, .06f},
       {-2.6f, 5.6f},
       {Rgb(0xFF7F1F), Rgb(0xFFCE1F), Rgb(0xE8432E), Rgb(0xFFA23D)},
       4,
       12,
       false},
      {Rgb(0xF7CE9C),
       Rgb(0xEEBB84),
       {0x55C2FF, .6f},
       {0x4CB848, .3f},
       {0xE8432E, .35f, 0, .06f},
       {-2.4f, 5.7f},
       {Rgb(0xE8432E), Rgb(0xFF7F1F), Rgb(0xC43CA0), Rgb(0xFFCE1F)},
       9,
       14,
       true},
  }};
  return themes;
}

/// Leaves far enough from one another, from the broom's start and from the bin.
std::vector<Vec2> Scatter(int count, Rng& rng) {
  std::vector<Vec2> spots;
  for (int tries = 0; tries < count * 200 && std::ssize(spots) < count; ++tries) {
    const Vec2 p{rng.Range(kYard.min.x + .6f, kYard.max.x - .6f), rng.Range(kYard.min.y + .6f, kYard.max.y - .8f)};
    if (glm::distance(p, kBinAt) < kBinPull + 1.1f || glm::distance(p, kBroomStart) < 2.3f) continue;
    if (std::ranges::any_of(spots, [&](Vec2 q) { return glm::distance(p, q) < .95f; })) continue;
    spots.push_back(p);
  }
  return spots;
}

/// Puts a body that has left the yard back where it began, at rest, so that no leaf is ever out of reach.
class KeepInYard : public Component {
 public:
  Ref<Rigidbody> _body;

 private:
  void OnStart() override {
    _start = GetObject().Position();
    _turn = GetObject().Rotation();
  }
  void OnPhysicsStep() override {
    if (_body->_isKinematic) return;
    const Vec3 p = GetObject().Position();
    const bool isOut = p.x < kYard.min.x - 1 || p.x > kYard.max.x + 1 || p.z < kYard.min.y - 1 ||
                       p.z > kYard.max.y + 1 || p.y < kFloorY - 1 || p.y > kFloorY + 12 ||
                       !std::isfinite(p.x + p.y + p.z);
    if (!isOut) return;
    GetObject().SetPosition(_start).SetRotation(_turn);
    _body->SetVelocity(Vec3(0));
    _body->SetAngularVelocity(Vec3(0));
  }

  Vec3 _start{0};
  Quat _turn{1, 0, 0, 0};
};

struct Kit {
  std::array<MeshPtr, 3> leaves;
  std::array<MeshPtr, 3> brooms;
};

void AddLeaf(Object& parent, const Kit& kit, Vec2 at, Color color, int kind, Rng& rng) {
  Object& leaf = parent.AddChild("Leaf", {at.x, kFloorY + .08f, at.y});
  leaf.SetLocalEulerAngles({0, rng.Range(0.f, 360.f), 0});
  AddModel(leaf, "Look", kit.leaves[static_cast<size_t>(kind)], {.color = color}).GetObject().SetLocalScale(kLeafSize);
  auto& body = leaf.Add<Rigidbody>();
  body._mass = kLeafMass;
  body._drag = 1.6f;
  body._angularDrag = 2;
  body._lockedRotation = {true, false, true};
  auto& collider = leaf.Add<BoxCollider>(Vec3(.75f, .16f, .9f) * kLeafSize);
  collider._friction = .15f;
  leaf.Add<Collectibles>();
  leaf.Add<KeepInYard>()._body = body;
}

/// One level: its ground, fence, garden and leaves.
Object& BuildLevel(Object& root, int index, const Kit& kit) {
  const Theme& theme = Themes()[static_cast<size_t>(index)];
  // The sculpted greenery takes longest, so it is made beside the rest.
  auto hedgeJob = Meanwhile([&theme] { return Hedge(14, theme.hedge, theme.seed); });
  auto bedJob = Meanwhile(
      [&theme] { return Hedge(14, theme.isDeck ? Paint(0xFF5C9E, .3f) : Paint(0xC4A0FF, .3f), theme.seed + 1); });
  auto treeJob = Meanwhile([&theme] { return Tree(theme.crown); });
  const float backZ = kYard.max.y + .5f;
  Model floor = Floor({{-7, -9}, {7, backZ + 1}}, theme.isDeck ? 2.2f : 3, kFloorY);
  Model set;
  set.Add(Fence(14, theme.fence), At(0, kFloorY, backZ + .35f));
  // Logs edge the yard at its sides, where the broom stops.
  for (const float side : {-1.f, 1.f}) {
    for (int i = 0; i < 4; ++i) {
      const float z = Lerp(kYard.min.y + kCornerCut * 1.41f + 1.1f, kYard.max.y - .6f, static_cast<float>(i) / 3);
      set.Add(Log(2.2f), At(side * (kYard.max.x + .45f), kFloorY, z) * TurnY(90 + 4.f * static_cast<float>(i % 2)));
    }
  }
  for (const float side : {-1.f, 1.f}) {
    const Vec2 corner(side * kYard.max.x, kYard.min.y);
    const Vec2 cut = corner + Normalize(Vec2(-side, 1)) * (kCornerCut - .2f);
    set.Add(Log(2.4f), At(cut.x, kFloorY, cut.y) * TurnY(side * 45));
  }
  set.Add(Log(2.4f), At(-1.1f, kFloorY, kYard.min.y - .25f) * TurnY(3));
  set.Add(Log(2.4f), At(1.1f, kFloorY, kYard.min.y - .25f) * TurnY(-2));
  set.Add(Pumpkin(1.3f), At(-2.7f, kFloorY, backZ - .1f) * TurnY(20));
  set.Add(Pumpkin(.9f), At(-1.9f, kFloorY, backZ - .2f) * TurnY(-40));
  set.Add(PottedPlant(theme.isDeck ? paint::kAzure : paint::kTangerine), At(.2f, kFloorY, backZ - .1f) * Size(1.3f));
  set.Add(Pail(theme.isDeck ? paint::kSunny : paint::kLilac), At(-.8f, kFloorY, backZ - .1f) * TurnY(30) * Size(1.1f));
  set.Add(hedgeJob.get(), At(0, kFloorY, backZ + 1.1f) * Size(1, 1.5f, 1));
  set.Add(treeJob.get(), At(theme.treeAt.x, kFloorY, theme.treeAt.y) * Size(1.2f));
  // A flower bed before the yard, low enough to hide none of it.
  set.Add(bedJob.get(), At(0, kFloorY - .25f, kYard.min.y - 2.3f) * Size(1, .8f, .8f));
  for (const float x : {-2.4f, 1.6f}) set.Add(Pumpkin(1.1f), At(x, kFloorY, kYard.min.y - 1.3f) * TurnY(x * 20));
  set.Add(PottedPlant(paint::kSunny), At(-.4f, kFloorY, kYard.min.y - 1.4f) * Size(1.1f));
  // Out beyond the logs, seen on wider screens.
  set.Add(Pumpkin(1), At(-4.6f, kFloorY, -1.5f));
  set.Add(PottedPlant(paint::kCandyfloss), At(4.6f, kFloorY, .5f) * Size(1.2f));
  set.Add(RubberDuck(), At(4.5f, kFloorY, -3.2f) * TurnY(-30) * Size(.9f));
  BakeOcclusion({&floor, &set}, {{-7, kFloorY - .2f, -9}, {7, kFloorY + 6, backZ + 2}});
  const TexturePtr ground = theme.isDeck ? PlankPattern(theme.grassA) : StripePattern(theme.grassA, theme.grassB);
  AddBackdrop(root, "Ground", std::move(floor), ground);
  AddModel(root, "Garden", std::move(set));

  Rng rng(static_cast<uint64_t>(theme.seed));
  Object& leaves = root.AddChild("Leaves");
  const std::vector<Vec2> spots = Scatter(theme.leafCount, rng);
  for (int i = 0; i < std::ssize(spots); ++i) {
    AddLeaf(leaves, kit, spots[static_cast<size_t>(i)], theme.leaves[static_cast<size_t>(i) % 4], i % 3, rng);
  }
  return root;
}

void AddWalls(Object& parent) {
  constexpr float kThick = 1;
  // Taller than the bin's pull ever throws a leaf, so that none comes to rest on top of one.
  constexpr float kHeight = 30;
  const Vec2 middle = kYard.Center(), size = kYard.Size();
  const auto wall = [&](Vec2 at, Vec2 extent) {
    parent.AddChild("Edge", {at.x, kFloorY + 1, at.y}).Add<BoxCollider>(Vec3(extent.x, kHeight, extent.y));
  };
  wall({kYard.min.x - kThick / 2, middle.y}, {kThick, size.y + 2 * kThick});
  wall({kYard.max.x + kThick / 2, middle.y}, {kThick, size.y + 2 * kThick});
  wall({middle.x, kYard.min.y - kThick / 2}, {size.x + 2 * kThick, kThick});
  wall({middle.x, kYard.max.y + kThick / 2}, {size.x + 2 * kThick, kThick});
  // The corners are cut, so that a leaf pushed along an edge slides out of them again.
  for (const Vec2& corner : {kYard.min, kYard.max, Vec2(kYard.min.x, kYard.max.y), Vec2(kYard.max.x, kYard.min.y)}) {
    const Vec2 inward = kYard.Center() - corner;
    const Vec2 diagonal = Normalize(Vec2(glm::sign(inward.x), glm::sign(inward.y)));
    const Vec2 at = corner + diagonal * (kCornerCut - kThick / 2);
    parent.AddChild("Corner", {at.x, kFloorY + 1, at.y})
        .SetLocalEulerAngles({0, glm::degrees(std::atan2(diagonal.x, diagonal.y)), 0})
        .Add<BoxCollider>(Vec3(5, kHeight, kThick));
  }
  parent.AddChild("Ground", {0, kFloorY - .5f, 0}).Add<BoxCollider>(Vec3(20, 1, 30));
}

/// Dips the broom at a press, swishes it as it goes, and throws the leaves that the bin takes into it with a bounce.
class Sweeping : public Component {
 public:
  Ref<DragInputHandler> _input;
  Ref<Rigidbody> _body;
  Ref<Object> _look;
  Ref<Object> _bin;
  Ref<Object> _heap;  ///< Rises from the bin's floor to over its rim as the level's leaves go in.
  Ref<Particles> _binPuff;
  Ref<CollectLeavesBaseMagnet> _baseMagnet;

 private:
  void OnStart() override {
    _input->PointerDownInput.Add(this, [this](const Pointer&) {
      tween::Scale(*_look, {1.1f, .85f, 1.1f}, .08f).PingPong(1).Ease(Ease::OutQuad);
    });
    _baseMagnet->DeleteLeafFromBroom.Add(this, [this](Collectibles& leaf) { Bin(leaf.GetObject()); });
  }

  void Bin(Object& leaf) {
    const Vec3 mouth = _bin->Position() + Vec3(0, kBinHeight + .3f, 0);
    const Vec3 from = leaf.Position();
    tween::Value(leaf, 0.f, 1.f, .45f, [&leaf, from, mouth](float t) {
      leaf.SetPosition(Lerp(from, mouth, t) + Vec3(0, 1.6f * std::sin(t * kPi), 0));
    });
    tween::Scale(leaf, Vec3(.3f), .45f).Ease(Ease::InQuad).OnComplete([this, &leaf] {
      leaf.SetActive(false);
      _binPuff->Emit(10);
      tween::Scale(*_bin, {1.12f, .9f, 1.12f}, .08f).PingPong(1).Ease(Ease::OutQuad);
      Fill(leaf.Parent());
    });
  }

  /// Sets the heap by the share of the level's leaves that are in.
  void Fill(const Object* leaves) {
    if (!leaves) return;
    const std::vector<Object*> all = leaves->Children();
    const auto in = std::ranges::count_if(all, [](const Object* leaf) { return !leaf->IsActive(); });
    const float share = static_cast<float>(in) / static_cast<float>(std::max<size_t>(all.size(), 1));
    tween::MoveLocal(*_heap, {0, Lerp(kHeapEmptyY, kHeapFullY, std::sqrt(share)), 0}, .25f).Ease(Ease::OutBack);
  }

  void OnFrame() override {
    const Vec3 v = _body->Velocity();
    const float busy = Clamp01(glm::length(Vec2(v.x, v.z)) / 4);
    _swish += Time::Delta() * (4 + 14 * busy);
    _look->SetLocalEulerAngles({-6 * busy, std::sin(_swish) * 10 * busy, std::sin(_swish * .5f) * 3 * busy});
  }

  float _swish = 0;
};

CollectLeavesBroomMover& AddBroom(CollectLeavesMiniGameManager& game, Object& parent, const Kit& kit,
                                  const std::array<ui::SpritePtr, 3>& icons) {
  Object& object = parent.AddChild("Broom", {kBroomStart.x, kFloorY, kBroomStart.y});
  auto& broom = object.Add<CollectLeavesBroomMover>();
  broom._rigidbody = object.Add<Rigidbody>();
  broom._rigidbody->_mass = 40;
  broom._rigidbody->_useGravity = false;
  broom._rigidbody->_drag = 5;  // comes to rest soon after the finger does
  broom._rigidbody->_lockedPosition = {false, true, false};
  broom._rigidbody->_lockedRotation = {true, false, true};
  object.Add<BoxCollider>(Vec3(2 * kBroomReach, 1, .55f))._center = {0, .5f, .05f};
  // Short wings at the ends of the head keep what it pushes in front of it.
  for (const float side : {-1.f, 1.f}) {
    object.AddChild("Wing", {side * (kBroomReach - .1f), 0, .45f})
        .SetLocalEulerAngles({0, side * -30, 0})
        .Add<BoxCollider>(Vec3(.2f, 1, .8f))
        ._center = {0, .5f, 0};
  }
  broom._camera = game._camera;
  broom.RotationDampening = .12f;  // turns toward its way over a few steps
  object.Add<KeepInYard>()._body = broom._rigidbody;

  // The broom's magnet sits on the broom itself, to find its mover there.
  object.Add<SphereCollider>(kBroomPull)._isTrigger = true;
  game._broomMagnet = object.Add<CollectLeavesBroomMagnet>();

  auto& sweep = object.Add<Sweeping>();
  sweep._body = broom._rigidbody;
  sweep._look = object.AddChild("Look");
  for (int tool = 0; tool < GameMechBehaviours::RewardedObject::kToolCount; ++tool) {
    Object& held = sweep._look->AddChild("Tool");
    AddModel(held, "Broom", kit.brooms[static_cast<size_t>(tool)]);
    game.ToolSetHandler->RegisterItemManually(held, tool, icons[static_cast<size_t>(tool)]);
    held.SetActive(tool == 0);
  }
  for (const float side : {-1.f, 1.f}) {
    Particles& dust = AddDust(object.AddChild("Dust", {side * kBroomReach * .7f, .2f, .3f}), .5f, Rgb(0xD9B98A));
    (side < 0 ? broom._particleSystem1 : broom._particleSystem2) = dust;
  }
  Particles& bits = AddBurst(object.AddChild("Bits", {0, .3f, .5f}), "Bits", ParticleSprite::Curl, 0);
  bits._speed = {1.5f, 3};
  bits._size = {.12f, .25f};
  bits._lifetime = {.4f, .8f};
  bits._acceleration = {0, -5, 0};
  bits._colors = {Rgb(0xFF7F1F), Rgb(0xFFCE1F), Rgb(0xE8432E)};
  broom._particleSystem3 = bits;
  broom._baseMagnet = game._baseMagnet;
  return broom;
}

ui::SpritePtr BroomIcon(MeshPtr broom) { return ToolIcon(std::move(broom), TurnX(-25) * TurnY(150)); }

}  // namespace

ui::SpritePtr LeafSweepingToolIcon(int tool) { return BroomIcon(MakeMesh(Broom(tool))); }

MiniGameManager& BuildLeafSweepingGame(Object& root) {
  std::array<Model, 7> parts;
  ParallelFor(7, [&](int first, int end) {
    for (int i = first; i < end; ++i) {
      parts[static_cast<size_t>(i)] = i < 3 ? Leaf(i) : i < 6 ? Broom(i - 3) : LeafBin();
    }
  });
  auto kit = std::make_shared<Kit>();
  for (size_t i = 0; i < 3; ++i) {
    kit->leaves[i] = MakeMesh(std::move(parts[i]));
    kit->brooms[i] = MakeMesh(std::move(parts[i + 3]));
  }
  const std::array<ui::SpritePtr, 3> icons{BroomIcon(kit->brooms[0]), BroomIcon(kit->brooms[1]),
                                           BroomIcon(kit->brooms[2])};

  auto& game = root.Add<CollectLeavesMiniGameManager>();
  game._customSun = AddSun(root, {0, kFloorY, .5f}, 8);
  game.ToolSetHandler = AddToolBox(game, kToolPrice, icons);
  auto& input = AddTouchSurface(game).Add<DragInputHandler>();
  game._camera = AddCamera(root, SteppedBack(kView, Screen::Height(), 4, .6f));

  Object& yard = root.AddChild("Yard");
  AddWalls(yard);
  Object& bin = yard.AddChild("Bin", {kBinAt.x, kFloorY, kBinAt.y});
  AddModel(bin, "Look", MakeMesh(std::move(parts[6])));
  Object& heap = bin.AddChild("Heap", {0, kHeapEmptyY, 0});
  AddModel(heap, "Look", MakeMesh(LeafHeap()));
  bin.Add<CapsuleCollider>(kBinRadius, 8)._center = {0, 1, 0};
  bin.Add<SphereCollider>(kBinPull)._isTrigger = true;
  game._baseMagnet = bin.Add<CollectLeavesBaseMagnet>();
  game._baseMagnet->_startPosition = bin.AddChild("Centre", {0, kBinCentreHeight, 0});
  Particles& puff = AddBurst(bin.AddChild("Puff", {0, kBinHeight + .2f, 0}), "Puff", ParticleSprite::Curl, 0);
  puff._speed = {1.5f, 3.5f};
  puff._size = {.15f, .3f};
  puff._acceleration = {0, -6, 0};
  puff._colors = {Rgb(0xFF7F1F), Rgb(0xFFCE1F), Rgb(0xE8432E)};

  auto& broom = AddBroom(game, yard, *kit, icons);
  broom._collectHairsInputManager = input;
  game._characterMover = broom;
  auto& sweep = *broom.GetObject().Get<Sweeping>();
  sweep._input = input;
  sweep._bin = bin;
  sweep._heap = heap;
  sweep._binPuff = puff;
  sweep._baseMagnet = game._baseMagnet;

  // The finish: the bin hops, and confetti and a shine go up around it.
  Object& shine = AddCleanShine(yard, bin.Position() + Vec3(0, 1.5f, -1.5f), 2);
  Object& party = AddConfetti(yard.AddChild("Party", bin.Position() + Vec3(-1, 3, -1)), 2.5f);
  game.OnSwept.Add(&game, [&bin, &shine, &party] {
    shine.SetActive(true);
    party.SetActive(true);
    tween::MoveLocal(bin, bin.LocalPosition() + Vec3(0, .8f, 0), .25f).PingPong(1).Ease(Ease::OutQuad);
  });

  for (int level = 0; level < std::ssize(Themes()); ++level) {
    game._levelPrefabs.push_back(
        [level, kit](Object& levelRoot) -> Object& { return BuildLevel(levelRoot, level, *kit); });
  }
  return game;
}

}  // namespace CollectGarbage
