/*
 * Assembles the playable scene: the room, the water, three plungers with their animations, the
 * tool box and the finish. Control runs in a loop: the manager's drags set a plunger's "Speed",
 * its clip raises "End" through the detector, and the manager counts the stroke. `Drain` isn't
 * told of any of this; it reads the count and the finished flag each frame and eases the water
 * toward them. State names, event keys and tool order must agree with what the manager and
 * `Plunger` use.
 */
#include "art/effects/effects.h"
#include "art/sets/hero_framing.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/ui/tool_icon.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/sink/sink_game.h"
#include "game/minigames/sink/sink_models.h"

namespace PumpTheSink {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;
using Utilities::AnimEventTriggerDetector;

namespace {

constexpr Viewpoint kView{.target = {0, .75f, 0}, .yaw = -8, .pitch = 36, .range = 9};
constexpr Vec3 kHeroCentre{0, .8f, 0};
constexpr float kHeroRadius = 1.2f;
constexpr float kWallZ = .95f;
constexpr int kToolPrice = 250;

// Where the cup rests in the bowl, and how far a stroke pushes it.
constexpr Vec3 kRest{0, .3f, -.05f};
// From the rest height of .3 a stroke reaches .13, just above the bowl's floor at .12.
constexpr float kPush = .17f;
constexpr Vec3 kAway{2.6f, 2.8f, -.6f};
constexpr float kInSeconds = .7f;
constexpr float kOutSeconds = .5f;
// At full speed; a player's drags run it at about half that, so each stroke takes a couple of seconds of rubbing.
constexpr float kStrokeSeconds = 1.2f;
constexpr float kFinishSeconds = 1.6f;

constexpr float kFullWater = .52f;
// Slightly above the floor, where the bowl is still about .5 in radius, so the disc doesn't shrink
// to nothing as it drains.
constexpr float kDrainedWater = kBowlFloor + .02f;
constexpr Color kMurky = Rgb(0x7A8A3A);
constexpr Color kClear = Rgb(0x9FE6FF);

/// The water in the bowl: it sinks and clears a little with every stroke, gurgles, and drains away at the finish.
class Drain : public Component {
 public:
  Ref<PumpTheSinkMinigameManager> _game;
  Ref<Object> _water;
  Ref<MeshRenderer> _surface;
  std::vector<Ref<Object>> _gunk;
  Ref<Particles> _gurgle;

 private:
  void OnFrame() override {
    // Capped so that `share` can't pass 1, whatever the count.
    const int strokes = std::min(_game->PlungedCount(), PumpTheSinkMinigameManager::kStrokesToClear);
    const float share = static_cast<float>(strokes) / PumpTheSinkMinigameManager::kStrokesToClear;
    // The target is .52 at first, about .47 after one stroke and .41 after two. The third also
    // finishes the game, so the water then heads straight for the drained level.
    const float target = _game->IsGameFinished() ? kDrainedWater : Lerp(kFullWater, kFullWater - .16f, share);
    // The exponential makes the easing independent of frame rate: about 5% of the gap is left
    // after a second.
    _level = Lerp(_level, target, 1 - std::exp(-3 * Time::Delta()));
    if (strokes != _seen) {
      _seen = strokes;
      _gurgle->Emit(40);
    }
    const auto t = static_cast<float>(Time::Now());
    // Follows the bowl's narrowing wall as the level sinks. The .01 keeps the disc's edge from
    // touching it.
    const float radius = BowlRadiusAt(_level) - .01f;
    _water->SetLocalPosition({0, _level, 0});
    _water->SetLocalScale({radius, 1, radius});
    // The easing approaches the drained level without quite reaching it, so the water is hidden at
    // .01 above. From two strokes' level that takes about 1.1 s, within the 1.6 s of the finish.
    _water->SetActive(_level > kDrainedWater + .01f);
    _surface->_material.color = Lerp(kMurky, kClear, share).WithAlpha(.92f - .25f * share);
    for (size_t i = 0; i < _gunk.size(); ++i) {
      const float angle = t * .15f + static_cast<float>(i) * 2.1f;
      // The pieces are children of the scaled water, so this is a fraction of its radius: .65 at
      // first, .28 after two strokes, drawing them in toward the drain.
      const float reach = .55f * (1 - share) + .1f;
      _gunk[i]->SetLocalPosition({std::cos(angle) * reach, .02f + .01f * std::sin(t * 2 + i), std::sin(angle) * reach});
      // With four pieces, number `i` stays while strokes < 5 - i. The last one goes at the second
      // stroke and the others at the finish.
      _gunk[i]->SetActive(strokes < static_cast<int>(_gunk.size()) - static_cast<int>(i) + 1 &&
                          !_game->IsGameFinished());
    }
  }

  float _level = kFullWater;
  int _seen = 0;
};

void AddRoom(Object& level) {
  Model wall = Wall({{-5, -2.5f}, {5, 5}}, kWallZ, 1.1f);
  Model floor = Floor({{-5, -4}, {5, kWallZ}}, 1.6f, -2.4f);
  Model vanity = Vanity();
  Model basin = Basin();
  Model tap;
  tap.Add(Tap(), At(0, 0, .8f) * Size(1.35f));
  Model dressing;
  dressing.Add(MirrorAndShelf(), At(0, 2.5f, kWallZ - .05f) * Size(.8f));
  // Baked together so that the four shade one another, and before they are moved into the scene,
  // which leaves these variables unusable. The box has to hold them all: the mirror's top is at y
  // = 3.34.
  BakeOcclusion({&vanity, &basin, &tap, &dressing}, {{-2.5f, -2.5f, -1.2f}, {2.5f, 3.5f, 1.2f}});
  AddBackdrop(level, "Wall", std::move(wall), TilePattern(Rgb(0xE8FFFB), Rgb(0x8CE6DE), Rgb(0x9BEDE2)));
  AddBackdrop(level, "Floor", std::move(floor), TilePattern(Rgb(0xFFFFFF), Rgb(0xAEDFF7), Rgb(0xC6ECFA)));
  AddModel(level, "Vanity", std::move(vanity));
  AddModel(level, "Basin", std::move(basin));
  AddModel(level, "Tap", std::move(tap));
  AddModel(level, "Mirror", std::move(dressing));
}

Drain& AddWater(Object& level, PumpTheSinkMinigameManager& game) {
  auto& drain = level.Add<Drain>();
  drain._game = game;
  drain._water = level.AddChild("Water");
  const Material water{.blending = Blending::Transparent, .color = kMurky};
  drain._surface = AddModel(*drain._water, "Surface", WaterSurface(), water);
  drain._surface->_castsShadow = false;
  for (int i = 0; i < 4; ++i) drain._gunk.push_back(AddModel(*drain._water, "Gunk", Gunk(i)).GetObject());
  // Hangs from the level, not the water, so it is neither scaled nor hidden with it. With emission
  // off it bubbles just when `Drain` calls `Emit`.
  drain._gurgle = AddBubbles(level.AddChild("Gurgle", {0, kFullWater - .1f, 0}), .4f);
  drain._gurgle->_isEmissionOn = false;
  return drain;
}

/// Each plunger comes in from the top right, pumps in the bowl, and goes back out.
Plunger& AddPlunger(Object& level, int tool, Particles& splash) {
  // Starts hidden; `PlayAnimInit` shows the one in use.
  Object& object = level.AddInactiveChild("Plunger", kRest);
  // The clips move the outer object and squash this inner one, whose origin is the cup's rim, so
  // the squash pulls the handle down and leaves the rim's height alone.
  Object& body = object.AddChild("Body");
  AddModel(body, "Look", SelfShaded(PlungerLook(tool)));
  auto& detector = object.Add<AnimEventTriggerDetector>();
  const Vec3 down = kRest - Vec3(0, kPush, 0);
  const Vec3 squash(1.12f, .8f, 1.12f), tall(.97f, 1.05f, .97f);
  // "Plunger_In" leads into the pump loop, which stands still while "Speed" is 0. The splash comes
  // at .48 of the stroke, just after the lowest point at .45. "End" fires where the loop is back
  // at `kRest`, the same place "Plunger_Out" starts from, so finishing there causes no jump. The
  // lambdas hold references, so the detector and the splash must live as long as the animator.
  object.Add<Animator>()
      .AddState("Plunger_In", Clip(kInSeconds)
                                  .Position(object, {{0, kAway}, {kInSeconds, kRest, Ease::OutBack}})
                                  .Rotation(object, {{0, Vec3(0, 0, -35)}, {kInSeconds, Vec3(0), Ease::OutBack}})
                                  .Event(kInSeconds, [&detector] { detector.OnAnimEventNonParam(); }))
      .AddState("Plunger_Pump", Clip(kStrokeSeconds)
                                    .Loop()
                                    .Position(object, {{0, kRest},
                                                       {kStrokeSeconds * .45f, down, Ease::InQuad},
                                                       {kStrokeSeconds, kRest, Ease::OutQuad}})
                                    .Scale3(body, {{0, Vec3(1)},
                                                   {kStrokeSeconds * .4f, Vec3(1)},
                                                   {kStrokeSeconds * .5f, squash},
                                                   {kStrokeSeconds * .75f, tall},
                                                   {kStrokeSeconds, Vec3(1)}})
                                    .Event(kStrokeSeconds * .48f, [&splash] { splash.Emit(18); })
                                    .Event(kStrokeSeconds, [&detector] { detector.OnAnimEvent("End"); }))
      .AddState("Plunger_Out", Clip(kOutSeconds)
                                   .Position(object, {{0, kRest}, {kOutSeconds, kAway, Ease::InBack}})
                                   .Rotation(object, {{0, Vec3(0)}, {kOutSeconds, Vec3(0, 0, -35)}}))
      .OnEnd("Plunger_In", "Plunger_Pump")
      .SpeedFrom("Plunger_Pump", "Speed");
  return object.Add<Plunger>();
}

/// The water goes, the basin shines and confetti flies; the animation's end ends the game.
void AddFinish(PumpTheSinkMinigameManager& game, Object& level) {
  // Sits on the game's own object because the manager looks it up there on activation and takes
  // its parameterless event as the end of the game.
  auto& detector = game.GetObject().Add<AnimEventTriggerDetector>();
  Object& shine = AddCleanShine(level, {0, .7f, -.1f}, 1.3f);
  shine.SetActive(false);
  Object& party = AddConfetti(level.AddChild("Party", {0, 1.6f, -.2f}), 1.3f);
  party.SetActive(false);
  game.GetObject().Add<Animator>().AddState(
      "Finish_Animation",
      Clip(kFinishSeconds).Active(shine, {{.5f, true}}).Active(party, {{.7f, true}}).Event(kFinishSeconds, [&detector] {
        detector.OnAnimEventNonParam();
      }));
}

ui::SpritePtr SinkIcon(MeshPtr mesh) { return ToolIcon(std::move(mesh), TurnZ(-30)); }

}  // namespace

ui::SpritePtr SinkToolIcon(int tool) { return SinkIcon(MakeMesh(PlungerLook(tool))); }

MiniGameManager& BuildSinkGame(Object& root) {
  auto& game = root.Add<PumpTheSinkMinigameManager>();
  game._customSun = AddSun(root, {0, .5f, 0}, 4.5f, {-.45f, .95f, -.5f});
  game._customSkyBox = WarmSky();
  game._input = AddTouchSurface(game).Add<PumpTheSinkInput>();
  game._camera = AddFramedCamera(root, kView, kHeroCentre, kHeroRadius).GetObject().Get<Camera>();

  Object& level = root.AddChild("Bathroom");
  AddRoom(level);
  AddWater(level, game);
  Particles& splash = AddSplash(level.AddChild("Splash", {0, kFullWater, -.05f}), .5f);
  splash._isEmissionOn = false;
  std::array<MeshPtr, 3> looks;
  // The position in `_tools`, the look, the icon and the registered number are all this same
  // index. `HandlePlunger` picks by it, so a tool added or reordered must change in each of them.
  for (int tool = 0; tool < 3; ++tool) {
    Plunger& plunger = AddPlunger(level, tool, splash);
    game._tools.push_back(plunger.GetObject());
    looks[tool] = MakeMesh(PlungerLook(tool));
  }
  // Gives `HandlePlunger` a plunger to fall back on when the selected number isn't in the list.
  game._plunger = game._tools[0]->Get<Plunger>();
  const auto icon = [&](int tool) { return SinkIcon(looks[tool]); };
  game._toolSetHandler = AddToolBox(game, kToolPrice, {icon(0), icon(1), icon(2)});
  for (int tool = 0; tool < 3; ++tool) game._toolSetHandler->RegisterItemManually(*game._tools[tool], tool);
  AddFinish(game, level);
  return game;
}

}  // namespace PumpTheSink
