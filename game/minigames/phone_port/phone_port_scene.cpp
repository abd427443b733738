/*
 * Builds the two levels of the phone cleaning game: the phone on its desk, and a stick with its
 * dirt for each stage. `BuildPhonePortGame` makes the shared meshes once and registers a builder
 * per level; `BuildLevel` then reads that level's `Theme` and hands each `StagePlan` to `AddDirt`
 * and `AddStick`. The plan's dirt list sets both the pieces on the phone and the collect points on
 * the tip, so the two counts agree. Dirt is given in the phone's space and shifted by
 * `kPhoneCorner`, while the stick moves in a turned frame of its own.
 */
#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "engine/physics/physics.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/phone_port/phone_port_game.h"
#include "game/minigames/phone_port/phone_port_models.h"
#include "game/minigames/shared/dpad_stick.h"

namespace Minigame::CleanPhone {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;
using MiniGame::CleanPhone::CP_Gameplay;
using MiniGame::CleanPhone::CP_StageBehaviour;

namespace {

constexpr Viewpoint kView{.target = {0, .5f, 2.2f}, .yaw = -8, .pitch = 24, .range = 11.3f};
/// The phone is placed so that the middle of its bottom edge is at the origin.
constexpr Vec3 kPhoneCorner{-kPhoneSize.x / 2, 0, 0};
/// What each stage's tip touches, and the dirt that only it can reach.
constexpr int kTipLayers[] = {24, 25};
constexpr int kDirtLayers[] = {26, 27};
// Tip and dirt touch once their centres are within .15 + .12 = .27. At rest the tip's centre is
// about .55 in front of the edge and the dirt's about .06, so nothing is gathered until the head
// pushes in.
constexpr float kTipRadius = .15f;
constexpr float kDirtRadius = .12f;
/// From the head toward the phone: the stick comes in from the lower right, held by someone out of the picture.
constexpr Vec3 kShaftToPhone{-.4f, -.2f, 1};
/// Steering, the tip reaches just inside the openings; at rest it stands back from them.
constexpr float kReachIn = .06f;
constexpr float kStandBack = .6f;
constexpr Vec3 kParkedOffset{3.6f, -.6f, -1.8f};
// With the phone centred on x = 0, this leaves .18 of its 1.3 half width free at each side; in
// height it runs from .25 to .65.
const DpadBox kEdgeBox{{-1.12f, kEdgeMiddle - .2f}, {1.12f, kEdgeMiddle + .2f}};

/// A puff of dust and a few glints each time the tip gathers a piece.
class GatherPuff : public Component {
 public:
  std::vector<Ref<Object>> _points;
  Ref<Particles> _dust;
  Ref<Particles> _glints;

 private:
  void OnAfterFrame() override {
    int held = 0;
    for (const auto& point : _points) held += point->ChildCount();
    // The exchange stores the new count even when nothing was gained, so each rise counts once.
    // Two pieces gathered in one frame give a single puff.
    if (held <= std::exchange(_held, held)) return;
    _dust->Emit(10);
    _glints->Emit(5);
  }

  int _held = 0;
};

enum class Tool { Swab, Brush };
enum class Grime { Fluff, Crumb };

struct StagePlan {
  Tool tool;
  Grime grime;
  std::vector<Vec3> dirt;  ///< In the phone's space; one collect point each.
};

/// What one level's phone and desk look like, and which openings each stage cleans.
struct Theme {
  PhoneLook phone;
  uint32_t desk;
  std::array<uint32_t, 2> wallpaper;
  Paint swab;
  std::array<Paint, 2> brush;
  std::array<StagePlan, CP_Gameplay::kStageCount> stages;
};

// The phone reaches from its edge toward +z, so -.06 brings the piece slightly out of its opening,
// to where the tip can meet it.
Vec3 Nudged(Vec3 point, float dx, float dy) { return point + Vec3(dx, dy, -.06f); }

std::vector<Vec3> SpeakerDirt(bool left, bool right) {
  const std::vector<Vec3> holes = SpeakerHoles(left, right);
  std::vector<Vec3> dirt;
  // Takes every other hole and alternates the nudge: holes 0 and 4 go down by .05, holes 2 and 6
  // go up.
  for (size_t i = 0; i < holes.size(); i += 2) dirt.push_back(Nudged(holes[i], 0, i % 4 ? .05f : -.05f));
  return dirt;
}

std::vector<Vec3> PortDirt(int count) {
  std::vector<Vec3> dirt;
  for (int i = 0; i < count; ++i) {
    // Centres the row on the port: three pieces stand at -.24, 0 and .24, four at -.36, -.12, .12
    // and .36.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * .24f;
    dirt.push_back(Nudged(PortMiddle(), x, i % 2 ? .04f : -.03f));
  }
  return dirt;
}

std::vector<Vec3> JackAndSpeakerDirt() {
  std::vector<Vec3> dirt{Nudged(JackMiddle(), -.06f, .03f), Nudged(JackMiddle(), .08f, -.04f)};
  for (const Vec3& point : SpeakerDirt(false, true)) dirt.push_back(point);
  return dirt;
}

const Theme& ThemeOf(int level) {
  // Built on the first call and kept for good, so the references handed out stay valid. `level` is
  // not checked and must be 0 or 1.
  static const Theme kThemes[] = {
      {.phone = {{0xFF5C9E, .45f}, {0xFFCB33, .6f, 0, .1f}, Rgb(0x8A55F0), Rgb(0x35C8FF), false},
       .desk = 0xF7CE9C,
       .wallpaper = {0xD5FBF4, 0x9BEDE2},
       .swab = paint::kAzure,
       .brush = {paint::kGrape, paint::kCandyfloss},
       .stages = {StagePlan{Tool::Swab, Grime::Fluff, SpeakerDirt(true, true)},
                  StagePlan{Tool::Brush, Grime::Fluff, PortDirt(3)}}},
      {.phone = {{0x3FDD96, .45f}, {0xFFF9F2, .6f, 0, .12f}, Rgb(0xFF8A24), Rgb(0xFF4F7B), true},
       .desk = 0xC6ECFA,
       .wallpaper = {0xFFEBEA, 0xFFD9DF},
       .swab = paint::kCandyfloss,
       .brush = {paint::kAzure, paint::kSunny},
       .stages = {StagePlan{Tool::Brush, Grime::Crumb, PortDirt(4)},
                  StagePlan{Tool::Swab, Grime::Fluff, JackAndSpeakerDirt()}}},
  };
  return kThemes[level];
}

/// One look of each tool, shared by the levels.
struct Kit {
  // Tools are indexed by level, as each takes its colours from its theme; both levels use both
  // tools.
  std::array<MeshPtr, 2> swabs;
  std::array<MeshPtr, 2> brushes;
  // By `Grime` value, then by seed. `AddDirt` casts the enum to get the first index, so `MakeKit`
  // has to fill the rows in the enum's order.
  std::array<std::array<MeshPtr, 3>, 2> grime;
};

Kit MakeKit() {
  Kit kit;
  for (int level = 0; level < 2; ++level) {
    const Theme& theme = ThemeOf(level);
    kit.swabs[level] = MakeMesh(CottonSwab(theme.swab));
    kit.brushes[level] = MakeMesh(SpiralBrush(theme.brush[0], theme.brush[1]));
  }
  for (int seed = 0; seed < 3; ++seed) {
    kit.grime[0][seed] = MakeMesh(Fluff(1, seed));
    kit.grime[1][seed] = MakeMesh(Crumb(1, seed));
  }
  return kit;
}

void AddDesk(Object& level, const Theme& theme, Model& phone) {
  Model props;
  props.Add(PottedPlant(paint::kTangerine), At(-2.1f, 0, 6.6f) * Size(2.2f));
  props.Add(RubberDuck(), At(2.0f, 0, 5.2f) * TurnY(-140) * Size(1.2f));
  Model floor = Floor({{-7, -9}, {7, 11}}, 2.2f);
  Model wall = Wall({{-9, 0}, {9, 9}}, 9, 2);
  // The three models are baked together, so this has to come before the moves below, and before
  // `BuildLevel` moves the phone into its shell.
  BakeOcclusion({&phone, &props, &floor}, {{-5, -.2f, -3}, {5, 3, 9}});
  AddModel(level, "Props", std::move(props));
  AddBackdrop(level, "Desk", std::move(floor), PlankPattern(Rgb(theme.desk)));
  const auto [ground, stripe] = theme.wallpaper;
  AddBackdrop(level, "Wall", std::move(wall), StripePattern(Rgb(ground), Rgb(stripe)))._receivesShadow = false;
}

/// Pokes the phone on its way into a stage, and wiggles it on the way out.
Animator& AddPhoneMoves(Object& phone, float lean) {
  // The keys are taken from the phone's position at this moment, so it must already stand at its
  // resting place when the moves are added.
  return phone.Add<Animator>()
      .AddTriggeredState("Enter", Clip(.45f).Position(phone, {{0, phone.LocalPosition()},
                                                              {.15f, phone.LocalPosition() + Vec3(0, .12f, 0)},
                                                              {.45f, phone.LocalPosition(), Ease::OutBounce}}))
      .AddTriggeredState(
          "Exit",
          Clip(.5f).Rotation(
              phone, {{0, Vec3(0)}, {.12f, {0, lean, 0}}, {.3f, {0, -lean, 0}}, {.5f, Vec3(0), Ease::OutBack}}));
}

void AddDirt(Object& phone, const StagePlan& plan, int layer, const Kit& kit) {
  const int kind = static_cast<int>(plan.grime);
  for (size_t i = 0; i < plan.dirt.size(); ++i) {
    // The shell is shifted by the same corner inside the same parent, which keeps the dirt at its
    // opening while the phone hops or wiggles.
    Object& dirt = phone.AddChild("Dirt", plan.dirt[i] + kPhoneCorner).SetLayer(layer);
    dirt.SetLocalEulerAngles({static_cast<float>(i) * 67, static_cast<float>(i) * 131, 0});
    // Only the child that carries the mesh is scaled; the collider sits on the parent and keeps
    // its radius of .12. The three seeds repeat from the fourth piece on.
    AddModel(dirt, "Look", kit.grime[kind][i % 3]).GetObject().SetLocalScale(plan.grime == Grime::Fluff ? .27f : .2f);
    dirt.Add<SphereCollider>(kDirtRadius);
  }
}

CP_StickController& AddStick(Object& stage, const StagePlan& plan, int layer, const Kit& kit, int level) {
  // The frame is turned so that the controller can steer in its local x and z alone, leaving y for
  // depth.
  const Quat plane = Euler(90, 0, 0);  // local x along the edge, local -z up it, local y into the phone
  Object& frame = stage.AddInactiveChild("Stick").SetLocalRotation(plane);
  auto& stick = frame.Add<CP_StickController>();
  stick._box = kEdgeBox;
  stick._container = frame.AddChild("Container", {kEdgeBox.At({0, 0}).x, 0, -kEdgeBox.At({0, 0}).y});
  stick._rotateContainer = stick._container->AddChild("Head");
  // Directions are written in the level's axes, and the inverse brings them into the turned frame.
  // The same vector then tilts the shaft and sets the push, so the head slides along its own
  // shaft: .06 inward when steered, .6 outward at rest.
  const Vec3 inward = glm::inverse(plane) * Normalize(kShaftToPhone);
  stick._rotateContainer->SetLocalRotation(FromToRotation(kUp, inward));
  stick._selectPos = inward * kReachIn;
  stick._releasePos = -inward * kStandBack;
  stick._initPos = stick._releasePos + glm::inverse(plane) * kParkedOffset;
  stick._rotateCurve = {{0, 0}, {1, 1, Ease::InOutSine}};

  Object& head = *stick._rotateContainer;
  const bool isSwab = plan.tool == Tool::Swab;
  MeshRenderer& look = AddModel(head, "Look", isSwab ? kit.swabs[level] : kit.brushes[level]);
  look._receivesShadow = false;

  // The tip sits at the head's origin, the middle of the modelled head. The layer goes on the
  // object that holds the trigger, since layers decide which dirt it meets.
  Object& tip = head.AddChild("Tip").SetLayer(layer);
  tip.Add<SphereCollider>(kTipRadius)._isTrigger = true;
  auto& interaction = tip.Add<CP_StickInteractionController>();
  // One collect point for each piece of dirt: the stage ends when the points run out, so with more
  // points than pieces it could not end.
  const int count = static_cast<int>(plan.dirt.size());
  for (int i = 0; i < count; ++i) {
    // Spreads the points evenly round the shaft: three pieces sit at 20, 140 and 260 degrees.
    const float around = static_cast<float>(i) * 360 / static_cast<float>(count) + 20;
    const Vec2 ring = Polar(glm::radians(around), isSwab ? .15f : .16f);
    // On the swab, neighbours alternate between heights -.1 and .02 so that they overlap less; on
    // the brush all sit at -.05. As children of the head, the points carry their pieces round with
    // the spin.
    Object& point =
        head.AddChild("Collected", {ring.x, isSwab ? -.1f + static_cast<float>(i % 2) * .12f : -.05f, ring.y});
    point.SetLocalScale(.8f);
    interaction._collectPoints.push_back(point);
  }
  auto& puff = head.Add<GatherPuff>();
  // This copies the list, so it has to follow the loop that fills it.
  puff._points = interaction._collectPoints;
  puff._dust = AddDust(tip, .35f, Rgb(0xD9C2A8, .8f));
  // With steady emission off, the dust comes from the `Emit` call in `GatherPuff`.
  puff._dust->_isEmissionOn = false;
  puff._glints = AddBurst(tip, "Glints", ParticleSprite::Sparkle, 0);
  puff._glints->_speed = {.6f, 1.4f};
  puff._glints->_size = {.08f, .16f};
  return stick;
}

CP_Gameplay& BuildLevel(Object& level, int index, const Kit& kit) {
  const Theme& theme = ThemeOf(index);
  auto& play = level.Add<CP_Gameplay>();
  auto& layers = level.Add<LayerSeparation>();
  // Each tip is paired with the other stage's dirt, to keep them apart: the first stick passes
  // through the second stage's pieces, which are on the phone from the start.
  layers._pairs = {{kTipLayers[0], kDirtLayers[1]}, {kTipLayers[1], kDirtLayers[0]}};

  Model phone = std::move(Model().Add(Phone(theme.phone), At(kPhoneCorner)));
  Object& hop = level.AddChild("PhoneHop");
  Object& outer = hop.AddChild("Phone");
  Object& body = outer.AddChild("Body");
  // Bakes shade into `phone`, so it must run while the model is still here, before the next line
  // moves it away.
  AddDesk(level, theme, phone);
  AddModel(body, "Shell", std::move(phone));

  Object& exit = level.AddChild("StickExit", {.55f, 2.1f, -2.4f}).SetLocalEulerAngles({-35, 20, 40});
  // Each stage animates its own object, the body nested in the outer one, so the first stage's
  // wiggle and the second stage's poke can overlap without overwriting each other. The closing hop
  // has a third object, for the same reason.
  const std::array<Ref<Animator>, 2> moves{AddPhoneMoves(outer, 4), AddPhoneMoves(body, -4)};
  // The layer arrays and `moves` hold two entries each and are indexed by stage here, so a higher
  // `kStageCount` needs more entries in all of them. The order of pushing is the order in
  // `_stages`.
  for (int k = 0; k < CP_Gameplay::kStageCount; ++k) {
    const StagePlan& plan = theme.stages[k];
    AddDirt(body, plan, kDirtLayers[k], kit);
    auto& stage = level.AddInactiveChild(k == 0 ? "FirstStage" : "SecondStage").Add<CP_StageBehaviour>();
    stage._phoneAnimator = moves[k];
    stage._stick = AddStick(stage.GetObject(), plan, kTipLayers[k], kit, index);
    stage._stick->_exitTransform = exit;
    stage._interaction = stage._stick->GetObject().GetInChildren<CP_StickInteractionController>();
    play._stages.push_back(stage);
  }

  play._levelCamera = AddCamera(level.AddChild("CameraPivot", kView.target), kView);
  Object& shine = AddCleanShine(level, PortMiddle() + kPhoneCorner + Vec3(0, .2f, -.4f), 1.2f);
  const Vec3 rest(0);
  // The closing clip switches the shine on at its first key, then lifts the whole phone by .3 and
  // drops it back.
  play._gamePlayAnimator = level.Add<Animator>().AddTriggeredState(
      "Exit", Clip(.6f)
                  .Active(shine, {{0, true}})
                  .Position(hop, {{0, rest}, {.25f, Vec3(0, .3f, 0), Ease::OutQuad}, {.6f, rest, Ease::OutBounce}}));
  return play;
}

}  // namespace

MiniGameManager& BuildPhonePortGame(Object& root) {
  // The level builders below each hold a share of the kit, so its meshes outlive this function and
  // are not built again for each level.
  auto kit = std::make_shared<const Kit>(MakeKit());
  auto& game = root.Add<CP_MinigameManager>();
  game._customSun = AddSun(root, {0, .5f, 2.4f}, 5);
  game.InputManager = AddTouchSurface(game).Add<CP_InputManager>();
  // Needs `InputManager`, so it follows the line that sets it.
  AddDpadStick(game, *game.InputManager);
  for (int index = 0; index < 2; ++index) {
    game._gamePlays.push_back([index, kit](Object& level) -> CP_Gameplay& { return BuildLevel(level, index, *kit); });
  }
  return game;
}

}  // namespace Minigame::CleanPhone
