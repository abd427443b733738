#include "art/effects/coat_lumps.h"
#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "engine/paint/painter.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/vase/vase_game.h"
#include "game/minigames/vase/vase_models.h"

namespace VaseClean {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

constexpr Viewpoint kView{.target = {0, 1.34f, 0}, .yaw = 6, .pitch = 8, .range = 9};
constexpr Viewpoint kIntroView{.target = {0, 1.5f, 0}, .yaw = -14, .pitch = 22, .range = 10.5f};
constexpr float kIntroSeconds = 2.4f;
constexpr int kBrushLayer = 9;

// The dirt covers the front, which the brush's path sweeps row by row. Its mask is 1024 square, and the front takes
// this share of its rows: enough texels that the fixed thresholds fall at about nine tenths of it clean.
constexpr float kFrontTurn = 100;
constexpr float kMaskRowsUsed = .53f;
constexpr float kSweepTurn = 94;
constexpr int kSweepRows = 8;
constexpr float kTopRow = 2.33f;
constexpr float kBottomRow = .3f;
constexpr float kScrubRadius = .3f;
constexpr float kScrubStrength = 2.5f;  ///< Mud comes off in a few passes, not at a touch.

constexpr Paint kClay{0x7A4A2A, .12f};

/// The path runs across the front and back again, a row lower each time, from the lip down to the foot.
Spline SweepPath() {
  std::vector<Vec3> points;
  for (int row = 0; row < kSweepRows; ++row) {
    const float height = Lerp(kTopRow, kBottomRow, static_cast<float>(row) / (kSweepRows - 1));
    for (int i = 0; i <= 10; ++i) {
      const float share = static_cast<float>(row % 2 ? 10 - i : i) / 10;
      points.push_back(OnVase(Lerp(-kSweepTurn, kSweepTurn, share), height, .02f));
    }
  }
  return Spline(std::move(points));
}

/// Keeps the brush's bristles on the vase, and scrubs to and fro while a finger is down. Once the vase is clean it
/// shrinks away, rather than lie across the plate at the foot where its path ends.
class HugVase : public Component {
 public:
  Ref<Object> _tool;
  Ref<Object> _celebration;  ///< Shown when the vase is clean.
  Ref<Painter> _scrub;
  Ref<Particles> _flecks;
  Ref<Particles> _bubbles;
  bool _isHeld = false;

 private:
  void OnAfterFrame() override {
    const Vec3 at = GetObject().LocalPosition();
    // Half turned toward the viewer, so that the brush shows its back and handle even at the vase's sides.
    const Vec3 inward = Normalize(Lerp(kForward, Normalize(Vec3(-at.x, 0, -at.z)), .55f));
    _wobble = _isHeld ? _wobble + Time::Delta() : 0;
    const float sway = _isHeld ? std::sin(_wobble * 28) * 9 : 0;
    GetObject().SetLocalRotation(LookRotation(inward) * Euler(kTilt, 0, sway));
    _tool->SetLocalPosition({0, 0, _isHeld ? -.02f * std::abs(std::sin(_wobble * 28)) : -.03f});
    const bool isBiting = _scrub->LastChange() > 0;
    _flecks->_isEmissionOn = _bubbles->_isEmissionOn = isBiting;
    if (_celebration && _celebration->IsActive() && !std::exchange(_isPutAway, true)) {
      tween::Scale(GetObject(), Vec3(0), kPutAwaySeconds).Ease(Ease::InBack);
    }
  }

  static constexpr float kTilt = -18;  ///< Degrees; shows the top of the brush.
  static constexpr float kPutAwaySeconds = .4f;
  float _wobble = 0;
  bool _isPutAway = false;
};

Paintable& AddGrime(Object& outside) {
  const Model front = VaseFront(kFrontTurn);
  Model uvFront = front;
  for (Vertex& vertex : uvFront.vertices) vertex.uv.y *= kMaskRowsUsed;
  auto& renderer = AddModel(outside, "Front", MakeMesh(SelfShaded(uvFront)));
  auto& grime = outside.Add<Paintable>();
  grime._look = {.kind = CoatLook::Kind::Mud, .dark = Rgb(0x5A3520), .light = Rgb(0xA0703F)};
  grime.MapByUv({1024, 1024}, uvFront);
  // Worked out a few texels apart and read between: the mask holds half a million of them, the mud's detail is coarse.
  const Bounds box = front.ComputeBounds();
  const Area across{{box.min.x + box.min.z, box.min.y}, {box.max.x + box.max.z, box.max.y}};
  const Area against{{box.min.x - box.max.z, box.min.y}, {box.max.x - box.min.z, box.max.y}};
  const Tabulated uneven([](Vec2 at) { return Mottle(at * 2.2f, 4) - .5f; }, across, .01f);
  const Tabulated splashes([](Vec2 at) { return Splashes(at * 3.5f, .3f, 9); }, against, .0086f);
  grime.Fill([&](Vec3 p) { return .69f + uneven({p.x + p.z, p.y}) * .5f + splashes({p.x - p.z, p.y}) * .2f; });
  renderer._coats = {grime};

  std::vector<Ball> clods;
  Rng rng(5);
  for (int i = 0; i < 40; ++i) {
    clods.push_back({OnVase(rng.Range(-80, 80), rng.Range(.35f, 2.3f), -.01f), rng.Range(.03f, .06f)});
  }
  const Model clod = Blobs({{{0, 0, 0}, .8f}, {{.5f, .3f, 0}, .6f}, {{-.3f, .2f, .5f}, .55f}}, .3f, .2f, 90);
  AddCoatLumps(outside, grime, std::move(clods), Painted(clod, kClay));
  return grime;
}

/// Lumps of dried mud and pebbles, stuck along the brush's rows.
void AddDirtPieces(Object& dirts, Object& fallen) {
  const Model clod = Painted(
      Blobs({{{0, 0, 0}, .12f}, {{.08f, .05f, -.02f}, .09f}, {{-.07f, .03f, .01f}, .08f}}, .04f, .02f, 500), kClay);
  const Model pebble = Painted(Sphere(.09f, 14), {0xB9A7E0, .5f}, Size(1.3f, .9f, .7f));
  const MeshPtr shapes[] = {MakeMesh(SelfShaded(clod)), MakeMesh(SelfShaded(pebble))};
  Rng rng(12);
  for (int i = 0; i < 7; ++i) {
    const float height = Lerp(kTopRow - .28f, kBottomRow + .1f, static_cast<float>(i) / 6);
    const float turn = rng.Range(-55, 55);
    Object& piece = dirts.AddChild("Dirt", OnVase(turn, height, .03f));
    piece.SetLocalRotation(LookRotation(-Normalize(Vec3(piece.LocalPosition().x, 0, piece.LocalPosition().z))) *
                           Euler(rng.Range(0, 360), 0, rng.Range(0, 360)));
    AddModel(piece, "Lump", shapes[i % 3 == 2 ? 1 : 0]);
    auto& body = piece.Add<Rigidbody>();
    body._isKinematic = true;
    body._useGravity = false;
    body._mass = .5f;
    piece.Add<SphereCollider>(.09f);
    auto& trigger = piece.Add<SphereCollider>(.17f);
    trigger._isTrigger = true;
    auto& script = piece.Add<CollideForceScript>();
    script.CollisionLayerIndex = kBrushLayer;
    script.ForceOffsetX = 30, script.ForceOffsetY = 40, script.ForceOffsetZ = 25, script.TorqueOffset = 4;
    script.Newparent = fallen;
  }
}

/// What the falling pieces land on and bounce off.
void AddColliders(Object& level) {
  auto& table = level.AddChild("TableTop", {0, -.25f, 0}).Add<BoxCollider>(Vec3(12, .5f, 10));
  table._friction = .8f;
  level.AddChild("Belly", {0, 1.1f, 0}).Add<SphereCollider>(.78f);
  level.AddChild("Neck", {0, 2.05f, 0}).Add<CapsuleCollider>(.3f, .9f);
}

BrushController& AddBrush(Object& vase, VaseCleaningMinigameManager& game, Paintable& grime) {
  Object& brush = vase.AddChild("Brush");
  auto& follower = brush.Add<SplineFollower>();
  follower._spline = SweepPath();
  Object& tool = brush.AddChild("Tool");
  AddModel(tool, "Scrubber", SelfShaded(ScrubBrush(paint::kCandyfloss, paint::kSunny)))
      .GetObject()
      .SetLocalScale(.6f)
      .SetLocalRotation(Euler(-90, 0, 0) * Euler(0, 0, 0));
  brush.SetLayer(kBrushLayer);
  tool.SetLayerInChildren(kBrushLayer);
  brush.Add<SphereCollider>(.16f);

  auto& scrub = brush.AddChild("Scrub", {0, 0, .05f}).Add<Painter>();
  scrub._targets = {grime};
  scrub._radius = kScrubRadius;
  scrub._strength = kScrubStrength;
  auto& hug = brush.Add<HugVase>();
  hug._tool = tool;
  hug._scrub = scrub;
  Object& spray = brush.AddChild("Spray", {0, 0, -.1f});
  hug._bubbles = AddBubbles(spray, .5f);
  hug._flecks = AddSplash(spray, .4f);
  hug._flecks->_colors = {Rgb(0xA0703F), Rgb(0x7A4A2A), Rgb(0xC9F0FF)};

  auto& controller = game.GetObject().Add<BrushController>();
  controller._inputController = AddTouchSurface(game).Add<InputController>();
  controller._splineFollower = follower;
  controller._inputController->OnSelected.Add(&hug, [&hug](Vec3) { hug._isHeld = true; });
  controller._inputController->OnRelease.Add(&hug, [&hug] { hug._isHeld = false; });
  return controller;
}

void AddRoom(Object& level) {
  Model table = Floor({{-5, -5}, {5, 3}}, 1.1f);
  Model wall = Wall({{-5, 0}, {5, 7}}, 3, 1.2f);
  Model props;
  props.Add(PottedPlant(paint::kCandyfloss), At(-1.45f, 0, 1.2f) * Size(1.5f) * TurnY(30));
  props.Add(SoapBottle(paint::kMint), At(1.35f, 0, .9f) * Size(1.1f) * TurnY(-25));
  props.Add(Sponge(), At(-1.05f, 0, -1.1f) * Size(.45f) * TurnY(20));
  props.Add(Painted(Puck(1.05f, .05f, .04f, 48), {0xFFF9F2, .6f}), At(0, .05f, 0));  // a doily under the vase
  props.Add(Torus(1.05f, .035f, 48), {0xFFC4DC, .6f}, At(0, .06f, 0));
  Model vase = Vase();
  BakeOcclusion({&table, &wall, &props, &vase}, {{-4, -.2f, -3}, {4, 4, 3.2f}});
  AddBackdrop(level, "Table", std::move(table), PlankPattern());
  AddBackdrop(level, "Wall", std::move(wall), StripePattern(Rgb(0xFFD9DF), Rgb(0xFFEBEA)))._receivesShadow = false;
  AddModel(level, "Props", std::move(props));
  AddModel(level.AddChild("Vase"), "Glaze", std::move(vase));
}

}  // namespace

MiniGameManager& BuildVaseGame(Object& root) {
  auto& game = root.Add<VaseCleaningMinigameManager>();
  game._customSun = AddSun(root, {0, 1.2f, 0}, 4, {-.45f, .95f, -.5f});
  game._customSkyBox = WarmSky();
  game._camera = AddCamera(root, kView);
  Object& eye = game._camera->GetObject();
  eye.Add<Animator>().AddStartState(
      "Intro", Clip(kIntroSeconds)
                   .Position(eye, {{0, kIntroView.Eye()}, {kIntroSeconds, kView.Eye(), Ease::InOutCubic}})
                   .Rotation(eye, {{0, {kIntroView.pitch, kIntroView.yaw, 0}},
                                   {kIntroSeconds, {kView.pitch, kView.yaw, 0}, Ease::InOutCubic}}));
  Object& level = root.AddChild("Room");
  AddRoom(level);
  AddColliders(level);

  Object& vase = *level.FindChild("Vase");
  Object& outside = vase.AddChild("Outside");
  Paintable& grime = AddGrime(outside);
  game._vase_outside = outside;
  auto& counter = outside.Add<ColorCounter>();
  counter._surfaces = {grime};
  game.Color = counter;

  game._dirtsParent = vase.AddChild("Dirts");
  AddDirtPieces(*game._dirtsParent, level.AddChild("Fallen"));
  game._brushController = AddBrush(vase, game, grime);

  Object& party = root.AddInactiveChild("Celebration");
  AddConfetti(party, 1.4f).SetLocalPosition({0, 2.4f, -.6f}).SetActive(true);
  AddCleanShine(party, {0, 1.2f, -1}, 1.3f).SetActive(true);
  game._confetti = party;
  game._brushController->_splineFollower->GetObject().Get<HugVase>()->_celebration = party;
  return game;
}

}  // namespace VaseClean
