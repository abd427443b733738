/*
 * Assembles the playable scene: BuildStickerPeelGame sets up light, camera and touch surface, and
 * registers one level builder per entry in Themes. BuildLevel then puts together desk, device,
 * dirt, stickers and cloth, and connects them through the level manager's fields. Stickers, scraps
 * and dirt are children of the device, so its entrance and finish clips carry them along. The
 * entrance clip ends by raising the device's start event. CornerLift and ClothFeel run each frame
 * and only read the state of sticker and cloth to animate their looks. The two coats travel as a
 * pair, dust first and glue second.
 */
#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "engine/core/jobs.h"
#include "engine/core/time.h"
#include "engine/paint/painter.h"
#include "engine/physics/physics.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/sticker_peel/sticker_peel_game.h"
#include "game/minigames/sticker_peel/sticker_peel_models.h"

namespace MiniGame::PeelAndClean::PeelAndClean_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

/// The device's top face. Everything is composed for a camera that looks down at it.
constexpr float kTopHeight = .3f;
constexpr Viewpoint kView{.target = {0, kTopHeight, -.12f}, .yaw = 0, .pitch = 62, .range = 7.7f};
// BuildLevel separates this layer from itself, so stickers do not collide with one another but
// still meet the device and desk.
constexpr int kStickerLayer = 8;
// Keeps the sheet's underside off the device's top face, where two surfaces at one height would
// flicker.
constexpr float kStickerLift = .006f;
constexpr float kClothLift = .012f;
// Serves as the clip's length, its last key and the time of its event, so the three stay together.
constexpr float kEntranceSeconds = .8f;

struct StickerPlace {
  Vec2 at;  ///< On the top face: x, and z away from the viewer.
  float radius;
  float yaw;  ///< Degrees, before it is turned to face its way out.
  Outline shape;
  Paint ink;
  Print print;
  Direction out;
};

/// What one level's device and desk look like.
struct Theme {
  // The tablet level uses Computer too, so this does not tell which model is shown; the device
  // function does.
  DeviceType kind;
  // Must match the model that the device function builds: the collider, the dirt and the cloth's
  // limits are worked out from it.
  Vec2 top;  ///< Half the top face.
  float height;
  Model (*device)(Paint, Paint);
  Paint body;
  Paint accent;
  std::vector<StickerPlace> stickers;
  Vec3 screen;  ///< Half the glass in x and z, and the z of its middle.
  Color desk;
  int seed;
};

// Built on first use and kept for the rest of the run, so references to a theme stay valid after a
// level is built. The number of entries is also the number of levels.
const std::vector<Theme>& Themes() {
  using namespace outline;
  static const std::vector<Theme> themes{
      {DeviceType::Computer,
       kLaptopTop,
       .29f,
       Laptop,
       {0xB79BFF, .9f, .3f, .06f},
       {0x2E3477, 1, .5f, .05f},
       {{{-.42f, .8f}, .4f, 12, Star, paint::kSunny, Print::Plain, Direction::Left},
        {{.44f, .56f}, .38f, -8, Round, {0x45D4FF, .9f, 0, .1f}, Print::Face, Direction::Right},
        {{-.5f, -.5f}, .36f, -20, Flower, paint::kCandyfloss, Print::Dots, Direction::Left},
        {{.58f, -1.02f}, .32f, 6, Badge, paint::kMint, Print::Ring, Direction::Right}},
       {kLaptopTop.x - .1f, kLaptopTop.y / 2 - .13f, kLaptopTop.y / 2 + .02f},
       Rgb(0xF7CE9C),
       4},
      {DeviceType::Phone,
       kPhoneTop,
       .18f,
       Phone,
       {0xFF6F91, .8f, 0, .08f},
       {0x2E3477, 1, .5f, .05f},
       {{{0, .78f}, .44f, 0, Round, paint::kSunny, Print::Face, Direction::Right},
        {{-.22f, -.1f}, .4f, 18, Star, paint::kAzure, Print::Plain, Direction::Left},
        {{.2f, -.9f}, .42f, -10, Badge, paint::kGrape, Print::Dots, Direction::Right}},
       {kPhoneTop.x - .07f, kPhoneTop.y - .07f, 0},
       Rgb(0x8CE6DE),
       7},
      {DeviceType::Computer,
       kTabletTop,
       .14f,
       Tablet,
       {0x2FC6B4, .7f, 0, .06f},
       {0x242A66, 1, .5f, .05f},
       {{{-.5f, .72f}, .34f, 10, Flower, paint::kSunny, Print::Plain, Direction::Left},
        {{.42f, .62f}, .38f, -14, Star, paint::kCandyfloss, Print::Plain, Direction::Right},
        {{-.04f, -.02f}, .36f, 0, Round, paint::kTangerine, Print::Face, Direction::Right},
        {{-.5f, -.72f}, .36f, 16, Badge, paint::kAzure, Print::Ring, Direction::Left},
        {{.5f, -.78f}, .32f, -6, Round, paint::kMint, Print::Dots, Direction::Right}},
       {kTabletTop.x - .08f, kTabletTop.y - .08f, 0},
       Rgb(0xFFD9DF),
       9},
  };
  return themes;
}

// Levels from the third on share the dot pattern, as they do the last set of props in AddDesk.
TexturePtr DeskPattern(const Theme& theme, int level) {
  if (level == 0) return PlankPattern(theme.desk);
  if (level == 1) return GinghamPattern(Rgb(0xFFFFFF), theme.desk);
  return DotPattern(theme.desk, Rgb(0xFFF3F5));
}

/// The desk, its props, and the "Finish" surface that catches falling stickers.
void AddDesk(Object& level, const Theme& theme, int index) {
  Model floor = Floor({{-6, -4}, {6, 9}}, 1.8f);
  Model props;
  const Vec3 leftBack = kView.OnLevel({.13f, .86f});
  const Vec3 rightFront = kView.OnLevel({.9f, .15f});
  if (index == 0) {
    props.Add(PottedPlant(), At(leftBack) * Size(.75f));
    props.Add(PenMug(paint::kAzure), At(rightFront + Vec3(.1f, 0, 0)) * TurnY(-30) * Size(.8f));
  } else if (index == 1) {
    props.Add(SoapBottle(paint::kLagoon), At(leftBack) * TurnY(20) * Size(.8f));
    props.Add(Sponge(), At(rightFront) * TurnY(25) * Size(.7f));
  } else {
    props.Add(PenMug(paint::kCandyfloss), At(leftBack) * TurnY(40) * Size(.75f));
    props.Add(Stylus(paint::kMilk), At(theme.top.x + .35f, .055f, -.3f) * TurnY(-78));
    props.Add(PottedPlant(paint::kAzure), At(rightFront) * Size(.65f));
  }
  // Has to come before the two models are moved away below. Baking them together lets the props
  // darken the floor around them.
  BakeOcclusion({&props, &floor}, {{-4, -.2f, -4}, {4, 3, 6}});
  AddModel(level, "Props", std::move(props));
  Object& desk = AddBackdrop(level, "Desk", std::move(floor), DeskPattern(theme, index)).GetObject();
  desk.SetTag("Finish");
  // The box is 1 high and centred at -.5, so its top lies level with the desk at y = 0.
  desk.Add<BoxCollider>(Vec3(30, 1, 30))._center = {0, -.5f, 0};
}

Paintable& AddCoat(Object& dirt, std::string name, const Theme& theme, CoatLook look) {
  // The quarter turn lays the coat's xy plane on the device's xz plane. In the functions given to
  // Restrict and Fill, p.y is therefore the device's z.
  auto& coat = dirt.AddChild(std::move(name)).SetLocalEulerAngles({90, 0, 0}).Add<Paintable>();
  // Covers .05 beyond the top face on each side. At 80 texels per unit, the laptop's 2.1 by 2.94
  // becomes 168 by 235 texels.
  const Vec2 size = theme.top * 2.f + .1f;
  coat.MapPlanar(IVec2(glm::round(size * 80.f)), size, .12f);
  coat._look = look;
  return coat;
}

/// Dust and smears over the whole top face, and glue wherever a sticker sits.
std::array<Ref<Paintable>, 2> AddDirt(Object& dirt, const Theme& theme) {
  Paintable& dust = AddCoat(
      dirt, "Dust", theme,
      {.kind = CoatLook::Kind::Dust, .dark = Rgb(0x9A7A68), .light = Rgb(0xDCC6AE), .opacity = .9f, .grain = .9f});
  // Dust stops .04 short of the edge, so no dirt is left on the rounded border of the case.
  const Vec2 inner = theme.top - .04f;
  dust.Restrict([inner](Vec3 p) { return std::abs(p.x) < inner.x && std::abs(p.y) < inner.y; });
  dust.Fill([seed = theme.seed](Vec3 p) {
    const float smear = Mottle(Vec2(p) * 1.7f, seed) - .5f;
    return .66f + smear * .5f + std::min(Splashes(Vec2(p) * 3.f, .5f, seed), .3f);
  });

  Paintable& glue =
      AddCoat(dirt, "Glue", theme,
              {.kind = CoatLook::Kind::Gel, .dark = Rgb(0xE9D9A6), .light = Rgb(0xFFF7DA), .opacity = .85f});
  glue.Fill([&theme](Vec3 p) {
    float level = 0;
    for (const StickerPlace& sticker : theme.stickers) {
      // Brings the point into the sticker's own units, where the outline has a radius of at most
      // 1.
      const Vec2 local = (Vec2(p) - sticker.at) / sticker.radius;
      const float uneven = Noise(Vec2(p) * 9.f, theme.seed) - .5f;
      // The noise varies both the outline's size and the amount, so the glue has a ragged edge.
      // The level is set, not added, so overlapping stickers do not pile up glue.
      if (IsInside(sticker.shape, local, 1.01f + uneven * .12f)) level = .78f + uneven * .3f;
    }
    return level;
  });
  // BuildLevel and AddCloth index this pair, so the order matters to them: 0 is dust, 1 is glue.
  return {dust, glue};
}

/// Bits of torn backing paper left around a sticker's edge.
Model Scraps(const StickerPlace& sticker, int seed) {
  // A fixed seed gives a sticker the same scraps each time its level is built.
  Rng rng(seed);
  Model scraps;
  for (int i = 0; i < 3; ++i) {
    const float angle = rng.Value() * kTau;
    // The factor .98 puts the scrap's middle just inside the outline, so it is partly hidden until
    // the sticker goes.
    const Vec2 at = sticker.at + Vec2(std::cos(angle), std::sin(angle)) * sticker.shape(angle) * sticker.radius * .98f;
    scraps.Add(RoundBox({.035f, .004f, .02f}, .004f), {0xFFFDF6, .3f, 0, .1f},
               At(at.x, .004f, at.y) * TurnY(rng.Value() * 180));
  }
  return scraps;
}

/// Says that a sticker wants peeling: its leading corner flutters up now and then while it waits, and stands up at once
/// under a finger, so the first touch is answered before the peel itself gets going.
class CornerLift : public Component {
 public:
  Ref<PeelAndCleanStickerBehaviour> _sticker;
  float _phase = 0;  ///< Seconds, so that stickers flutter in turn.

 private:
  static constexpr int kLiftShape = 0;
  static constexpr float kHeld = 100;
  static constexpr float kFlutter = 45;
  static constexpr float kFlutterEvery = 2.2f;

  // Picks a target weight from the sticker's state, then eases the lift toward it. A sticker that
  // is neither moving nor touchable settles back to 0.
  void OnFrame() override {
    float target = 0;
    if (_sticker->IsMoving()) {
      target = kHeld;
    } else if (_sticker->IsInteractable) {
      const float t = std::fmod(static_cast<float>(Time::Now()) + _phase, kFlutterEvery) / kFlutterEvery;
      // Over the 2.2 second cycle t runs from 0 to 1. Halfway the weight is 45, but at a quarter
      // it is .125 * 45 = 5.6, so the corner looks still for about half the time.
      target = kFlutter * std::pow(std::sin(t * kPi), 6.f);  // a quick lift, a long rest
    }
    // At 60 frames a second a moving sticker closes half the gap per frame, a waiting one a sixth.
    // The clamp stops a long frame from overshooting the target.
    _lift = Lerp(_lift, target, Clamp01(Time::Delta() * (_sticker->IsMoving() ? 30 : 10)));
    // Shape 0 is the corner lift in Sticker; the peel's own curl is a different shape, so the two
    // can overlap.
    _sticker->_skinnedMesh->SetBlendWeight(kLiftShape, _lift);
  }

  float _lift = 0;
};

PeelAndCleanStickerBehaviour& AddSticker(Object& device, const StickerPlace& place, int index) {
  // The sheet curls up from its +x edge. Half a turn points that edge left, so the sticker peels
  // from the side toward which it leaves.
  const float facing = place.out == Direction::Right ? 0 : 180;
  Object& root = device.AddChild("Sticker", {place.at.x, kStickerLift, place.at.y});
  // The sheet is modelled with radius 1, so the scale is the sticker's radius.
  root.SetLocalEulerAngles({0, facing + place.yaw, 0}).SetLocalScale(place.radius).SetLayer(kStickerLayer);
  auto& sticker = root.Add<PeelAndCleanStickerBehaviour>();
  sticker._skinnedMesh = AddModel(root, "Sheet", SelfShaded(Sticker(place.shape, place.ink, place.print)));
  sticker._skinnedMesh->_castsShadow = false;
  sticker._blendSpeed = 1.7f;
  sticker._stickBackTime = .35f;
  sticker.DirectionToBurst = place.out;
  auto& lift = root.Add<CornerLift>();
  lift._sticker = sticker;
  lift._phase = static_cast<float>(index) * .7f;

  auto& body = root.Add<Rigidbody>();
  // While this is set, physics leaves the body where it is, so the sticker neither falls nor
  // slides.
  body._isKinematic = true;
  body._mass = .3f;
  body._angularDrag = 2;
  sticker._rigidbody = body;
  // In units of the radius 1 sheet: slightly narrower than its diameter of 2, and raised by half
  // its height so that it stands on the underside.
  auto& box = root.Add<BoxCollider>(Vec3(1.9f, .12f, 1.9f));
  box._center = {0, .06f, 0};
  box._friction = .05f;
  sticker._inputManager = root.Add<PeelAndCleanInputManager>();
  // Sticker and input manager refer to each other, so both links have to be set.
  sticker._inputManager->_sticker = sticker;

  // A child of the device, not of the sticker, so the scraps stay in place when the sheet moves
  // off.
  sticker.BackgroundOfSticker = AddModel(device, "Scraps", Scraps(place, index + 3)).GetObject();
  return sticker;
}

/// The glass lit up, for the finish: a glowing wash from violet to sky blue.
Object& AddLitScreen(Object& device, const Theme& theme) {
  const float inset = .04f;
  // The first two parts of the screen are half sizes; the inset leaves a dark border of glass
  // around the wash.
  const Vec2 half = Vec2(theme.screen) - inset;
  Model wash = Sheet({-half.x, .008f, theme.screen.z - half.y}, {0, 0, 2 * half.y}, {2 * half.x, 0, 0}, {8, 12});
  wash.PaintBy([&](Vec3 p) {
    // 0 at the edge near the viewer, which is violet, and 1 at the far edge, which is sky blue.
    const float t = InverseLerp(-half.y, half.y, p.z - theme.screen.z);
    return Paint(Lerp(Rgb(0x8A55F0), Rgb(0x7FE0FF), t), .9f, 0, .55f);
  });
  Object& lit = AddModel(device, "LitScreen", std::move(wash)).GetObject();
  lit.Get<MeshRenderer>()->_castsShadow = false;
  // Stays dark until the finish clip turns it on at .3 seconds.
  lit.SetActive(false);
  return lit;
}

/// The device slides up onto the desk, and hops and lights up when it is clean.
void AddDeviceMotion(PeelAndCleanComputerBehaviour& device, Object& shine, Object& screen) {
  Object& body = device.GetObject();
  // Read while building, so the device must already be at its final place. The start is 5.5 nearer
  // the viewer, so the device slides in from the front.
  const Vec3 rest = body.LocalPosition(), away = rest + Vec3(0, 0, -5.5f);
  const Vec3 hop = rest + Vec3(0, .35f, 0);
  // Up by .35 at .25 seconds, down at .55, then a small bounce of .06. The shine starts at .5,
  // just before the landing. Only the turn about y differs between the two triggers: 0 or 8
  // degrees.
  const auto finish = [&](float spin) {
    return Clip(1.1f)
        .Position(body, {{0, rest},
                         {.25f, hop, Ease::OutQuad},
                         {.55f, rest, Ease::InQuad},
                         {.75f, rest + Vec3(0, .06f, 0)},
                         {.9f, rest, Ease::InQuad}})
        .Rotation(body, {{0, Vec3(0)}, {.25f, {-6, spin, 0}}, {.55f, Vec3(0), Ease::OutBack}})
        .Active(shine, {{.5f, true}})
        .Active(screen, {{.3f, true}});
  };
  // The entrance is the start state, so it plays without a trigger; its closing event is what lets
  // the game go on. The event holds the device by reference, which works because the animator sits
  // on the device's own object.
  device.Animator =
      body.Add<Animator>()
          .AddStartState("Enter", Clip(kEntranceSeconds)
                                      .Position(body, {{0, away}, {kEntranceSeconds, rest, Ease::OutBack}})
                                      .Event(kEntranceSeconds, [&device] { device.InvokeCameraZoom(); }))
          .AddTriggeredState(std::string(PeelAndCleanComputerBehaviour::kFinishTrigger), finish(0))
          .AddTriggeredState(std::string(PeelAndCleanComputerBehaviour::kPhoneFinishTrigger), finish(8));
}

/// Squashes and leans the cloth as it is worked, and lifts dust where it bites.
class ClothFeel : public Component {
 public:
  // Set by the scene.
  Ref<PeelAndCleanClothController> _cloth;
  // Kept apart from the model below it, so the arrival tween and the squash do not overwrite each
  // other's scale.
  Ref<Object> _pop;    ///< Scales in when the cloth arrives.
  Ref<Object> _model;  ///< Leans and squashes.
  Ref<Painter> _painter;
  Ref<Particles> _puffs;
  Ref<Particles> _glints;

 private:
  void OnEnable() override {
    _pop->SetLocalScale(0);
    tween::Scale(*_pop, Vec3(1), .4f).Ease(Ease::OutBack);
    // Starts from the present position, so the first frame does not take the distance from an old
    // one for speed.
    _last = GetObject().Position();
  }

  // Runs after the frame's other updates, so it measures where the cloth ended up.
  void OnAfterFrame() override {
    const Vec3 position = GetObject().Position();
    const Vec3 moved = position - _last;
    _last = position;
    // A floor that avoids dividing by zero when no time has passed.
    const float dt = std::max(Time::Delta(), 1e-4f);
    // Six degrees for each unit per second, so the limit of 14 is reached at about 2.3. Mixing in
    // a fifth per frame smooths jerky drags.
    _lean = glm::mix(_lean, glm::clamp(Vec2(moved.x, moved.z) / dt * 6.f, -14.f, 14.f), .2f);
    _press = glm::mix(_press, _cloth->IsPressed() ? 1.f : 0.f, .25f);
    // Released, the model hovers .09 up; fully pressed, it rests at 0, flattened to .82 of its
    // height and 1.04 times as wide.
    _model->SetLocalPosition({0, (1 - _press) * .09f, 0});
    _model->SetLocalEulerAngles({_lean.y, 0, -_lean.x});
    _model->SetLocalScale(Vec3(1 + .04f * _press, 1 - .18f * _press, 1 + .04f * _press));
    // Dust flies only while the wipe still changes a coat, whereas the glints show whenever the
    // cloth is pressed. A spot that is done therefore gives glints without dust.
    const bool bites = _painter->IsRunning() && _painter->LastChange() > 0;
    _puffs->_isEmissionOn = bites;
    _glints->_isEmissionOn = _cloth->IsPressed();
  }

  Vec3 _last{0};
  Vec2 _lean{0};
  float _press = 0;
};

PeelAndCleanClothController& AddCloth(Object& level, const Theme& theme, std::array<Ref<Paintable>, 2> coats,
                                      const MeshPtr& clothMesh) {
  // Inactive at first; ClothFeel's pop plays when the cloth is switched on.
  Object& root = level.AddInactiveChild("Cloth", {theme.top.x * .55f, kTopHeight + kClothLift, -theme.top.y * .7f});
  auto& cloth = root.Add<PeelAndCleanClothController>();
  // The cloth goes about as far as the finger: half the gap is closed on each drag.
  const float worldPerScreenUnit = 2 * kView.range * std::tan(glm::radians(kView.fieldOfView / 2)) * 9 / 16 / 1080;
  cloth._smooth = 30;
  // With half the gap closed, 2.1 gives about 1.05 times the finger's travel.
  cloth._stepSize = worldPerScreenUnit * 2.1f;
  // MinY and MaxY limit z, not height. At its limits the cloth's centre is about .26 from a corner
  // of the top face, within the painter's radius of .36, so corners can be wiped.
  cloth.MinX = -theme.top.x + .2f, cloth.MaxX = theme.top.x - .2f;
  cloth.MinY = -theme.top.y + .16f, cloth.MaxY = theme.top.y - .16f;

  Object& pop = root.AddChild("Pop");
  Object& model = pop.AddChild("Model");
  AddModel(model, "Pad", clothMesh)._castsShadow = true;

  cloth._paintObject = root.AddInactiveChild("Wipe");
  auto& painter = cloth._paintObject->Add<Painter>();
  // One wipe works on dust and glue together.
  painter._targets = {coats[0], coats[1]};
  painter._radius = .36f;
  painter._reach = {.1f, 0, .02f};
  painter._strength = 2.4f;

  auto& feel = root.Add<ClothFeel>();
  feel._cloth = cloth, feel._pop = pop, feel._model = model, feel._painter = painter;
  feel._puffs = AddDust(root, .35f, Rgb(0xE8D2BC));
  feel._glints = AddTwinkles(root.AddChild("Glints", {0, .1f, 0}), .45f);
  return cloth;
}

PeelAndCleanLevelManager& BuildLevel(Object& level, int index, const MeshPtr& clothMesh) {
  const Theme& theme = Themes()[index];
  auto& manager = level.Add<PeelAndCleanLevelManager>();
  // Pairing the layer with itself is what keeps neighbouring stickers from pushing each other.
  level.Add<LayerSeparation>()._pairs = {{kStickerLayer, kStickerLayer}};
  AddDesk(level, theme, index);

  Object& deviceRoot = level.AddChild("Device", {0, kTopHeight, 0});
  auto& device = deviceRoot.Add<PeelAndCleanComputerBehaviour>();
  device.DeviceType = theme.kind;
  manager.ComputerBehaviour = device;
  Model body = theme.device(theme.body, theme.accent);
  BakeOcclusion({&body}, {{-3, -1, -3}, {3, 1, 3}}, .4f);
  MeshRenderer& shell = AddModel(deviceRoot, "Body", std::move(body));
  // Centred half its height below the device's origin, so its top is the face on which the
  // stickers lie.
  deviceRoot.Add<BoxCollider>(Vec3(theme.top.x * 2, theme.height, theme.top.y * 2))._center = {0, -theme.height / 2, 0};
  deviceRoot.Get<BoxCollider>()->_friction = .05f;

  manager._dirtyPlane = deviceRoot.AddChild("Dirt");
  const auto coats = AddDirt(*manager._dirtyPlane, theme);
  // The shell shows the same coats that the painter wipes and the counter watches; the three have
  // to share them for progress to match what is seen.
  shell._coats = {coats[0], coats[1]};
  for (size_t i = 0; i < theme.stickers.size(); ++i) {
    manager.Stickers.push_back(AddSticker(deviceRoot, theme.stickers[i], static_cast<int>(i)));
  }

  manager.ClothController = AddCloth(level, theme, coats, clothMesh);
  auto& counter = level.Add<ChangeCounter>();
  counter._surfaces = {coats[0], coats[1]};
  manager.ClothController->Color = counter;
  // A tenth of the dirt may stay: what is left then is only flecks.
  manager.ClothController->_paintBias = static_cast<float>(coats[0]->CoatedTexels() + coats[1]->CoatedTexels()) * .1f;

  Object& shine = AddCleanShine(level, {0, kTopHeight + .3f, 0}, 1.3f);
  AddConfetti(shine, 1.2f).SetActive(true);
  // Comes last because the finish clip needs the shine and the lit screen to exist.
  AddDeviceMotion(device, shine, AddLitScreen(deviceRoot, theme));
  return manager;
}

}  // namespace

MiniGameManager& BuildStickerPeelGame(Object& root) {
  // Made once and shared by the levels, since the cloth looks the same in each.
  const MeshPtr clothMesh = MakeMesh(Cloth({0x7FD3FF, .15f}, {0x55B8F5, .15f}));

  auto& game = root.Add<PeelAndCleanMinigameManager>();
  game._customSun = AddSun(root, {0, kTopHeight, 0}, 3.2f, {-.45f, .95f, -.5f});
  Object& rig = root.AddChild("CameraRig");
  game._camera = AddCamera(rig, kView);
  Object& eye = game._camera->GetObject();
  // A point .6 along the view direction: the finish clip moves the camera there in half a second,
  // then eases it back to where it began.
  const Vec3 closer = eye.LocalPosition() + kView.Rotation() * kForward * .6f;
  eye.Add<Animator>().AddTriggeredState(std::string(PeelAndCleanMinigameManager::kFinishTrigger),
                                        Clip(1.2f).Position(eye, {{0, eye.LocalPosition()},
                                                                  {.5f, closer, Ease::OutCubic},
                                                                  {1.2f, eye.LocalPosition(), Ease::InOutSine}}));

  Object& surface = AddTouchSurface(game);
  game._clothInput = surface.Add<PeelAndCleanClothInput>();
  // Starts switched off, as there is no cloth to move while stickers are being peeled.
  surface.SetActive(false);
  for (int level = 0; level < std::ssize(Themes()); ++level) {
    // Stores a builder, not a built level. It captures its index and mesh by value because it is
    // called after this loop has ended, and its root is the level's own object, not the game's.
    game._levelPrefabs.push_back(
        [level, clothMesh](Object& root) -> PeelAndCleanLevelManager& { return BuildLevel(root, level, clothMesh); });
  }
  return game;
}

}  // namespace MiniGame::PeelAndClean::PeelAndClean_Scripts
