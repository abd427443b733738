#include "art/effects/coat_lumps.h"
#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/distance.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/ui/tool_icon.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/paint/painter.h"
#include "engine/physics/collider.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/mall/mall_game.h"
#include "game/minigames/mall/mall_models.h"

namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

constexpr float kFloorY = FingerFollowMover::kFingerPlaneY;
constexpr Viewpoint kView{.target = {0, kFloorY, 1}, .pitch = 38, .range = 10.6f};

constexpr int kToolPrice = 250;

/// The dirty patch, which the cleaner can reach all of. The fixed finish count is met with about a tenth of the spill
/// on it still dirty at this many texels.
constexpr Area kPatch{{-1.224f, -1.12f}, {1.224f, 3.17f}};
/// The spill is sketched on a patch of 3.4 by 5.05; drawn this much smaller it keeps its shape on the same texels,
/// which come out near square, and the cleaner looks big on it.
constexpr Vec2 kSketchScale{.72f, .85f};
constexpr IVec2 kPatchTexels{472, 744};
constexpr float kPainterRadius = .7f;
/// How far the walls stand outside the patch: the cleaner's middle stays this much less its radius inside, so it stays
/// on screen and its brush still reaches the edge.
constexpr float kWallOutset = kCleanerRadius - .7f * kPainterRadius;
/// Far enough behind the patch that the cleaner, at its wall, stops short of the bench before the shops.
constexpr float kShopsZ = kPatch.max.y + .8f;

/// Bobs the cleaner and pops its lamp at a press with a splash of suds; spins the brushes and the lamp and sprays
/// suds while it is on the move, and rocks it a little.
class Scrubbing : public Component {
 public:
  Ref<FingerFollowInput> _input;
  Ref<Rigidbody> _body;
  std::vector<Ref<Object>> _decks;
  std::vector<Ref<Object>> _beacons;
  Ref<Object> _look;
  Ref<Particles> _suds;
  Ref<Particles> _splash;
  Ref<Particles> _sparkles;

 private:
  void OnStart() override {
    _input->OnSelected.Add(this, [this](const Pointer&) {
      tween::Scale(*_look, {1.12f, .88f, 1.12f}, .08f).PingPong(1).Ease(Ease::OutQuad);
      for (const auto& beacon : _beacons) tween::Scale(*beacon, Vec3(1.6f), .1f).PingPong(1).Ease(Ease::OutBack);
      _splash->Emit(14);
    });
  }

  void OnFrame() override {
    const float speed = glm::length(_body->Velocity());
    const float busy = Clamp01(speed / 3);
    _spin += (4 + 16 * busy) * 360 * Time::Delta() / kTau;
    for (const auto& deck : _decks) deck->SetLocalEulerAngles({0, _spin, 0});
    for (const auto& beacon : _beacons) beacon->SetLocalEulerAngles({0, -_spin * .5f, 0});
    _rock += Time::Delta() * (6 + 10 * busy);
    _look->SetLocalEulerAngles({std::sin(_rock) * 3 * busy, 0, std::cos(_rock * .7f) * 3 * busy});
    _suds->_isEmissionOn = _sparkles->_isEmissionOn = speed > .2f;
  }

  float _spin = 0;
  float _rock = 0;
};

/// A spill's outline over the patch, in the patch's plane: the floor is dirty inside it, and its edge wanders.
float SpillEdge(Vec2 at) {
  at /= kSketchScale;
  const Vec2 half = kPatch.Size() / 2.f / kSketchScale;
  return sd::Rectangle(at, half - .55f, .7f) + .5f * (Noise(at * 1.4f, 3) - .5f) - .45f;
}

/// Grime all over the spill, heavier in smears, splashes and a trail of muddy footprints. Never below the coated
/// threshold, so that the whole spill counts. Its noise is read from tables a couple of texels apart, since the patch
/// has a third of a million texels; the footprints keep their sharp edges.
class GrimePattern {
 public:
  float operator()(Vec3 p) const {
    const Vec2 at = Vec2(p) / kSketchScale;
    float level = .53f + .12f * _mottle(Vec2(p)) + .2f * SmoothStep(-.05f, -.4f, SpillEdge(Vec2(p)));
    level = std::max(level, std::min(_splashes(Vec2(p)) * 1.7f, 1.f));
    for (int step = 0; step < 11; ++step) {
      const float t = static_cast<float>(step) / 10;
      const Vec2 track(Lerp(-1.1f, 1.f, t) + .3f * std::sin(t * 6), Lerp(-2.1f, 2.2f, t));
      const Vec2 foot = track + Vec2(step % 2 ? .12f : -.12f, 0);
      const Vec2 local = (at - foot) / Vec2(.085f, .15f);
      if (glm::length(local) < 1) level = 1;
    }
    return std::min(level, 1.f);
  }

 private:
  static constexpr float kSpacing = .012f;
  // The grime's plane is centred on the patch.
  inline static const Area kReach{-kPatch.Size() / 2.f - .05f, kPatch.Size() / 2.f + .05f};

  Tabulated _mottle{[](Vec2 p) { return Mottle(p / kSketchScale * 1.3f, 11); }, kReach, kSpacing};
  Tabulated _splashes{[](Vec2 p) { return Splashes(p / kSketchScale * 1.4f, .3f, 5); }, kReach, kSpacing};
};

/// Clods of mud on the heaviest grime, and a little spilt popcorn: they melt away where the floor comes clean.
void AddCrumbs(Paintable& grime, const GrimePattern& pattern) {
  Rng rng(7);
  std::vector<Ball> clods, popcorn;
  while (clods.size() < 70 || popcorn.size() < 14) {
    const Vec2 at(rng.Range(kPatch.min.x, kPatch.max.x) - kPatch.Center().x,
                  rng.Range(kPatch.min.y, kPatch.max.y) - kPatch.Center().y);
    if (SpillEdge(at) > -.15f) continue;
    const bool isHeavy = pattern(Vec3(at, 0)) > .9f;
    // The grime's plane has its depth downward, so what lies on the floor has a negative z.
    if (isHeavy && clods.size() < 70) {
      const float radius = rng.Range(.025f, .055f);
      clods.push_back({Vec3(at, -radius * .4f), radius});
    } else if (!isHeavy && popcorn.size() < 14 && rng.Chance(.2f)) {
      const float radius = rng.Range(.08f, .11f);
      popcorn.push_back({Vec3(at, -radius * .5f), radius});
    }
  }
  const Model clod = Blobs({{{0, 0, 0}, .8f}, {{.5f, .3f, 0}, .6f}, {{-.3f, .2f, .5f}, .55f}}, .3f, .2f, 90);
  AddCoatLumps(grime.GetObject(), grime, std::move(clods), Painted(clod, {0x5A3A24, .15f}));
  const Model puff = Blobs(
      {{{0, 0, 0}, .6f}, {{.45f, .25f, .1f}, .5f}, {{-.35f, .3f, -.2f}, .5f}, {{0, .5f, .3f}, .45f}}, .2f, .15f, 160);
  AddCoatLumps(grime.GetObject(), grime, std::move(popcorn), Painted(puff, {0xFFF1C8, .3f, 0, .15f}));
}

Paintable& AddGrime(Object& level) {
  Object& patch = level.AddChild("Grime", {kPatch.Center().x, kFloorY, kPatch.Center().y});
  patch.SetLocalEulerAngles({90, 0, 0});
  auto& grime = patch.Add<Paintable>();
  grime._look = {.kind = CoatLook::Kind::Mud, .dark = Rgb(0x4A2E1C), .light = Rgb(0x9A7048), .grain = .6f};
  grime.MapPlanar(kPatchTexels, kPatch.Size(), .3f);
  grime.Restrict([](Vec3 p) { return SpillEdge(Vec2(p)) < 0; });
  const GrimePattern pattern;
  grime.Fill(std::cref(pattern));
  AddCrumbs(grime, pattern);
  return grime;
}

/// Puddles of fizzy drink, which come off with the grime but are not counted.
Paintable& AddSoda(Object& grime) {
  auto& soda = grime.AddChild("Soda").Add<Paintable>();
  soda._look = {.kind = CoatLook::Kind::Gel, .dark = Rgb(0xFF7F1F, .85f), .light = Rgb(0xFFB13D, .85f)};
  soda.MapPlanar({256, 384}, kPatch.Size(), .3f);
  soda.Fill([](Vec3 p) {
    constexpr Vec2 kPuddles[] = {{.9f, 1.6f}, {-.8f, -.9f}, {.6f, -1.7f}};
    float level = 0;
    for (const Vec2& puddle : kPuddles) {
      const Vec2 local = Vec2(p) / kSketchScale - puddle;
      level = std::max(level, 1.2f - glm::length(local) / (.34f + .04f * std::sin(std::atan2(local.y, local.x) * 3)));
    }
    return Clamp01(level);
  });
  return soda;
}

/// What the cleaner takes off the floor: the counted grime, and the soda over it.
struct Dirt {
  Paintable& grime;
  Paintable& soda;
};

/// The mall's models, shaded together: made on another thread while the coats are filled.
struct MallSet {
  Model floor, shops, wall, props;
};

MallSet MakeMallSet() {
  Model floor = Floor({{-4, -4}, {4, kShopsZ}}, 1.7f, kFloorY);
  Model shops;
  // Low enough that the whole row, awnings and signs, shows between the top row of buttons and the spill.
  const Mat4 shop = At(0, kFloorY, kShopsZ) * Size(.45f);
  const std::array<std::pair<Paint, Paint>, 5> looks{{{{0xFFAE1E, .5f}, paint::kLagoon},
                                                      {{0xFF5C9E, .5f}, paint::kSunny},
                                                      {{0x1FC9D6, .5f}, paint::kCandyfloss},
                                                      {{0x8A55F0, .5f}, paint::kSunny},
                                                      {{0x3FDD96, .5f}, paint::kCandyfloss}}};
  for (int i = 0; i < 5; ++i) {
    const auto& [awning, sign] = looks[static_cast<size_t>(i)];
    shops.Add(ShopFront(2.6f, awning, sign, i % 2), shop * At(static_cast<float>(i - 2) * 2.65f, 0, 0));
  }
  // Over the shops, seen on taller screens.
  shops.Add(Bunting(7, .3f), At(0, kFloorY + 1.9f, kShopsZ - .2f));
  shops.Add(Bunting(7, .25f), At(.2f, kFloorY + 2.6f, kShopsZ - .1f));
  Model wall = Wall({{-5, kFloorY}, {5, kFloorY + 6}}, kShopsZ + .02f, 1.4f);
  Model props;
  // Beside the spill and against the shop fronts, so that the windows and the whole spill stay in view.
  props.Add(WetFloorSign(), At(1.5f, kFloorY, kShopsZ - .3f) * TurnY(-30) * Size(.65f));
  props.Add(Planter(), At(2.3f, kFloorY, kPatch.max.y + .1f) * Size(.8f));
  props.Add(Planter(), At(-2.2f, kFloorY, kShopsZ - .45f) * Size(.8f));
  props.Add(Bench(), At(-.6f, kFloorY, kShopsZ - .2f) * Size(.55f));
  props.Add(ShoppingBags(), At(.4f, kFloorY, kShopsZ - .2f) * TurnY(-15) * Size(.65f));
  // Beyond the cleaner's reach at the sides, seen on wider screens.
  props.Add(Bench(), At(-2.4f, kFloorY, 1.5f) * TurnY(90) * Size(.7f));
  props.Add(Pail(paint::kSunny), At(2.25f, kFloorY, .7f) * TurnY(-30) * Size(.8f));
  props.Add(ShoppingBags(), At(2.3f, kFloorY, 2.1f) * TurnY(-70) * Size(.7f));
  BakeOcclusion({&floor, &shops, &wall, &props}, {{-4, kFloorY - .2f, -3}, {4, kFloorY + 4, kShopsZ + .3f}});
  return {std::move(floor), std::move(shops), std::move(wall), std::move(props)};
}

void AddMall(Object& level, const Dirt& dirt, MallSet set) {
  AddBackdrop(level, "Floor", std::move(set.floor), TilePattern(Rgb(0xFFFFFF), Rgb(0xFFEFD9), Rgb(0xFFE0E6)))._coats = {
      dirt.grime, dirt.soda};
  AddBackdrop(level, "Wall", std::move(set.wall), StripePattern(Rgb(0xC4A0FF), Rgb(0xB38CFF)))._receivesShadow = false;
  AddModel(level, "Shops", std::move(set.shops));
  AddModel(level, "Props", std::move(set.props));
}

void AddWalls(Object& level) {
  constexpr float kThick = 1;
  const Area inner{kPatch.min - kWallOutset, kPatch.max + kWallOutset};
  const Vec2 middle = inner.Center(), size = inner.Size();
  const auto wall = [&](Vec2 at, Vec2 extent) {
    level.AddChild("Rail", {at.x, kFloorY + .5f, at.y}).Add<BoxCollider>(Vec3(extent.x, 2, extent.y));
  };
  wall({inner.min.x - kThick / 2, middle.y}, {kThick, size.y + 2 * kThick});
  wall({inner.max.x + kThick / 2, middle.y}, {kThick, size.y + 2 * kThick});
  wall({middle.x, inner.min.y - kThick / 2}, {size.x + 2 * kThick, kThick});
  wall({middle.x, inner.max.y + kThick / 2}, {size.x + 2 * kThick, kThick});
}

using Looks = std::array<std::array<MeshPtr, 3>, 3>;  // each tool's body, brush deck and lamp

MallCleanerController& AddCleaner(MallCleaningMinigameManager& game, Object& level, const Looks& looks,
                                  const Dirt& dirt) {
  // Near the front of the spill, low in the frame.
  Object& body = level.AddChild("Cleaner", {0, kFloorY, kPatch.min.y + .7f});
  body.SetLocalEulerAngles({0, 180, 0});  // smiling at the player until it sets off
  auto& cleaner = body.Add<MallCleanerController>();
  cleaner._rigidbody = body.Add<Rigidbody>();
  cleaner._rigidbody->_useGravity = false;
  cleaner._rigidbody->_drag = 4;  // glides to a stop when let go
  cleaner._rigidbody->_lockedPosition = {false, true, false};
  cleaner._rigidbody->_lockedRotation = {true, false, true};
  body.Add<SphereCollider>(kCleanerRadius)._center = {0, kCleanerRadius, 0};
  cleaner._camera = game._camera;
  cleaner.RotationDampening = .1f;  // turns toward its way over a few steps, not at once

  auto& scrub = body.Add<Scrubbing>();
  scrub._body = cleaner._rigidbody;
  scrub._look = body.AddChild("Look");
  for (int tool = 0; tool < GameMechBehaviours::RewardedObject::kToolCount; ++tool) {
    Object& kit = scrub._look->AddChild("Tool");
    AddModel(kit, "Body", looks[tool][0]);
    scrub._decks.push_back(AddModel(kit, "Deck", looks[tool][1]).GetObject());
    Object& beacon = kit.AddChild("Lamp", BeaconPlace(tool));
    AddModel(beacon, "Light", looks[tool][2]);
    scrub._beacons.push_back(beacon);
    game.ToolSetHandler->RegisterItemManually(kit, tool);
    kit.SetActive(tool == 0);
  }
  scrub._suds = AddBubbles(body.AddChild("Suds", {0, .15f, -.35f}), .5f);
  scrub._splash = AddBurst(body.AddChild("Splash", {0, .2f, 0}), "Suds", ParticleSprite::Bubble, 0);
  scrub._splash->_shape.radius = .6f * kCleanerRadius;
  scrub._splash->_speed = {1.5f, 2.8f};
  scrub._splash->_size = {.1f, .26f};
  scrub._splash->_lifetime = {.45f, .8f};
  scrub._splash->_acceleration = {0, 1.5f, 0};
  scrub._sparkles = AddTwinkles(body.AddChild("Shine", {0, .05f, -.4f}), .35f);
  scrub._sparkles->GetObject().SetLocalEulerAngles({90, 0, 0});

  auto& brush = body.AddChild("Brush").Add<Painter>();
  brush._targets = {dirt.grime, dirt.soda};
  brush._radius = kPainterRadius;
  return cleaner;
}

/// The cleaner hops and spins, the last of the dirt fades, and the floor shines.
Animator& AddFinish(Object& level, Object& look, const Dirt& dirt) {
  const Vec3 middle(kPatch.Center().x, kFloorY + .6f, kPatch.Center().y);
  Object& shine = AddCleanShine(level, middle, 2);
  Object& party = AddConfetti(level.AddChild("Party", middle + Vec3(0, 1.5f, 0)), 2);
  auto& finish = level.Add<Animator>().AddStartState(
      "Finish",
      Clip(1.2f)
          .Position(look, {{0, Vec3(0)}, {.3f, {0, .7f, 0}, Ease::OutQuad}, {.6f, Vec3(0), Ease::InQuad}})
          .Rotation(look, {{0, Vec3(0)}, {.9f, {0, 360, 0}, Ease::OutCubic}})
          .Track(dirt.grime, [&grime = dirt.grime, &soda = dirt.soda](
                                 float time) { grime._look.opacity = soda._look.opacity = Clamp01(1 - time / .8f); })
          .Active(shine, {{0, true}})
          .Active(party, {{.1f, true}}));
  finish.SetEnabled(false);
  return finish;
}

Model WithBeacon(Model cleaner, const Model& beacon, int tool) {
  cleaner.Add(beacon, At(BeaconPlace(tool)));
  return cleaner;
}

/// The cleaner, lamp and all.
ui::SpritePtr CleanerIcon(MeshPtr whole) { return ToolIcon(std::move(whole), TurnX(-20) * TurnY(200)); }

}  // namespace

ui::SpritePtr MallToolIcon(int tool) { return CleanerIcon(MakeMesh(WithBeacon(Cleaner(tool), Beacon(tool), tool))); }

MiniGameManager& BuildMallGame(Object& root) {
  auto setJob = Meanwhile(MakeMallSet);
  std::array<std::array<Model, 3>, 3> parts;
  ParallelFor(9, [&](int first, int end) {
    for (int i = first; i < end; ++i) {
      const int tool = i / 3, part = i % 3;
      parts[tool][part] = part == 0 ? Cleaner(tool) : part == 1 ? BrushDeck(tool) : Beacon(tool);
    }
  });
  Looks looks;
  std::array<MeshPtr, 3> whole;  // for the icons, lamp and all
  for (size_t tool = 0; tool < 3; ++tool) {
    whole[tool] = MakeMesh(WithBeacon(parts[tool][0], parts[tool][2], static_cast<int>(tool)));
    for (size_t part = 0; part < 3; ++part) looks[tool][part] = MakeMesh(std::move(parts[tool][part]));
  }
  const auto icon = [&](int tool) { return CleanerIcon(whole[static_cast<size_t>(tool)]); };

  auto& game = root.Add<MallCleaningMinigameManager>();
  game._customSun = AddSun(root, {0, kFloorY, 1.5f}, 6);
  game.ToolSetHandler = AddToolBox(game, kToolPrice, {icon(0), icon(1), icon(2)});
  auto& input = AddTouchSurface(game).Add<MallCleanerInputManager>();
  game._camera = AddCamera(root, SteppedBack(kView, Screen::Height(), 5, .9f));

  Object& level = root.AddChild("Mall");
  Paintable& grime = AddGrime(level);
  const Dirt dirt{grime, AddSoda(grime.GetObject())};
  AddMall(level, dirt, setJob.get());
  AddWalls(level);
  auto& cleaner = AddCleaner(game, level, looks, dirt);
  cleaner._inputManager = input;
  cleaner.GetObject().Get<Scrubbing>()->_input = input;
  cleaner.ChangeCounter = level.Add<ColorCounter>();
  cleaner.ChangeCounter->_surfaces = {grime};
  game._mallCleanerController = cleaner;
  game._finishAnimation = AddFinish(level, *cleaner.GetObject().FindChild("Look"), dirt);
  return game;
}

}  // namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts
