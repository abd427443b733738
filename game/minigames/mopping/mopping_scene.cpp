#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/palette.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/distance.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/placement.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/paint/counters.h"
#include "engine/paint/painter.h"
#include "engine/physics/collider.h"
#include "engine/scene/tween.h"
#include "game/core/mini_game_scene.h"
#include "game/core/utilities/paint_counter.h"
#include "game/minigames/mopping/mopping_game.h"
#include "game/minigames/mopping/mopping_models.h"
#include "game/minigames/shared/play_area_guard.h"

namespace MopUp {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

constexpr float kFloorY = FingerFollowMover::kFingerPlaneY;
/// The muddy stretch of kitchen floor, all of it in the mop's reach, its near edge a mop's width above the banner.
constexpr Area kMess{{-1.45f, -.95f}, {1.45f, 3.f}};
constexpr IVec2 kMessTexels{232, 316};
constexpr float kWipeRadius = .62f;
/// Clean once this share of the dirt is left.
constexpr float kDirtLeftToFinish = .1f;
constexpr float kCounterZ = kMess.max.y + .75f;

/// Wider than 9:16, the buttons and the banner take more of the height: a wider lens keeps the whole floor between.
Viewpoint ViewFor(float screenHeight) {
  const float widening = std::max(0.f, Screen::kWidth * 16 / 9 / screenHeight - 1);
  return {
      .target = {0, kFloorY, 1.75f - .6f * widening}, .pitch = 47, .range = 10.6f, .fieldOfView = 32 + 30 * widening};
}

/// A muddy boot trail across the floor, a dog's paw prints, splashes of mud and grime in the grain.
float Dirt(Vec3 p) {
  const Vec2 at(p);
  float level = .45f + .15f * Mottle(at * 1.6f, 4);
  level = std::max(level, std::min(Splashes(at * 1.2f, .35f, 9) * 1.6f, 1.f));
  for (int step = 0; step < 9; ++step) {
    const float t = static_cast<float>(step) / 8;
    const Vec2 boot =
        Vec2(Lerp(.9f, -.8f, t) + .25f * std::sin(t * 5), Lerp(-.7f, 2.6f, t)) + Vec2(step % 2 ? .13f : -.13f, 0);
    if (sd::Rectangle(at - boot, {.07f, .15f}, .07f) < 0) level = 1;
  }
  for (int step = 0; step < 7; ++step) {
    const Vec2 paw(-.9f + .3f * static_cast<float>(step), -.6f + .35f * static_cast<float>(step) + (step % 2) * .12f);
    if (glm::length((at - paw) / Vec2(1, .85f)) < .07f) level = 1;
    for (int toe = 0; toe < 3; ++toe) {
      if (glm::length(at - paw - Vec2(-.06f + .06f * toe, .09f)) < .028f) level = 1;
    }
  }
  return std::min(level, 1.f);
}

bool IsDirty(Vec3 p) {
  const Vec2 at(p);
  const Vec2 half = kMess.Size() / 2.f;
  return sd::Rectangle(at, half - .35f, .5f) + .35f * (Noise(Vec3(at * 1.3f, 0), 2) - .5f) < 0;
}

Paintable& AddMud(Object& level) {
  Object& patch = level.AddChild("Mud", {kMess.Center().x, kFloorY, kMess.Center().y});
  patch.SetLocalEulerAngles({90, 0, 0});
  auto& mud = patch.Add<Paintable>();
  mud._look = {.kind = CoatLook::Kind::Mud, .dark = Rgb(0x4A2E1C), .light = Rgb(0x8E6640), .grain = .5f};
  mud.MapPlanar(kMessTexels, kMess.Size(), .3f);
  mud.Restrict(IsDirty);
  mud.Fill(Dirt);
  return mud;
}

/// A puddle of spilt orange juice, which the mop takes too, though the finish does not wait for it.
Paintable& AddJuice(Object& mud) {
  auto& juice = mud.AddChild("Juice").Add<Paintable>();
  juice._look = {.kind = CoatLook::Kind::Gel, .dark = Rgb(0xFF8A1F, .85f), .light = Rgb(0xFFC23D, .85f)};
  juice.MapPlanar({128, 200}, kMess.Size(), .3f);
  juice.Fill([](Vec3 p) {
    const Vec2 local = Vec2(p) - Vec2(.55f, .9f);
    return Clamp01(1.3f -
                   glm::length(local * Vec2(1, 1.3f)) / (.38f + .05f * std::sin(std::atan2(local.y, local.x) * 4)));
  });
  return juice;
}

void AddKitchen(Object& level, Paintable& mud, Paintable& juice) {
  Model floor = Floor({{-4, -4}, {4, kCounterZ}}, 1.6f, kFloorY);
  Model wall = Wall({{-5, kFloorY}, {5, kFloorY + 5}}, kCounterZ + .72f, 1.2f);
  Model set;
  set.Add(Cupboards(5.2f), At(0, kFloorY, kCounterZ + .72f));
  set.Add(MopBucket(), At(2.15f, kFloorY, kMess.max.y + .1f) * TurnY(-25) * Size(.9f));
  set.Add(DoorMat(), At(-2.1f, kFloorY, -.2f) * TurnY(80));
  set.Add(PottedPlant(paint::kTangerine), At(-2.3f, kFloorY, kMess.max.y + .2f) * Size(.9f));
  set.Add(Pail(paint::kLagoon), At(2.3f, kFloorY, .2f) * TurnY(30) * Size(.7f));
  BakeOcclusion({&floor, &wall, &set}, {{-4, kFloorY - .2f, -4}, {4, kFloorY + 3, kCounterZ + 1}});
  AddBackdrop(level, "Floor", std::move(floor), PlankPattern(Rgb(0xF2C48F)))._coats = {mud, juice};
  AddBackdrop(level, "Wall", std::move(wall), StripePattern(Rgb(0xBFF0E6), Rgb(0xA9E6DA)))._receivesShadow = false;
  AddModel(level, "Kitchen", std::move(set));
}

/// Rails just outside the mess, which the mop stops at: it stays on screen and its strands still reach the edge.
void AddRails(Object& level) {
  constexpr float kThick = 3;
  const Area inner{kMess.min - (kMopRadius - .5f), kMess.max + (kMopRadius - .5f)};
  const Vec2 middle = inner.Center(), size = inner.Size();
  for (const auto& [at, extent] :
       {std::pair{Vec2(inner.min.x - kThick / 2, middle.y), Vec2(kThick, size.y + 2 * kThick)},
        std::pair{Vec2(inner.max.x + kThick / 2, middle.y), Vec2(kThick, size.y + 2 * kThick)},
        std::pair{Vec2(middle.x, inner.min.y - kThick / 2), Vec2(size.x + 2 * kThick, kThick)},
        std::pair{Vec2(middle.x, inner.max.y + kThick / 2), Vec2(size.x + 2 * kThick, kThick)}}) {
    level.AddChild("Rail", {at.x, kFloorY + .5f, at.y}).Add<BoxCollider>(Vec3(extent.x, 2, extent.y));
  }
}

/// Squashes the head at a press with a splash, sways the strands and drips suds while it moves.
class Swishing : public Component {
 public:
  Ref<FingerFollowInput> _input;
  Ref<Rigidbody> _body;
  Ref<Object> _head;
  Ref<Particles> _splash;
  Ref<Particles> _suds;

 private:
  void OnStart() override {
    _input->OnSelected.Add(this, [this](const Pointer&) {
      tween::Scale(*_head, {1.15f, .75f, 1.15f}, .08f).PingPong(1).Ease(Ease::OutQuad);
      _splash->Emit(16);
    });
  }
  void OnFrame() override {
    const float busy = Clamp01(glm::length(_body->Velocity()) / 3);
    _sway += Time::Delta() * (5 + 12 * busy);
    _head->SetLocalEulerAngles({0, std::sin(_sway) * 14 * busy, 0});
    _suds->_isEmissionOn = busy > .07f;
  }

  float _sway = 0;
};

MopMover& AddMop(Object& level, Paintable& mud, Paintable& juice) {
  const Vec3 start{0, kFloorY, kMess.min.y + .6f};
  Object& body = level.AddChild("Mop", start);
  body.SetLocalEulerAngles({-30, 180, 0});  // tipped as it goes, its pole away from the viewer
  auto& mop = body.Add<MopMover>();
  mop._rigidbody = body.Add<Rigidbody>();
  mop._rigidbody->_useGravity = false;
  mop._rigidbody->_drag = 4;
  mop._rigidbody->_lockedPosition = {false, true, false};
  mop._rigidbody->_lockedRotation = {true, true, true};
  mop.RotationDampening = .1f;  // turns toward its way over a few steps
  body.Add<SphereCollider>(.5f)._center = {0, .5f, 0};
  auto& guard = body.Add<PlayAreaGuard>();
  guard._area = {kMess.min - 1.f, kMess.max + 1.f};
  guard._start = start;

  // The mover tips the whole mop back; the head is tipped forward again to lie flat, the pole trails.
  Object& head = body.AddChild("Head");
  head.SetLocalEulerAngles({30, 0, 0});
  Object& strands = head.AddChild("Strands");
  AddModel(strands, "Cotton", MakeMesh(MopHead()));
  AddModel(body, "Pole", MakeMesh(MopPole()));

  auto& swish = body.Add<Swishing>();
  swish._body = mop._rigidbody;
  swish._head = strands;
  swish._splash = AddSplash(body.AddChild("Splash", {0, .1f, 0}), .5f);
  swish._splash->_isEmissionOn = false;
  swish._suds = AddBubbles(level.AddChild("Suds"), .5f);
  swish._suds->GetObject().SetParent(&head, false);

  auto& wipe = head.AddChild("Wipe").Add<Painter>();
  wipe._targets = {mud, juice};
  wipe._radius = kWipeRadius;
  return mop;
}

}  // namespace

MiniGameManager& BuildMoppingGame(Object& root) {
  auto& game = root.Add<MopUpMiniGameManager>();
  game._customSun = AddSun(root, {0, kFloorY, 1}, 6);
  game._inputManager = AddTouchSurface(game).Add<MopUpInput>();
  game._camera = AddCamera(root, ViewFor(Screen::Height()));

  Object& level = root.AddChild("Kitchen");
  Paintable& mud = AddMud(level);
  Paintable& juice = AddJuice(mud.GetObject());
  AddKitchen(level, mud, juice);
  AddRails(level);
  MopMover& mop = AddMop(level, mud, juice);
  game._mopMover = mop;
  mop.GetObject().Get<Swishing>()->_input = game._inputManager;

  // The floor counts as clean when a tenth of its mud is left: the mop spins, the floor shines.
  auto& counter = level.Add<ChangeCounter>();
  counter._surfaces = {mud};
  auto& watcher = level.Add<ChangeCounterBehaviour>();
  watcher.Counter = counter;
  watcher._trend = Trend::Descending;
  watcher.PaintValue = kDirtLeftToFinish * static_cast<float>(mud.CoatedTexels());
  Object& clean = level.AddInactiveChild("Clean");
  AddCleanShine(clean, {kMess.Center().x, kFloorY + .6f, kMess.Center().y}, 2).SetActive(true);
  AddConfetti(clean.AddChild("Party", {0, kFloorY + 2, kMess.Center().y}), 2).SetActive(true);
  watcher._onPaintEnd.Add(&game, [&game, &mop, &clean, &mud, &juice] {
    game.FinishGame();
    clean.SetActive(true);
    // The last streaks fade as the floor shines.
    tween::Value(mud, 1, 0, .8f, [&mud, &juice](float opacity) { mud._look.opacity = juice._look.opacity = opacity; });
    tween::RotateAround(mop.GetObject(), kUp, 360, .8f).Ease(Ease::OutCubic);
  });
  return game;
}

}  // namespace MopUp
