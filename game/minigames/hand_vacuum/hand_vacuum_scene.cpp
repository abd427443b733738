/*
 * Builds the vacuuming game in code and runs its moment-to-moment effects. BuildHandVacuumGame
 * makes the meshes that the levels share, sets up the manager, input and tool box, and hands the
 * manager one builder per theme. Such a builder lays out room, dust, snacks, vacuum and camera in
 * that order, because later steps use what earlier ones return or register. In play, VacuumHum
 * reads the nozzle each frame and drives the shaking, the air, the dust painter and the creep of
 * nearby snacks. FinishShine waits for the closing shine, then clears the dust and sets off the
 * twirl.
 */
#include "art/effects/coat_lumps.h"
#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/ui/tool_icon.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/paint/painter.h"
#include "engine/scene/ease.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/hand_vacuum/hand_vacuum_game.h"
#include "game/minigames/hand_vacuum/hand_vacuum_models.h"

namespace MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

constexpr Viewpoint kView{.target = {.02f, 1.46f, -.02f}, .yaw = -11, .pitch = 47, .range = 12.6f};
constexpr float kMouthHeight = 1.6f;  ///< Of the vacuum's mouth above the floor; the seat's top is 1.38 to 1.5.
// Both the scale the body is built with and the base of the scale that VacuumHum rewrites every
// frame, so the two cannot drift apart.
constexpr float kVacuumSize = .72f;
/// Where snacks lie on the seat, in x and z.
constexpr Area kSpread{{-.98f, -.95f}, {.92f, .52f}};
constexpr int kToolPrice = 250;

/// What one level's chair, room and mess look like.
struct Theme {
  ChairPaint chair;
  Paint leftPillow, rightPillow;
  std::array<uint32_t, 2> wallpaper;
  std::array<uint32_t, 4> rug;
  enum class Mess { CerealAndPopcorn, SweetsAndCereal } mess;
  Vec3 vacuumStart;  ///< Of the mouth, in x and z.
  int seed;
};

// Filled by position, so the values must follow the order of Theme's fields. The level builders
// keep references to these entries, which therefore have to outlive the function that registers
// them.
const Theme kThemes[] = {
    {{{0x1FB9D6, .1f}, {0x17A0C8, .1f}, {0x9BEEF5, .3f}},
     {0xFFCB33, .12f, 0, .06f},
     {0xC29BFF, .12f},
     {0xFFD9DF, 0xFFEBEA},
     {0xFFB3C1, 0xFFF3E6, 0xFFD0D0, 0xFFF3E6},
     Theme::Mess::CerealAndPopcorn,
     {.62f, 0, -.3f},
     7},
    {{{0xA57DFF, .1f}, {0x8A5FF0, .1f}, {0xE6D8FF, .3f}},
     {0xFFCB33, .12f, 0, .06f},
     {0x5EE0B0, .12f, 0, .04f},
     {0xD5F5EE, 0xE8FBF6},
     {0xB9E8FF, 0xFFFFFF, 0xC8F0DA, 0xFFFFFF},
     Theme::Mess::SweetsAndCereal,
     {-.6f, 0, -.35f},
     11},
};

constexpr uint32_t kCrumbDark = 0xC9803C, kCrumbLight = 0xFFD79A;

/// Meshes that every level shares.
struct Kit {
  std::array<MeshPtr, 3> vacuums;
  MeshPtr ring, sweet;
  std::array<MeshPtr, 3> popcorn;
};

/// Hums while the vacuum runs: the body shivers, air swirls into the mouth, dust lifts where it passes, and the body
/// bobs at every swallow.
class VacuumHum : public Component {
 public:
  // Set by the scene.
  Ref<HandheldVacuumCleaner> _nozzle;
  Ref<Particles> _suction;
  Ref<Particles> _crumbs;  ///< Drawn in with the air.
  Ref<Particles> _glints;  ///< Left on the clean seat behind it.
  Ref<Object> _dustPainter;
  Ref<Object> _switch;
  std::vector<Ref<Object>> _skins;   ///< Whichever is active places the switch.
  std::vector<Ref<Object>> _snacks;  ///< Those near the running mouth creep toward it.

  /// A twirl and a hop, for the finish.
  void Cheer() { _cheer = 0; }

 private:
  void OnAfterFrame() override {
    // The nozzle's collider doubles as the on switch: whatever enables it also starts the
    // particles, the dust painter and the shiver.
    const bool isRunning = _nozzle->Collider->IsEnabled();
    _suction->_isEmissionOn = _crumbs->_isEmissionOn = _glints->_isEmissionOn = isRunning;
    _dustPainter->SetActive(isRunning);
    // Any change of the count starts one gulp, so two snacks swallowed in the same frame still
    // make a single bob.
    if (_nozzle->CollectedItem() != _swallowed) {
      _swallowed = _nozzle->CollectedItem();
      _gulp = 1;
    }
    // A gulp fades from 1 to 0 in a fifth of a second. The shiver below takes a sixth of a second
    // to build up or die down, so the motor doesn't snap on and off.
    _gulp = std::max(0.f, _gulp - Time::Delta() * 5);
    _shiver = MoveTowards(_shiver, isRunning ? 1.f : 0.f, Time::Delta() * 6);
    const auto t = static_cast<float>(Time::Now());
    // Two sines of unrelated speed keep the shake from looking like a plain swing. Together they
    // stay within 2.4 degrees.
    const float shake = _shiver * (1.6f * std::sin(t * 71) + .8f * std::sin(t * 43));
    constexpr float kCheerSeconds = .9f;
    // Runs from 0 to 1 in .9 s and rests at 1, where the twirl is a full 360 degrees and the hop
    // is back to nothing, so the idle pose equals the resting one.
    _cheer = std::min(_cheer + Time::Delta() / kCheerSeconds, 1.f);
    const float twirl = 360 * Eased(Ease::OutCubic, _cheer), hop = std::sin(_cheer * kPi);
    // Rebuilt from the resting pose each frame, so shakes never add up. The twirl stands on the
    // left and turns about the parent's upright axis, while shake and gulp stand on the right and
    // tilt the body about its own axes.
    GetObject().SetLocalRotation(Euler(0, twirl, 0) * _rest * Euler(shake * .6f, shake * .4f, shake - _gulp * 4));
    // The hop is a swelling, not a lift: halfway through the twirl the scale peaks at .72 * 1.2 =
    // .864.
    GetObject().SetLocalScale(kVacuumSize * (1 + .06f * _gulp + .2f * hop));
    if (isRunning) Draw(t);
    for (int tool = 0; tool < std::ssize(_skins); ++tool) {
      // SwitchSpot answers in the model's space, and its z changes sign on the way to the
      // object's. Done each frame, so a change of tool moves the switch with no further call.
      if (_skins[tool]->IsActive()) _switch->SetLocalPosition(SwitchSpot(tool) * Vec3(1, 1, -1));
    }
  }
  // Keeps the turn that AddVacuum gave the skins. It has to be read before OnAfterFrame first
  // overwrites that rotation.
  void OnStart() override { _rest = GetObject().LocalRotation(); }

  void Draw(float t) {
    constexpr float kPull = .7f, kSpeed = .5f;
    const Vec3 mouth = _nozzle->GetObject().Position();
    for (size_t i = 0; i < _snacks.size(); ++i) {
      Object& snack = *_snacks[i];
      // A piece that has been taken off the loose layer is no longer this method's to move.
      if (snack.Layer() != SuctionCollector::kLoosePieceLayer) continue;
      // Height is left out, so a snack slides level and keeps its own y.
      const Vec3 way{mouth.x - snack.Position().x, 0, mouth.z - snack.Position().z};
      const float distance = glm::length(way);
      // The lower bound also guards the division by the distance below.
      if (distance > kPull || distance < .01f) continue;
      // The pull is 1 at the mouth and 0 at the rim. A snack .35 away gets .5 and so creeps at .25
      // units a second.
      const float pull = 1 - distance / kPull;
      // The index shifts the phase, so neighbouring snacks don't tremble in step.
      const float jitter = std::sin(t * 60 + static_cast<float>(i)) * .01f * pull;
      snack.SetPosition(snack.Position() + way / distance * (kSpeed * pull * Time::Delta()) + Vec3(jitter, 0, 0));
    }
  }

  Quat _rest = kNoRotation;
  int _swallowed = 0;
  float _gulp = 0;
  float _shiver = 0;
  float _cheer = 1;
};

/// Points on the seat, kept apart, as a hand would scatter them.
std::vector<Vec2> Scatter(int count, float apart, Rng& rng, const std::vector<Vec2>& avoid = {}) {
  std::vector<Vec2> points;
  // Stops after 60 tries per wanted point, so a spacing too wide for the seat gives fewer points
  // instead of an endless loop. Callers must use the size of the result, not the count they asked
  // for.
  for (int tries = 0; tries < count * 60 && std::ssize(points) < count; ++tries) {
    const Vec2 p{rng.Range(kSpread.min.x, kSpread.max.x), rng.Range(kSpread.min.y, kSpread.max.y)};
    const auto near = [&](Vec2 q) { return glm::distance(p, q) < apart; };
    if (std::ranges::none_of(points, near) && std::ranges::none_of(avoid, near)) points.push_back(p);
  }
  return points;
}

// A Vec2 on the seat holds x and z, so its y goes in as the z of the place.
Vec3 OnSeat(Vec2 p, float lift) { return {p.x, SeatHeight(p) + lift, p.y}; }

void AddSnack(HandheldLevelBehaviour& level, Object& parent, MeshPtr mesh, Color color, Vec3 place, Quat turn,
              float size, float radius) {
  Object& piece = parent.AddChild("Snack", place).SetLocalRotation(turn).SetLocalScale(size);
  // VacuumHum::Draw pulls only pieces on this layer.
  piece.SetLayer(SuctionCollector::kLoosePieceLayer);
  AddModel(piece, "Look", std::move(mesh), {.color = color});
  piece.Add<SphereCollider>(radius);
  level.Collectables.push_back(piece);
}

void AddMess(HandheldLevelBehaviour& level, Object& root, const Theme& theme, const Kit& kit) {
  // Seeded by the theme, so a level looks the same each time. Adding or dropping a draw anywhere
  // below shifts every snack after it.
  Rng rng(theme.seed);
  Object& snacks = root.AddChild("Snacks");
  const bool isCereal = theme.mess == Theme::Mess::CerealAndPopcorn;
  const std::vector<Vec2> spots = Scatter(isCereal ? 42 : 38, .21f, rng);
  for (int i = 0; i < std::ssize(spots); ++i) {
    const Quat turn = Euler(rng.Range(-22, 22), rng.Range(0, 360), rng.Range(-22, 22));
    const Color color = kPartyColors[static_cast<size_t>(i) % kPartyColors.size()];
    // Popcorn falls on 0, 4, 8 and so on, and i / 4 steps through its three shapes: spot 8 takes
    // shape 2 and spot 12 starts again at 0. With all 42 spots found, that makes 11 popcorns and
    // 31 rings.
    if (isCereal && i % 4 == 0) {
      AddSnack(level, snacks, kit.popcorn[static_cast<size_t>(i / 4) % 3], kWhite, OnSeat(spots[i], .07f),
               rng.Rotation(), 1.25f, .09f);
    } else if (!isCereal && i % 2 == 0) {
      AddSnack(level, snacks, kit.sweet, color, OnSeat(spots[i], .07f), turn, 1.15f, .09f);
    } else {
      AddSnack(level, snacks, kit.ring, color, OnSeat(spots[i], .045f), turn, 1.1f, .08f);
    }
  }
}

/// Crumbs and dust over the seat, which the running vacuum lifts.
Paintable& AddDust(Object& root, const Theme& theme) {
  // A height between the seat's lowest and highest points. The object is turned flat, so its local
  // x and y run along the seat's x and z, and its local z points down.
  constexpr float kPlane = 1.46f;
  Object& dust = root.AddChild("Dust", {0, kPlane, 0}).SetLocalEulerAngles({90, 0, 0});
  auto& coat = dust.Add<Paintable>();
  coat._look = {.kind = CoatLook::Kind::Dust, .dark = Rgb(0x6B4428), .light = Rgb(0xA8743F), .grain = .9f};
  coat.MapPlanar({256, 256}, {2.6f, 2.6f}, .3f);
  coat.Restrict([](Vec3 p) { return std::abs(p.x) < 1.18f && std::abs(p.y) < 1.18f; });
  coat.Fill([seed = theme.seed](Vec3 p) {
    const float patches = Mottle(Vec2(p) * 1.3f, seed);
    // The edges are given from high to low: full dust up to .9 from the middle, fading to none at
    // 1.16, just inside the limit set by Restrict.
    const float edge = SmoothStep(1.16f, .9f, std::max(std::abs(p.x), std::abs(p.y)));
    // The cap of .72 is reached once patches passes .56, which levels off the thickest places.
    return std::min(.3f + patches * .75f, .72f) * edge + (Splashes(Vec2(p) * 2.2f, .5f, seed) - .3f) * .2f;
  });
  // One off the seed that AddMess uses, so the crumbs don't repeat the draws that placed the
  // snacks.
  Rng rng(theme.seed + 1);
  std::vector<Ball> crumbs;
  for (int i = 0; i < 420; ++i) {
    const Vec2 p{rng.Range(-1.1f, 1.1f), rng.Range(-1.05f, .9f)};
    // Local z counts downward from the sheet. Where the seat is 1.38 high this gives 1.46 - 1.38 -
    // .006 = .074, which puts the crumb's centre .006 above the velvet.
    crumbs.push_back({{p.x, p.y, kPlane - SeatHeight(p) - .006f}, rng.Range(.012f, .03f)});
  }
  Model crumb = Painted(Sphere(1, 6), {kCrumbLight, .1f});
  crumb.PaintBy([](Vec3 p) { return Paint(p.y > 0 ? kCrumbLight : kCrumbDark, .1f); });
  crumb.Warp([](Vec3 p) { return p * Vec3(1.2f, .55f, .9f); });
  AddCoatLumps(dust, coat, std::move(crumbs), std::move(crumb));
  return coat;
}

/// The armchair in a living room: striped wallpaper, planks, a braided rug, and a snack spilt on the floor.
MeshRenderer& AddRoom(Object& root, const Theme& theme) {
  // Built alongside the models below. The lambda holds the theme by reference, so the job must be
  // collected before this function returns. Faces turned away from the eye are dropped, which
  // means the frame only holds up when seen from about kView.
  auto frameJob = Meanwhile([&] { return ChairFrame(theme.chair).DropBackFaces(kView.Eye(), 30); });
  Model seat = ChairSeat(theme.chair);
  Model props;
  // Read from right to left: the pillow is sized, tilted about its own centre, and only then moved
  // to its place.
  const Mat4 left = At(-.7f, 1.98f, .66f) * TurnY(-20) * TurnX(26) * TurnZ(8) * Size(.9f);
  const Mat4 right = At(.66f, 2.06f, .68f) * TurnY(8) * TurnX(22) * TurnZ(-8) * Size(.8f);
  props.Add(Pillow(theme.leftPillow, paint::kTangerine), left).Add(Pillow(theme.rightPillow, paint::kMilk), right);
  const Vec3 spill = kView.OnLevel({.12f, .2f});
  if (theme.mess == Theme::Mess::CerealAndPopcorn) {
    // From right to left again: the tub is shrunk about a point .33 up, tipped 84 degrees onto its
    // side, turned and set down at the spill.
    props.Add(PopcornTub(), At(spill) * TurnY(40) * TurnZ(84) * At(0, .33f, 0) * Size(.7f) * At(0, -.33f, 0));
    for (int k = 0; k < 5; ++k) {
      props.Add(Popcorn(k + 1), At(spill + Vec3(-.25f + .16f * k, .05f, -.3f - .12f * (k % 2))) * Size(1.3f));
    }
  } else {
    props.Add(CerealBox({0xFF4F7B, .5f}), At(spill + Vec3(.1f, 0, .3f)) * TurnY(-30) * Size(.8f));
    for (int k = 0; k < 5; ++k) {
      // Indexed without wrapping, unlike in AddMess, so kPartyColors must hold at least five
      // colours.
      props.Add(CerealRing(), {kPartyColors[static_cast<size_t>(k)], .4f, 0, .1f},
                At(spill + Vec3(.3f + .15f * k, .04f, -.4f - .1f * (k % 2))) * TurnX(8));
    }
  }
  Model rug = BraidedRug(theme.rug);
  const Vec3 rugAt = kView.OnLevel({.9f, -.02f});
  Model baseboard = Painted(RoundBox({5, .2f, .06f}, .05f), {0xFFFAF2, .3f}, At(0, .18f, 2.5f));
  Model floor = Floor({{-4.5f, -5.5f}, {4.5f, 2.6f}}, 2.4f);
  Model wall = Wall({{-6, 0}, {5, 6}}, 2.56f, 1.5f);
  Model frame = frameJob.get();
  Model placedRug = Model().Add(rug, At(rugAt));
  // All the models have to be finished and in room space here, as they shade one another. It must
  // also come before the calls below, which move them away into renderers.
  BakeOcclusion({&frame, &seat, &props, &placedRug, &baseboard, &floor, &wall},
                {{-3.4f, -.2f, -5}, {3.4f, 3.6f, 2.8f}});

  AddModel(root, "Chair", std::move(frame), {.shading = Shading::Fabric});
  MeshRenderer& seatRenderer = AddModel(root, "Seat", std::move(seat), {.shading = Shading::Fabric});
  AddModel(root, "Props", std::move(props));
  AddModel(root, "Rug", std::move(placedRug), {.shading = Shading::Fabric})._castsShadow = false;
  AddModel(root, "Baseboard", std::move(baseboard))._castsShadow = false;
  AddBackdrop(root, "Floor", std::move(floor), PlankPattern());
  const auto [even, odd] = theme.wallpaper;
  AddBackdrop(root, "Wall", std::move(wall), StripePattern(Rgb(even), Rgb(odd)))._receivesShadow = false;
  return seatRenderer;
}

/// The vacuum, whose origin is its mouth: it swallows what the mouth touches.
HandheldCleanerController& AddVacuum(HandheldLevelBehaviour& level, Object& root, const Theme& theme, const Kit& kit,
                                     Paintable& dust, VacuumInputManager& input) {
  auto& controller = root.AddChild("VacuumController").Add<HandheldCleanerController>();
  controller._inputManager = input;
  controller._targetPosWithoutLerp = root.AddChild("VacuumTarget");
  controller._stepSize = .0045f;  // a little further than the finger goes, so that a rough stroke reaches an edge
  controller._xMin = kSpread.min.x;
  controller._xMax = kSpread.max.x - .24f;  // the mouth still reaches the last snacks, and the body stays on screen
  // Past the strip along the back, so that the mouth sweeps it however the stroke ends.
  controller._yMin = kSpread.min.y - .1f, controller._yMax = kSpread.max.y + .22f;

  Object& mouth = root.AddChild("Vacuum", Vec3(theme.vacuumStart.x, kMouthHeight, theme.vacuumStart.z));
  controller.CharacterModel = mouth;
  mouth.Add<BoxCollider>(Vec3(.5f, .7f, .5f))._isTrigger = true;
  auto& nozzle = mouth.Add<HandheldVacuumCleaner>();
  nozzle.MagnetPointStart = mouth.AddChild("MagnetPointStart");
  controller._handheldCleaner = nozzle;

  // Mouth, body and skins are nested so that each motion has its own object: the mouth carries the
  // position, this one the yaw, and the skins the shake that VacuumHum writes.
  Object& body = mouth.AddChild("HandheldCleaner").SetLocalEulerAngles({0, HandheldCleanerController::YawAt(0), 0});
  controller.HandheldCleaner = body;
  // Turned so that the nozzle points left and down onto the seat while the body swings behind it.
  Object& skins = body.AddChild("Skins").SetLocalEulerAngles({0, 125, 25}).SetLocalScale(kVacuumSize);
  // The models point along -x from a mouth at the origin, so +x lies inside the body. As a child
  // of the skins, the point turns and shakes with them.
  nozzle.MagnetPointEnd = skins.AddChild("MagnetPointEnd", {1, .05f, 0});
  auto& hum = skins.Add<VacuumHum>();
  hum._nozzle = nozzle;
  // Takes the list as it stands now, so AddMess must already have filled it.
  hum._snacks = level.Collectables;
  // The order matters: VacuumHum uses a skin's position in its list as the tool number for
  // SwitchSpot.
  for (int tool = 0; tool < 3; ++tool) {
    MeshRenderer& skin = AddModel(skins, "Skin", kit.vacuums[tool]);
    skin._receivesShadow = false;
    skin.GetObject().SetActive(tool == 0);
    level.Tools.push_back(skin.GetObject());
    hum._skins.push_back(skin.GetObject());
  }
  MeshRenderer& light = AddModel(skins, "Switch", MakeMesh(Painted(Sphere(.08f, 12), {0xFFFFFF, .9f, 0, .5f})));
  light.GetObject().SetLocalScale({1.2f, .7f, .9f});
  controller._meshRenderer = light;
  hum._switch = light.GetObject();

  // Faces along -x, the way the nozzle points.
  Object& air = skins.AddChild("Air").SetLocalRotation(LookRotation(-kRight));
  hum._suction = AddSuction(air, .9f);
  hum._crumbs = AddSuction(air, .75f);
  hum._crumbs->_colors = {Rgb(kCrumbDark), Rgb(kCrumbLight), Rgb(0xFFF1D6)};
  hum._crumbs->_size = {.035f, .06f};
  hum._crumbs->_stretch = .04f;
  hum._crumbs->_texture = TextureOf(ParticleSprite::Dot);
  hum._glints = AddTwinkles(mouth.AddChild("Glints", {0, -.12f, 0}).SetLocalEulerAngles({90, 0, 0}), .5f);
  hum._glints->_rate = 8;
  hum._dustPainter = mouth.AddInactiveChild("DustPainter", {0, -.1f, 0});
  auto& lift = hum._dustPainter->Add<Painter>();
  lift._targets = {dust};
  lift._radius = .3f;
  return controller;
}

// AddMess must come before AddVacuum, which reads the level's collectables, and AddDust before
// both uses of the coat: on the seat's renderer and as the painter's target.
HandheldLevelBehaviour& BuildLevel(Object& root, const Theme& theme, const Kit& kit, VacuumInputManager& input) {
  auto& level = root.Add<HandheldLevelBehaviour>();
  MeshRenderer& seat = AddRoom(root, theme);
  Paintable& dust = AddDust(root, theme);
  seat._coats = {dust};
  AddMess(level, root, theme, kit);
  AddVacuum(level, root, theme, kit, dust, input);
  level._camera = AddCamera(root, kView);
  return level;
}

/// At the finish the last dust goes with a shine, and the vacuum twirls.
class FinishShine : public Component {
 public:
  Ref<Object> _shine;

 private:
  void OnFrame() override {
    if (!_shine->IsActive()) return;
    for (auto* coat : GetObject().GetAllInChildren<Paintable>()) coat->GetObject().SetActive(false);
    for (auto* hum : GetObject().GetAllInChildren<VacuumHum>()) hum->Cheer();
    // Makes this happen once. If it ran on, Cheer would put the twirl back to its start every
    // frame and the vacuum would never turn.
    SetEnabled(false);
  }
};

ui::SpritePtr HandVacuumIcon(MeshPtr mesh) { return ToolIcon(std::move(mesh), TurnZ(38)); }

}  // namespace

ui::SpritePtr HandVacuumToolIcon(int tool) { return HandVacuumIcon(MakeMesh(HandVacuum(tool))); }

MiniGameManager& BuildHandVacuumGame(Object& root) {
  Kit kit;
  // Each index writes only its own slot of the array, so the jobs need no lock.
  ParallelFor(3, [&](int first, int end) {
    for (int i = first; i < end; ++i) kit.vacuums[i] = MakeMesh(HandVacuum(i));
  });
  kit.ring = MakeMesh(CerealRing());
  kit.sweet = MakeMesh(Sweet());
  for (int i = 0; i < 3; ++i) kit.popcorn[i] = MakeMesh(Popcorn(i + 1));
  const auto icon = [&](int tool) { return HandVacuumIcon(kit.vacuums[tool]); };

  auto& game = root.Add<HandheldCleanerMinigameManager>();
  game._customSun = AddSun(root, {0, 1.2f, 0}, 5, {-.45f, .95f, -.5f});
  game._customSkyBox = WarmSky();
  auto& input = AddTouchSurface(game).Add<VacuumInputManager>();
  game.ToolSetHandler = AddToolBox(game, kToolPrice, {icon(0), icon(1), icon(2)});
  game.CleanParticle = AddCleanShine(root, {0, 1.7f, -.4f}, 1.3f);
  root.Add<FinishShine>()._shine = game.CleanParticle;
  // The kit is captured by value because the local one is gone once this function returns; the
  // copies still share the meshes. The theme can be held by reference, as it lives in a static
  // table.
  for (const Theme& theme : kThemes) {
    game.HandheldLevelBehaviours.push_back(
        [&theme, kit, &input ](Object & level) -> auto& { return BuildLevel(level, theme, kit, input); });
  }
  return game;
}

}  // namespace MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts
