/*
 * Builds the rolling game's scene: one manager, camera, stick and tool box, and two levels
 * described by the rows of kRooms. BuildRollerGame makes the shared meshes into a Kit, then hands
 * the controller one function per row; calling it runs BuildLevel on the object it is given.
 * BuildLevel goes set, fence, dirt, roller, finish, and later steps lean on earlier ones: the dirt
 * is counted once scattered, and the finish animates the roller just made. Positions are local to
 * the level's root, and GroundHeight is the common source for where dirt, fence and roller stand.
 */
#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/ui/skin.h"
#include "art/ui/tool_icon.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "engine/render/sketch.h"
#include "engine/ui/image.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/roller/roller_game.h"
#include "game/minigames/roller/roller_models.h"
#include "game/minigames/shared/dpad_stick.h"

namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;
using GameMechBehaviours::RewardedObject::kToolCount;
using SurfaceWalker::DetectCollision;
using SurfaceWalker::PlayerMovement;

namespace {

constexpr Viewpoint kView{.target = {0, .2f, -.55f}, .yaw = 0, .pitch = 50, .range = 17.2f};
constexpr int kToolPrice = 250;

// Physics layers: the body stands on the ground and is fenced in; only dirt reaches the sticky drum.
constexpr int kGroundLayer = 8;
constexpr int kBodyLayer = 9;
constexpr int kDirtLayer = 10;
constexpr int kCleanerLayer = 11;
constexpr int kFenceLayer = 12;

constexpr float kFinishSeconds = 1.2f;

/// What one level is: a rug in the living room, or a bed.
struct Room {
  enum class Kind { Rug, Bed } kind;
  Vec3 offset;        ///< Of the level, so that what the roller drives on is near y = 0 for the one camera.
  Vec2 playHalfSize;  ///< Of the rectangle that the roller is fenced into, about the origin.
  /// Of the rectangle that the dirt lies in: far enough inside the fence that the drum takes a piece by the fence as
  /// the roller drives along it, and the roller need never be steered into the fence to reach one.
  Vec2 dirtHalfSize;
  float surface;  ///< Height of the ground under the dirt, where there is no shape to follow.
  std::array<Litter, 3> litter;
  int pieces;
  uint32_t wall[2];
  Paint drumEnds;
  int seed;
};

// The rows' order matters: Kit::drum is indexed 0 for the rug and 1 for the bed. The two
// rectangles go together as well: on the rug the fence's inner face is at x = 2.05 and the body's
// radius is .27, so the roller's centre stops at 1.78, while dirt reaches 1.85, still under the
// drum.
constexpr Room kRooms[] = {
    {Room::Kind::Rug,
     {0, 0, 0},
     {2.05f, 2.65f},
     {1.85f, 2.45f},
     .085f,
     {Litter::CerealRing, Litter::Popcorn, Litter::Crumb},
     46,
     {0xFFD9DF, 0xFFEBEA},
     paint::kCandyfloss,
     4},
    {Room::Kind::Bed,
     {0, -1.02f, 0},
     {1.75f, 2.05f},  // the bed's sides are the screen's edges at 9:16: the roller stays clear of them
     {1.4f, 1.8f},
     0,
     {Litter::Hair, Litter::Fluff, Litter::Crumb},
     44,
     {0xC9F2EA, 0xDDF8F1},
     paint::kAzure,
     9},
};

/// Meshes that both levels share, made once.
struct Kit {
  MeshPtr drum[2];
  std::array<MeshPtr, kToolCount> frames;
  // Indexed by the value of Litter, so the length must match that enum's five kinds.
  std::vector<MeshPtr> litter[5];
};

/// Sparkles whenever the drum catches something: what it has caught become its children.
class CatchSparkle : public Component {
 public:
  Ref<Particles> _sparkles;

 private:
  // Compares child counts between frames, so several pieces caught in one frame give a single
  // burst of 5.
  void OnFrame() override {
    const int caught = GetObject().ChildCount();
    if (_seen >= 0 && caught > _seen && _sparkles) _sparkles->Emit(5);
    _seen = caught;
  }
  // -1 until the first frame, which only records the count: the drum's own "Roll" model is a child
  // too and must not set off a burst.
  int _seen = -1;
};

float GroundHeight(const Room& room, Vec2 p) { return room.kind == Room::Kind::Bed ? DuvetHeight(p) : room.surface; }

// Returns the collider rather than the object; a caller that needs to turn the box goes through
// GetObject().
Collider& AddBox(Object& parent, std::string name, Vec3 center, Vec3 size, int layer) {
  Object& box = parent.AddChild(std::move(name), center).SetLayer(layer);
  return box.Add<BoxCollider>(size);
}

constexpr float kFenceThick = .4f, kFenceHeight = 1.4f;

/// An oval of posts around a round rug, so that the roller cannot drive off it at the corners.
void AddOvalFence(Object& fence, Vec2 half) {
  constexpr int kPosts = 24;
  for (int i = 0; i < kPosts; ++i) {
    const float angle = static_cast<float>(i) * kTau / kPosts;
    const Vec2 on(half.x * std::cos(angle), half.y * std::sin(angle));
    // The ellipse's normal, from its gradient (x/a², y/b²). Away from the axes it differs from the
    // direction to the centre, and posts set along the latter would form a stepped wall.
    const Vec2 out = Normalize(Vec2(on.x / (half.x * half.x), on.y / (half.y * half.y)));
    // Posts are sized for the longer half axis, plus 15%, so that neighbours overlap all the way
    // round. For the rug that is 1.15 * 2π * 2.65 / 24, about .80, while neighbouring points are
    // at most about .69 apart.
    const float length = 1.15f * kTau * std::max(half.x, half.y) / kPosts;
    const Vec2 at = on + out * (kFenceThick / 2);
    // The box is long in x and thick in z, so its yaw turns z onto the normal: a post at the +x
    // end has out = (1, 0) and gets 90 degrees, one at the +z end gets 0.
    AddBox(fence, "Post", {at.x, .3f, at.y}, {length, kFenceHeight, kFenceThick}, kFenceLayer)
        .GetObject()
        .SetLocalEulerAngles({0, -glm::degrees(std::atan2(out.y, out.x)) + 90, 0});
  }
}

/// Standing on `ground`, the height of what the roller drives on: a fence at the floor's height would leave the bed's
/// top open.
void AddFence(Object& level, Vec2 half, bool isOval, float ground) {
  constexpr float kThick = kFenceThick, kHeight = kFenceHeight;
  Object& fence = level.AddChild("Fence", {0, ground, 0});
  if (isOval) {
    AddOvalFence(fence, half);
    return;
  }
  for (const float side : {-1.f, 1.f}) {
    // Set outward by half the thickness, so the inner face is exactly at half.x. The extra 2 *
    // kThick of length makes sides and ends overlap at the corners, leaving no gap.
    AddBox(fence, "Side", {side * (half.x + kThick / 2), .3f, 0}, {kThick, kHeight, 2 * half.y + 2 * kThick},
           kFenceLayer);
    AddBox(fence, "End", {0, .3f, side * (half.y + kThick / 2)}, {2 * half.x + 2 * kThick, kHeight, kThick},
           kFenceLayer);
  }
}

void AddLivingRoom(Object& level, const Room& room) {
  // The sofa is modelled on another job while this thread makes the rest; get() below waits for
  // it.
  auto sofaJob = Meanwhile([] { return Sofa({0x1FB9D6, .1f}, {0x17A0C8, .1f}, {0x9BEEF5, .3f}); });
  Model rug = BraidedRug(room.playHalfSize + Vec2(.3f), {0xFFB3C1, 0xFFF3E6, 0xFF8FA8, 0xFFF3E6});
  Model props;
  props.Add(PottedPlant(paint::kTangerine), At(-3.1f, 0, 3.6f) * Size(1.5f));
  props.Add(Pail(paint::kLilac), At(3.05f, 0, 2.9f) * TurnY(-30) * Size(1.1f));
  props.Add(RubberDuck(), At(3.05f, .86f, 2.9f) * TurnY(120) * Size(.62f));
  Model bowl = Painted(Lathe({{0, 0}, {.2f, 0}, {.36f, .26f}, {.33f, .27f}, {.18f, .04f}, {0, .04f}}, .03f, 24),
                       {0x35C8FF, .8f});
  props.Add(bowl, At(1.85f, .36f, 2.25f) * TurnZ(70) * TurnY(30));
  Model floor = Floor({{-7, -7}, {7, 7}}, 1.6f);
  Model wall = Wall({{-7, 0}, {7, 8}}, 6.4f, 1.5f);
  Model sofa = Model().Add(sofaJob.get(), At(0, 0, 4.55f) * Size(1.15f));
  // Works on the models together, so it has to come after the sofa is fetched and before any of
  // them is moved into its mesh.
  BakeOcclusion({&rug, &props, &sofa, &floor, &wall}, {{-4, -.2f, -3.5f}, {4, 3.6f, 6.6f}});
  // Lying flat, the rug's shadow would fall only on itself, under the light's angle.
  AddModel(level, "Rug", std::move(rug), {.shading = Shading::Fabric})._castsShadow = false;
  AddModel(level, "Sofa", std::move(sofa), {.shading = Shading::Fabric});
  AddModel(level, "Props", std::move(props));
  AddBackdrop(level, "Floor", std::move(floor), PlankPattern());
  AddBackdrop(level, "Wall", std::move(wall), StripePattern(Rgb(room.wall[0]), Rgb(room.wall[1])))._receivesShadow =
      false;
  // The roller drives on this flat box, not on the rug's mesh. It is .2 thick and centred .1 below
  // the surface, so its top is at room.surface, where the dirt is laid as well.
  AddBox(level, "Ground", {0, room.surface - .1f, 0}, {14, .2f, 14}, kGroundLayer);
}

void AddBedroom(Object& level, const Room& room) {
  auto bedJob = Meanwhile([] { return Bed({0xF1C08A, .35f, 0, .06f}, {0xFFCB33, .12f, 0, .06f}); });
  Model duvet = Duvet({0xFFFFFF, .1f});
  Model props;
  props.Add(RoundBox({.55f, .6f, .5f}, .12f), {0xFFF9F2, .5f, 0, .1f}, At(-3.05f, .6f, 2.7f));
  props.Add(Lathe({{0, 0}, {.22f, 0}, {.08f, .5f}, {0, .5f}}, .05f, 20), paint::kMint, At(-3.05f, 1.2f, 2.7f));
  props.Add(Lathe({{0, 0}, {.45f, 0}, {.28f, .45f}, {0, .45f}}, .06f, 24), {0xFFCB33, .3f, 0, .25f},
            At(-3.05f, 1.62f, 2.7f));
  props.Add(PottedPlant(paint::kAzure), At(3.1f, 0, 2.9f) * Size(1.6f));
  Model floor = Floor({{-7, -7}, {7, 7}}, 1.6f);
  Model wall = Wall({{-7, 0}, {7, 9}}, 3.2f, 1.5f);
  Model bed = bedJob.get();
  BakeOcclusion({&duvet, &bed, &props, &floor, &wall}, {{-4, -.2f, -3.6f}, {4, 3.8f, 3.4f}});
  auto& cover = AddModel(level, "Duvet", MakeMesh(duvet),
                         {.shading = Shading::Fabric, .texture = DotPattern(Rgb(0x6FCBF2), Rgb(0xFFF6FB))});
  // The collider shares the drawn mesh, so the roller follows the duvet's visible shape. Dirt and
  // the start height come from DuvetHeight instead, so mesh and function must keep describing the
  // same surface.
  cover.GetObject().SetLayer(kGroundLayer).Add<MeshCollider>(cover._mesh);
  AddModel(level, "Bed", std::move(bed), {.shading = Shading::Fabric});
  AddModel(level, "Props", std::move(props));
  AddBackdrop(level, "Floor", std::move(floor), PlankPattern(Rgb(0xFAD6A8)));
  AddBackdrop(level, "Wall", std::move(wall), StripePattern(Rgb(room.wall[0]), Rgb(room.wall[1])))._receivesShadow =
      false;
}

/// Scattered evenly over the play area, clear of where the roller starts.
Object& AddDirt(Object& level, const Room& room, const Kit& kit, Vec2 start) {
  Object& dirt = level.AddChild("Dirt");
  Rng rng(room.seed);
  std::vector<Vec2> taken{start};
  const Vec2 half = room.dirtHalfSize;
  // `taken` begins with the start point, hence <=: 46 pieces are done when it holds 47 points. The
  // cap on tries ends the search if the spacing leaves no room, and then there are fewer pieces
  // than asked for.
  for (int tries = 0; std::ssize(taken) <= room.pieces && tries < 20000; ++tries) {
    const Vec2 p(rng.Range(-half.x, half.x), rng.Range(-half.y, half.y));
    // The rug is oval but the points come from a rectangle. Its corner (1.85, 2.45) over (2.15,
    // 2.75) has length 1.24, so it is dropped.
    if (room.kind == Room::Kind::Rug && glm::length(p / (room.playHalfSize + Vec2(.1f))) > 1) continue;
    // Within 1 of the start, a piece needs .9 to everything taken, not just to the start, which
    // keeps that area sparse.
    const float spacing = glm::distance(p, start) < 1 ? .9f : .42f;
    if (std::ranges::any_of(taken, [&](Vec2 q) { return glm::distance(p, q) < spacing; })) continue;
    const int index = static_cast<int>(taken.size());
    // Every third piece is the first kind and every third the second; the remaining third is a
    // coin toss between second and third kind. That makes roughly a third, a half and a sixth.
    const Litter kind = room.litter[index % 3 == 2 ? rng.Value() < .5f ? 1 : 2 : index % 3];
    const auto& meshes = kit.litter[static_cast<int>(kind)];
    MeshRenderer& piece = AddModel(dirt, "Piece", meshes[index % meshes.size()]);
    piece.GetObject()
        .SetLocalPosition({p.x, GroundHeight(room, p), p.y})
        .SetLocalEulerAngles({0, rng.Range(0, 360), 0})
        .SetLocalScale(1.6f)
        .SetLayer(kDirtLayer);
    piece.GetObject().Add<BoxCollider>(Vec3(.16f, .12f, .16f))._center = {0, .05f, 0};
    taken.push_back(p);
  }
  return dirt;
}

RollerController& AddRoller(Object& level, const Room& room, const Kit& kit, Vec2 start,
                            std::array<std::vector<Ref<Object>>*, kToolCount> items) {
  // The walker's origin is the drum's axle, so it starts one radius above the ground, plus .01 so
  // that the body does not begin inside it. On the rug that is .085 + .27 + .01 = .365.
  const float height = GroundHeight(room, start) + kDrumRadius + .01f;
  Object& walkerObject = level.AddChild("Roller", {start.x, height, start.y}).SetLocalEulerAngles({0, 180, 0});
  auto& roller = walkerObject.Add<RollerController>();
  auto& walker = walkerObject.Add<PlayerMovement>();
  auto& probe = walkerObject.Add<DetectCollision>();
  probe.bottomOffset = kDrumRadius;
  probe.collisionRadius = .12f;
  probe.GroundLayer = MaskOf(kGroundLayer);
  walker.GroundLayers = MaskOf(kGroundLayer);
  walker.Speed = 2.7f;
  walker.Acceleration = 6;
  walker.turnSpeed = 8;  // a rough circle of the thumb is followed, rather than the roller spinning where it is
  walker.DownwardPush = 1.2f;
  walker.GravityAmt = 12;
  walker.GravityBuildSpeed = 2;
  // One unit beyond the fence on each side, so the fence stops the body before these limits
  // matter.
  const Vec3 reach(room.playHalfSize.x + 1, 3, room.playHalfSize.y + 1);
  walker._playArea = {-reach, reach};
  // One point ahead of the axle and two behind it, spread sideways, in the roller's own frame.
  for (const Vec3& at : {Vec3(0, 0, .32f), Vec3(-.42f, 0, -.24f), Vec3(.42f, 0, -.24f)}) {
    walker.GroundChecks.push_back(walkerObject.AddChild("GroundCheck", at));
  }

  Object& body = walkerObject.AddChild("Body").SetLayer(kBodyLayer);
  auto& rigid = body.Add<Rigidbody>();
  // The walker has its own gravity settings above, so the rigid body's is off. Locked rotation and
  // zero friction let the sphere slide along a fence without rolling or sticking.
  rigid._useGravity = false;
  rigid._lockedRotation = glm::bvec3(true);
  body.Add<SphereCollider>(kDrumRadius)._friction = 0;
  walker.Rigid = rigid;

  Object& look = walkerObject.AddChild("Look");
  // The roll is modelled along z; a quarter turn lays it along x, the axle of the frames.
  Object& drum = look.AddChild("Drum").SetLocalEulerAngles({0, 90, 0}).SetLayer(kCleanerLayer);
  AddModel(drum, "Roll", kit.drum[room.kind == Room::Kind::Bed]);
  // Direction 2 is the roll's own z. With the axle about .28 above the ground, a radius of .32
  // reaches .04 below it, so even flat crumbs are touched.
  auto& sticky = drum.Add<CapsuleCollider>(kDrumRadius + .05f, kDrumLength + .1f, 2);
  sticky._isTrigger = true;
  drum.Add<CleanerTrigger>();
  Particles& sparkles = AddBurst(look, "Sparkles", ParticleSprite::Sparkle, 0);
  sparkles._shape = {.kind = EmitterShape::Kind::Sphere, .radius = .35f};
  sparkles._lifetime = {.35f, .6f};
  sparkles._speed = {.6f, 1.4f};
  sparkles._size = {.12f, .22f};
  sparkles._colors = {kWhite, Rgb(0xFFF3A0), Rgb(0xFFC2E0)};
  sparkles.GetObject().SetLocalPosition({0, .1f, .25f});
  drum.Add<CatchSparkle>()._sparkles = sparkles;
  for (int tool = 0; tool < kToolCount; ++tool) {
    Object& frame = AddModel(look, "Frame", kit.frames[tool]).GetObject();
    // Each tool's list gets its frame, and just the first starts visible. The drum is outside
    // these lists, so it stays when the tool changes.
    items[tool]->push_back(frame.SetActive(tool == 0));
  }
  roller._cylinderTransform = drum;
  roller._playerMovement = walker;
  // Degrees per unit travelled for rolling without slipping: the circumference is about 1.70, so
  // one unit turns the drum by about 212 degrees.
  roller._rotateMultiplier = 360 / (kTau * kDrumRadius);
  return roller;
}

/// The roller hops and spins, and the set shines.
Animator& AddFinish(Object& level, RollerController& roller) {
  // Found by the name that AddRoller gives it, and dereferenced at once, so the two must agree.
  // Moving "Look" rather than the roller itself leaves its body and ground checks out of the hop.
  Object& look = *roller.GetObject().FindChild("Look");
  Object& shine = AddCleanShine(level, roller.GetObject().LocalPosition() + Vec3(0, .4f, -.3f), 1.6f);
  Object& confetti = AddConfetti(level.AddChild("Party", {0, .5f, 0}), 2.5f);
  return level.Add<Animator>().AddTriggeredState(
      "Finish",
      Clip(kFinishSeconds)
          .Position(look, {{0, Vec3(0)}, {.3f, {0, .55f, 0}, Ease::OutCubic}, {.6f, Vec3(0), Ease::OutBounce}})
          .Rotation(look, {{0, Vec3(0)}, {.6f, {0, 360, 0}, Ease::OutCubic}})
          .Scale(look, {{0, 1}, {.15f, 1.15f}, {.6f, 1, Ease::OutBack}})
          .Track(roller, [&shine, &roller](float) { shine.SetLocalPosition(roller.GetObject().LocalPosition()); })
          .Active(shine, {{0, true}})
          .Active(confetti, {{.1f, true}}));
}

RollAndCleanLevel& BuildLevel(Object& root, const Room& room, const Kit& kit) {
  root.SetLocalPosition(room.offset);
  auto& level = root.Add<RollAndCleanLevel>();
  auto& separation = root.Add<LayerSeparation>();
  // Six of the ten pairs among the five layers. Those left over include body with ground, body
  // with fence and drum with dirt, the three that the game relies on.
  separation._pairs = {{kCleanerLayer, kGroundLayer}, {kCleanerLayer, kFenceLayer}, {kCleanerLayer, kBodyLayer},
                       {kBodyLayer, kDirtLayer},      {kDirtLayer, kGroundLayer},   {kDirtLayer, kFenceLayer}};

  if (room.kind == Room::Kind::Rug) {
    AddLivingRoom(root, room);
  } else {
    AddBedroom(root, room);
  }
  AddFence(root, room.playHalfSize, room.kind == Room::Kind::Rug, GroundHeight(room, Vec2(0)));
  const Vec2 start(0, room.playHalfSize.y - 1.1f);  // far from the stick, facing the viewer
  level._dirtsParent = AddDirt(root, room, kit, start);
  // Counted from the children rather than taken from room.pieces, since AddDirt may place fewer.
  level._dirtCount = level._dirtsParent->ChildCount();
  level._finishPercent = .9f;
  level._rollerController = AddRoller(root, room, kit, start, {&level._items_0, &level._items_1, &level._items_2});
  level._animator = AddFinish(root, *level._rollerController);
  return level;
}

ui::Joystick& AddStick(MiniGameManager& game) {
  Object& area = ui::AddRect(CanvasOf(game), "Stick");
  // First among the canvas's children, so that the other controls are drawn over it.
  area.SetSiblingIndex(0);
  auto& stick = area.Add<ui::Joystick>();
  stick._radius = 130;
  stick._deadZone = .08f;
  stick._isDragged = true;
  stick._base = ui::AddRect(area, "Base", {ui::kBottom, {0, 560}, {250, 250}}).Get<ui::Rect>();
  ui::AddImage(stick._base->GetObject(), "Ring", StickBase(250));
  stick._handle = ui::AddRect(stick._base->GetObject(), "Handle", {ui::kCenter, {0, 0}, {100, 100}}).Get<ui::Rect>();
  ui::AddImage(stick._handle->GetObject(), "Knob", StickKnob(100));
  return stick;
}

// Takes the frame by value because the drum is merged into it; the caller's model stays as it was.
ui::SpritePtr RollerIcon(Model frame, const Model& drum) {
  frame.Add(drum, TurnY(90));
  return ToolIcon(MakeMesh(std::move(frame)), TurnY(-35) * TurnX(-20));
}

}  // namespace

ui::SpritePtr RollerToolIcon(int tool) { return RollerIcon(RollerFrame(tool), RollerDrum(kRooms[0].drumEnds)); }

MiniGameManager& BuildRollerGame(Object& root) {
  Kit kit;
  std::array<Model, kToolCount> frames;
  // Each index writes only its own slot of `frames`, so the jobs need no lock.
  ParallelFor(kToolCount, [&](int first, int end) {
    for (int tool = first; tool < end; ++tool) frames[tool] = RollerFrame(tool);
  });
  // Copied, not moved: the icons below are made from the same models.
  for (int tool = 0; tool < kToolCount; ++tool) kit.frames[tool] = MakeMesh(frames[tool]);
  const Model drums[] = {RollerDrum(kRooms[0].drumEnds), RollerDrum(kRooms[1].drumEnds)};
  for (int i = 0; i < 2; ++i) kit.drum[i] = MakeMesh(drums[i]);
  for (int kind = 0; kind < 5; ++kind) {
    for (int seed = 0; seed < 4; ++seed)
      kit.litter[kind].push_back(MakeMesh(LitterPiece(static_cast<Litter>(kind), seed)));
  }
  const auto icon = [&](int tool) { return RollerIcon(frames[tool], drums[0]); };

  auto& game = root.Add<RollAndCleanMiniGameManager>();
  game._customSun = AddSun(root, {0, .3f, .6f}, 5.5f);
  game._customSkyBox = WarmSky();
  auto& controller = root.AddChild("Controller").Add<RollAndCleanController>();
  game.controller = controller;
  controller.manager = game;
  controller.Camera = AddCamera(root.AddChild("CameraPivot", kView.target), kView);
  controller._joystick = AddStick(game);
  game._toolSetHandler = AddToolBox(game, kToolPrice, {icon(0), icon(1), icon(2)});
  controller.Canvas = game._canvas;
  for (const Room& room : kRooms) {
    // The kit is captured by value because it is a local that ends with this function, while the
    // stored functions run later. The room can be a reference, as kRooms has static storage.
    controller.levels.push_back([&room, kit ](Object & level) -> auto& { return BuildLevel(level, room, kit); });
  }
  return game;
}

}  // namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts
