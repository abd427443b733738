#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "art/ui/tool_icon.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/dust_blowing/dust_blowing_game.h"

namespace BlowClean {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

/// The table top, which the dust lies on.
constexpr Area kTop{{-2.6f, -2.4f}, {2.6f, 3.4f}};
constexpr float kTopY = 0;
constexpr float kHover = .9f;  ///< The blower's nozzle over the table.
constexpr int kDustCount = 34;
constexpr int kToolPrice = 250;

constexpr Viewpoint kView{.target = {0, kTopY, .55f}, .pitch = 58, .range = 17};

constexpr Paint kTableWood{0xE9A85F, .35f, 0, .06f};

Model Blower(int tool) {
  constexpr Paint kBodies[] = {paint::kAzure, paint::kCandyfloss, paint::kGrape};
  const Paint body = kBodies[tool];
  Model blower;
  switch (tool) {
    case 0:  // a round blower with a long nozzle, pointing down
      blower.Add(Lathe({{0, .15f}, {.3f, .2f}, {.34f, .55f}, {.2f, .75f}, {0, .78f}}, .08f, 28), body);
      blower.Add(TaperedTube({{0, .2f, 0}, {0, -.7f, 0}}, .1f, .06f, 14), paint::kMilk);
      break;
    case 1:  // a pistol-grip air gun
      blower.Add(RoundBox({.16f, .16f, .42f}, .12f), body, At(0, .45f, -.1f));
      blower.Add(RoundBox({.09f, .3f, .12f}, .07f), paint::kInk, At(0, .15f, -.4f) * TurnX(-15));
      blower.Add(TaperedTube({{0, .35f, .25f}, {0, -.7f, .05f}}, .08f, .045f, 12), paint::kChrome);
      break;
    default:  // a bellows
      blower.Add(Slab(RoundedPolygon({{-.35f, 0}, {.35f, 0}, {.2f, .8f}, {-.2f, .8f}}, .12f), .08f, .05f), body,
                 At(0, .1f, 0) * TurnX(90) * At(0, -.4f, 0));
      blower.Add(Puck(.3f, .12f, .06f, 20), paint::kSunny, At(0, .35f, 0));
      blower.Add(TaperedTube({{0, .2f, -.4f}, {0, -.7f, -.6f}}, .07f, .04f, 12), paint::kGold);
      break;
  }
  blower.Add(HappyFace(), At(0, .5f, -.36f) * TurnY(180) * Size(.32f));
  return std::move(Model().Add(blower, At(0, .7f, 0)));
}

Model DustBunny(int seed) {
  Rng rng(static_cast<uint64_t>(seed));
  std::vector<Ball> balls;
  for (int i = 0; i < 6; ++i) balls.push_back({rng.InSphere() * Vec3(.14f, .06f, .14f), rng.Range(.07f, .12f)});
  return Painted(Blobs(balls, .05f, .02f, 260), Paint(0x9C8A9E, .05f));
}

Model Room() {
  Model room;
  // The table: a thick top with a rim, and legs that go down out of the frame.
  room.Add(RoundBox({kTop.Size().x / 2 + .15f, .12f, kTop.Size().y / 2 + .15f}, .08f), kTableWood,
           At(kTop.Center().x, kTopY - .12f, kTop.Center().y));
  for (const Vec2& corner : {kTop.min, kTop.max, Vec2(kTop.min.x, kTop.max.y), Vec2(kTop.max.x, kTop.min.y)}) {
    room.Add(Puck(.14f, 1.2f, .04f, 12), kTableWood, At(corner.x * .95f, kTopY - 1.4f, corner.y * .95f));
  }
  // On the table, at its back: books, a lamp and a plant, for the dust to have gathered around.
  room.Add(RoundBox({.5f, .12f, .35f}, .03f), paint::kCherry, At(-1.9f, kTopY + .12f, 3.9f));
  room.Add(RoundBox({.45f, .1f, .32f}, .03f), paint::kLagoon, At(-1.85f, kTopY + .34f, 3.9f) * TurnY(12));
  room.Add(PottedPlant(paint::kTangerine), At(1.9f, kTopY, 3.9f) * Size(1.1f));
  room.Add(RubberDuck(), At(0, kTopY, 4.0f) * TurnY(-20) * Size(.8f));
  return room;
}

/// Puffs of dust at a press, and a gust while the finger is down.
class Puffing : public Component {
 public:
  Ref<DustBlowerInputManager> _input;
  Ref<Object> _look;

 private:
  void OnStart() override {
    _input->OnSelected.Add(this, [this](const Pointer&) {
      tween::Scale(*_look, {1.15f, .85f, 1.15f}, .08f).PingPong(1).Ease(Ease::OutQuad);
    });
  }
};

}  // namespace

MiniGameManager& BuildDustBlowingGame(Object& root) {
  std::array<MeshPtr, 3> blowers;
  for (int tool = 0; tool < 3; ++tool) blowers[static_cast<size_t>(tool)] = MakeMesh(Blower(tool));
  const auto icon = [&](int tool) { return ToolIcon(blowers[static_cast<size_t>(tool)], TurnX(-15) * TurnY(200)); };

  auto& game = root.Add<BlowCleanMiniGameManager>();
  game._customSun = AddSun(root, {0, kTopY, .5f}, 6);
  game._toolSetHandler = AddToolBox(game, kToolPrice, {icon(0), icon(1), icon(2)});
  game._dustBlowerInputManager = AddTouchSurface(game).Add<DustBlowerInputManager>();
  game._camera = AddCamera(root, kView);

  Object& level = root.AddChild("Desk");
  Model floor = Floor({{-8, -8}, {8, 8}}, 2.5f, kTopY - 2.6f);
  Model room = Room();
  Model wall = Wall({{-8, kTopY - 2.6f}, {8, kTopY + 6}}, 4.6f, 1.6f);
  BakeOcclusion({&room, &floor}, {{-4, kTopY - 3, -4}, {4, kTopY + 2, 5}});
  AddBackdrop(level, "Floor", std::move(floor), PlankPattern());
  AddBackdrop(level, "Wall", std::move(wall), StripePattern(Rgb(0xFFD9DF), Rgb(0xFFEBEA)))._receivesShadow = false;
  AddModel(level, "Room", std::move(room));

  // Trigger walls just past the table's edges: dust blown off the table goes.
  const Vec2 middle = kTop.Center(), size = kTop.Size();
  for (const auto& [at, extent] :
       std::array<std::pair<Vec2, Vec2>, 4>{{{{kTop.min.x - .6f, middle.y}, {1, size.y + 2}},
                                             {{kTop.max.x + .6f, middle.y}, {1, size.y + 2}},
                                             {{middle.x, kTop.min.y - .6f}, {size.x + 2, 1}},
                                             {{middle.x, kTop.max.y + .6f}, {size.x + 2, 1}}}}) {
    Object& edge = level.AddChild("Edge", {at.x, kTopY, at.y});
    edge.Add<BoxCollider>(Vec3(extent.x, 2, extent.y))._isTrigger = true;
    edge.Add<Walls>();
  }
  level.AddChild("Top", {middle.x, kTopY - .5f, middle.y}).Add<BoxCollider>(Vec3(size.x + .3f, 1, size.y + .3f));

  Object& dusts = level.AddChild("Dusts");
  game._dustsParent = dusts;
  std::array<MeshPtr, 3> bunnies{MakeMesh(DustBunny(1)), MakeMesh(DustBunny(2)), MakeMesh(DustBunny(3))};
  Rng rng(5);
  std::vector<Vec2> spots;
  for (int tries = 0; tries < 4000 && std::ssize(spots) < kDustCount; ++tries) {
    const Vec2 p{rng.Range(kTop.min.x + .4f, kTop.max.x - .4f), rng.Range(kTop.min.y + .4f, kTop.max.y - .6f)};
    if (std::ranges::none_of(spots, [&](Vec2 q) { return glm::distance(p, q) < .55f; })) spots.push_back(p);
  }
  for (size_t i = 0; i < spots.size(); ++i) {
    Object& piece = dusts.AddChild("Dust", {spots[i].x, kTopY + .06f, spots[i].y});
    piece.SetLocalEulerAngles({0, rng.Range(0.f, 360.f), 0}).SetLocalScale(rng.Range(1.4f, 2.2f));
    AddModel(piece, "Look", bunnies[i % 3]);
    auto& body = piece.Add<Rigidbody>();
    body._mass = 20;
    body._drag = 2;
    piece.Add<SphereCollider>(.12f);
    piece.Add<Dust>();
  }

  Object& blower = level.AddChild("Blower", {0, kTopY + kHover, kTop.min.y + .4f});
  auto& mover = blower.Add<DustBlowerMover>();
  const float worldPerScreenUnit =
      glm::distance(kView.OnLevel({0, .5f}, kTopY), kView.OnLevel({1, .5f}, kTopY)) / Screen::kWidth;
  mover._stepSize = worldPerScreenUnit;
  mover._smooth = 14;
  mover.MinX = kTop.min.x + .3f, mover.MaxX = kTop.max.x - .3f;
  mover.MinZ = kTop.min.y + .2f, mover.MaxZ = kTop.max.y - .3f;
  Object& field = blower.AddChild("Field", {0, -kHover, 0});
  field.Add<SphereCollider>(.9f)._isTrigger = true;
  auto& rb = field.Add<Rigidbody>();
  rb._isKinematic = true;
  game._magnet = field.Add<DustBlowerMagnet>();
  game._mover = mover;
  Object& look = blower.AddChild("Look");
  for (int tool = 0; tool < 3; ++tool) {
    Object& held = look.AddChild("Tool");
    AddModel(held, "Blower", blowers[static_cast<size_t>(tool)]);
    game._toolSetHandler->RegisterItemManually(held, tool);
    held.SetActive(tool == 0);
  }
  Object& air = blower.AddChild("Air", {0, -.1f, 0});
  air.SetLocalEulerAngles({90, 0, 0});
  AddJet(air, ParticleSprite::Streak, .9f, 40)._isEmissionOn = true;
  AddDust(blower.AddChild("Puffs", {0, -kHover + .1f, 0}), .6f, Rgb(0xB9A8BC))._isEmissionOn = true;
  mover._particleObject = air;
  auto& puff = blower.Add<Puffing>();
  puff._input = game._dustBlowerInputManager;
  puff._look = look;

  Object& finish = level.AddChild("Finish");
  Object& shine = AddCleanShine(level, {0, kTopY + .5f, 0}, 2.5f);
  Object& party = AddConfetti(level.AddChild("Party", {0, kTopY + 2, 0}), 2.5f);
  game._finishAnimator = finish.Add<Animator>();
  game._finishAnimator->AddTriggeredState(std::string(BlowCleanMiniGameManager::kFinishTrigger),
                                          Clip(1).Active(shine, {{0, true}}).Active(party, {{.1f, true}}));
  return game;
}

}  // namespace BlowClean
