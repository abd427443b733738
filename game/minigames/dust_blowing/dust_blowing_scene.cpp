/*
 * Builds the dust-blowing level under the given root and wires its parts to the manager it
 * returns. Up to 36 pieces of dust are strewn over the laptop from a fixed seed, inside four
 * trigger walls, and a blower hovers above them with a trigger field at key height. The touch
 * surface's input manager feeds the level, and a press on it also squashes the held tool. The tool
 * box has to exist before the held tools are registered with it, and occlusion is baked before the
 * models are moved into the scene.
 */
#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "art/ui/tool_icon.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/dust_blowing/dust_blowing_game.h"
#include "game/minigames/dust_blowing/dust_blowing_models.h"

namespace BlowClean {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

// An Area is flat, so here its y holds world z: min.y is the front edge of the keys, max.y the
// edge toward the screen.
constexpr Area kTop{{kDustMinX, kDustMinZ}, {kDustMaxX, kDustMaxZ}};  ///< Where the dust lies.
constexpr float kTopY = kKeyTopY;
constexpr float kHover = .9f;  ///< The blower's nozzle over the keys.
constexpr int kDustCount = 36;
constexpr int kToolPrice = 250;

constexpr Viewpoint kView{.target = {0, 0, .15f}, .pitch = 60, .range = 17.5f};

}  // namespace

namespace {

/// Puffs of dust at a press, and a gust while the finger is down.
class Puffing : public Component {
 public:
  Ref<DustBlowerInputManager> _input;
  Ref<Object> _look;

 private:
  // The look is squashed, not the blower itself: the trigger field hangs beside the look under the
  // blower and so keeps its size.
  void OnStart() override {
    _input->OnSelected.Add(this, [this](const Pointer&) {
      tween::Scale(*_look, {1.15f, .85f, 1.15f}, .08f).PingPong(1).Ease(Ease::OutQuad);
    });
  }
};

ui::SpritePtr DustBlowingIcon(MeshPtr mesh) { return ToolIcon(std::move(mesh), TurnX(-15) * TurnY(200)); }

}  // namespace

ui::SpritePtr DustBlowingToolIcon(int tool) { return DustBlowingIcon(MakeMesh(Blower(tool))); }

MiniGameManager& BuildDustBlowingGame(Object& root) {
  // Made once and used twice, for the tool box's icons and for the held tools below.
  std::array<MeshPtr, 3> blowers;
  for (int tool = 0; tool < 3; ++tool) blowers[static_cast<size_t>(tool)] = MakeMesh(Blower(tool));
  const auto icon = [&](int tool) { return DustBlowingIcon(blowers[static_cast<size_t>(tool)]); };

  auto& game = root.Add<BlowCleanMiniGameManager>();
  game._customSun = AddSun(root, {0, kTopY, .5f}, 6);
  game._toolSetHandler = AddToolBox(game, kToolPrice, {icon(0), icon(1), icon(2)});
  game._dustBlowerInputManager = AddTouchSurface(game).Add<DustBlowerInputManager>();
  game._camera = AddCamera(root, kView);

  Object& level = root.AddChild("Desk");
  Model floor = Floor({{-8, -8}, {8, 8}}, 2.5f, kTopY - 2.6f);
  Model room = DeskSet();
  // Desk and laptop become one model, baked together with the floor so that they shade each other.
  // The bake has to come before std::move hands the models over.
  room.Add(Laptop());
  Model wall = Wall({{-8, kTopY - 2.6f}, {8, kTopY + 6}}, 4.6f, 1.6f);
  BakeOcclusion({&room, &floor}, {{-4, kTopY - 3, -4}, {4, kTopY + 2, 5}});
  AddBackdrop(level, "Floor", std::move(floor), PlankPattern());
  AddBackdrop(level, "Wall", std::move(wall), StripePattern(Rgb(0xFFD9DF), Rgb(0xFFEBEA)))._receivesShadow = false;
  AddModel(level, "Room", std::move(room));

  // Trigger walls just past the laptop's edges: dust blown off it goes.
  constexpr Area kBase{{-kBaseHalf.x, kBaseZ - kBaseHalf.y}, {kBaseHalf.x, kBaseZ + kBaseHalf.y}};
  const Vec2 middle = kBase.Center(), size = kBase.Size();
  // The left wall is centred at x = -2.5 - .6 = -3.1 and is 1 thick, so its inner face stands at
  // -2.6, just .1 outside the base. The 2 added to each length makes the walls overlap at the
  // corners, leaving no gap to slip through.
  for (const auto& [at, extent] :
       std::array<std::pair<Vec2, Vec2>, 4>{{{{kBase.min.x - .6f, middle.y}, {1, size.y + 2}},
                                             {{kBase.max.x + .6f, middle.y}, {1, size.y + 2}},
                                             {{middle.x, kBase.min.y - .6f}, {size.x + 2, 1}},
                                             {{middle.x, kBase.max.y + .6f}, {size.x + 2, 1}}}}) {
    Object& edge = level.AddChild("Edge", {at.x, kTopY, at.y});
    edge.Add<BoxCollider>(Vec3(extent.x, 2, extent.y))._isTrigger = true;
    edge.Add<Walls>();
  }
  // Solid, unlike the edges. It is 1 high and centred .5 below the keys, which puts its upper face
  // level with them for the dust to rest on.
  level.AddChild("Top", {middle.x, kTopY - .5f, middle.y}).Add<BoxCollider>(Vec3(size.x, 1, size.y));

  Object& dusts = level.AddChild("Dusts");
  game._dustsParent = dusts;
  const std::array<MeshPtr, 5> looks{MakeMesh(DustBunny(1)), MakeMesh(DustBunny(2)), MakeMesh(Crumbs(1)),
                                     MakeMesh(DustBunny(3)), MakeMesh(Crumbs(2))};
  // The fixed seed gives the same layout at each build. Turns and scales are drawn from the same
  // generator after the spots, so a change to the search for spots changes them too.
  Rng rng(5);
  std::vector<Vec2> spots;
  // Draws random points and keeps those at least .5 from the ones already kept. The limit on tries
  // ends the search if the area fills up first; the loop below then simply lays fewer pieces.
  for (int tries = 0; tries < 4000 && std::ssize(spots) < kDustCount; ++tries) {
    const Vec2 p{rng.Range(kTop.min.x + .1f, kTop.max.x - .1f), rng.Range(kTop.min.y + .1f, kTop.max.y - .1f)};
    if (std::ranges::none_of(spots, [&](Vec2 q) { return glm::distance(p, q) < .5f; })) spots.push_back(p);
  }
  for (size_t i = 0; i < spots.size(); ++i) {
    Object& piece = dusts.AddChild("Dust", {spots[i].x, kTopY + .02f, spots[i].y});
    piece.SetLocalEulerAngles({0, rng.Range(0.f, 360.f), 0}).SetLocalScale(rng.Range(1.3f, 1.8f));
    AddModel(piece, "Look", looks[i % looks.size()]);
    auto& body = piece.Add<Rigidbody>();
    body._mass = 20;
    body._drag = 2;
    piece.Add<SphereCollider>(.12f);
    piece.Add<Dust>();
  }

  Object& blower = level.AddChild("Blower", {0, kTopY + kHover, kTop.min.y});
  auto& mover = blower.Add<DustBlowerMover>();
  // World distance that one screen unit covers on the keys' plane, measured across the full width
  // at half the screen's height. The camera looks down at a slant, so another row would give
  // another ratio.
  const float worldPerScreenUnit =
      glm::distance(kView.OnLevel({0, .5f}, kTopY), kView.OnLevel({1, .5f}, kTopY)) / Screen::kWidth;
  mover._stepSize = worldPerScreenUnit;
  mover._smooth = 14;
  mover.MinX = kTop.min.x, mover.MaxX = kTop.max.x;
  mover.MinZ = kTop.min.y - .1f, mover.MaxZ = kTop.max.y;
  // Lowered by the hover height, so the sphere is centred at key level and reaches .9 around the
  // point under the nozzle.
  Object& field = blower.AddChild("Field", {0, -kHover, 0});
  field.Add<SphereCollider>(.9f)._isTrigger = true;
  auto& rb = field.Add<Rigidbody>();
  rb._isKinematic = true;
  game._magnet = field.Add<DustBlowerMagnet>();
  game._mover = mover;
  Object& look = blower.AddChild("Look");
  // All three tools are built and registered under their index; just tool 0 starts out active.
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
  // The shine comes on as the state starts and the confetti .1 s later. The trigger's name is the
  // manager's own constant, so the two cannot drift apart.
  game._finishAnimator->AddTriggeredState(std::string(BlowCleanMiniGameManager::kFinishTrigger),
                                          Clip(1).Active(shine, {{0, true}}).Active(party, {{.1f, true}}));
  return game;
}

}  // namespace BlowClean
