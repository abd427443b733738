/*
 * Builds the window game's whole object tree and wires it together. The glass carries two
 * paintable coats, grime and cleaner: the bottle's painter lays cleaner on, the squeegee's painter
 * works on both, and a counter for each stage watches the coats that matter to it. One carrier
 * moves both tools, and the tool box swaps their looks. The stages, counters, instruments and
 * clamp boxes are parallel lists, so they must be filled in the same order, spray first and wipe
 * second.
 */
#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/hero_framing.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/ui/tool_icon.h"
#include "engine/paint/painter.h"
#include "engine/render/sketch.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/shared/dpad_stick.h"
#include "game/minigames/window/window_game.h"
#include "game/minigames/window/window_models.h"

namespace GlassCleaning {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;
using GameMechBehaviours::RewardedObject::ToolSetHandler;
using TierCleaning::ClampDatas;
using TierCleaning::GlassCleaningGamePlay;
using TierCleaning::GlassCleaningInstrumentController;
using TierCleaning::GlassCleaningStageBehaviour;

namespace {

constexpr Viewpoint kView{.target = {0, -.15f, 0}, .yaw = -9, .pitch = 7, .range = 10};
constexpr Vec3 kHeroCentre{0, -.12f, -.1f};
constexpr float kHeroRadius = 1.62f;
constexpr int kToolPrice = 250;
constexpr int kTools = 3;
// Where the tools rest between strokes: on the lower glass, the bottle clear of the sill's plants and of the tool tray.
constexpr Vec3 kHome{0, -.1f, 0};
// The fields run min x, max x, max y, min y, so the positive y comes before the negative one.
constexpr ClampDatas kSprayBox{-1.05f, 1.05f, 1.35f, -1.35f};
// The squeegee's box reaches past the glass's edges, so that its ellipse and blade take the corners too.
constexpr ClampDatas kWipeBox{-1.32f, 1.32f, 1.72f, -1.72f};
// From the sprayed spot to the nozzle: to the right, below, and out toward the viewer.
constexpr Vec3 kNozzleFromSpot{.8f, -.55f, -.95f};
constexpr float kBottleSize = .85f;

/// The sky, a cloud and the room's curtains, as the glass shows them once it is clean.
TexturePtr GlassLook() {
  return DrawTexture({256, 336}, [](Sketch& sketch) {
    const Vec2 size = sketch.Size();
    sketch.Flood(Ink::Vertical(0, size.y, Rgb(0x7CCBFF), Rgb(0xD8F3FF)));
    sketch.Ellipse({size.x * .62f, size.y * .8f}, {46, 18}).Fill(kWhite.WithAlpha(.85f));
    sketch.Ellipse({size.x * .5f, size.y * .78f}, {34, 14}).Fill(kWhite.WithAlpha(.85f));
    for (const float side : {0.f, 1.f}) {
      // The same outline serves both curtains: x is the left or the right edge, and the offsets
      // change sign so that each curtain reaches inward.
      const float x = side * size.x;
      sketch.MoveTo({x, 0})
          .LineTo({x + (side ? -54.f : 54.f), 0})
          .CurveTo({x + (side ? -30.f : 30.f), size.y * .45f}, {x + (side ? -62.f : 62.f), size.y * .75f},
                   {x + (side ? -40.f : 40.f), size.y})
          .LineTo({x, size.y})
          .Close()
          .Fill(Ink::Vertical(0, size.y, Rgb(0xFFB3CF), Rgb(0xFF8DB8)));
    }
    // Two bright bands of reflection, across the glass.
    sketch.Polygon({{size.x * .18f, size.y}, {size.x * .36f, size.y}, {size.x * .9f, 0}, {size.x * .72f, 0}})
        .Fill(kWhite.WithAlpha(.35f));
    sketch.Polygon({{size.x * .42f, size.y}, {size.x * .48f, size.y}, {size.x, size.y * .1f}, {size.x, 0}})
        .Fill(kWhite.WithAlpha(.25f));
  });
}

// The two layers on the glass, passed together because the squeegee has to reach both.
struct Coats {
  Ref<Paintable> grime;
  Ref<Paintable> cleaner;
};

Paintable& AddCoat(Object& dirt, std::string name, CoatLook look) {
  auto& coat = dirt.AddChild(std::move(name)).Add<Paintable>();
  // The glass is 2.2 by 2.9 units, so this gives about 116 texels a unit each way and brush marks
  // stay round.
  coat.MapPlanar({256, 336}, kGlassHalf * 2.f, .3f);
  coat._look = look;
  // Keeps paint off texels outside the pane, which the tools' boxes and brushes can overrun.
  coat.Restrict([](Vec3 p) { return std::abs(p.x) < kGlassHalf.x && std::abs(p.y) < kGlassHalf.y; });
  return coat;
}

Coats AddDirt(Object& dirt) {
  constexpr int kSeed = 4;
  Paintable& grime = AddCoat(
      dirt, "Grime",
      {.kind = CoatLook::Kind::Dust, .dark = Rgb(0x7A6250), .light = Rgb(0xC9B08E), .opacity = .93f, .grain = 1.1f});
  // The amount of grime at each point: a base of .68, varied by smears and raised by streaks, the
  // lower edge and splashes.
  grime.Fill([](Vec3 p) {
    const Vec2 at(p);
    const float smear = Mottle(at * 1.4f, kSeed) - .5f;
    // Rain runs down the glass in streaks, and the bottom corners hold the most.
    const float streaks = std::max(0.f, Noise(Vec2(at.x * 9.f, at.y * .6f), kSeed) - .55f) * 1.2f;
    // This depends on height alone. It starts 40% of the way from the middle to the bottom, at y =
    // -.58, and adds about .14 at the lower edge.
    const float corners = SmoothStep(.4f, 1.1f, -at.y / kGlassHalf.y) * .15f;
    // The cap on the splashes stops a dense cluster from outweighing the other terms.
    return .68f + smear * .45f + streaks + corners + std::min(Splashes(at * 2.6f, .45f, kSeed), .3f);
  });
  Paintable& cleaner =
      AddCoat(dirt, "Cleaner", {.kind = CoatLook::Kind::Foam, .dark = Rgb(0xCFE9FF), .light = kWhite, .grain = 1.6f});
  // The glass starts with no cleaner, so what the spray counter sees comes from the bottle.
  cleaner.Fill(0.f);
  return {grime, cleaner};
}

/// The house wall, the window and what stands on its sill.
MeshRenderer& AddSet(Object& root) {
  Model frame = WindowFrame(paint::kMilk, {0x2FB6C6, .85f});
  Model props;
  const float sill = -kGlassHalf.y - .13f;
  props.Add(PottedPlant(paint::kTangerine), At(-.95f, sill, -.3f) * Size(.7f));
  props.Add(PottedPlant(paint::kCandyfloss), At(1.0f, sill, -.32f) * TurnY(40) * Size(.62f));
  props.Add(Awning(paint::kCandyfloss, paint::kMilk), At(0, kGlassHalf.y + .72f, -.22f));
  props.Add(RubberDuck(), At(.55f, sill, -.4f) * TurnY(-150) * Size(.3f));
  Model wall = Wall({{-5, -6}, {5, 6}}, .14f, 1.4f);
  Model glass = GlassPane();
  // The three are baked together so that they can shade one another, and before the moves below
  // empty them. The glass is left out.
  BakeOcclusion({&frame, &props, &wall}, {{-4, -4, -1.5f}, {4, 4, .5f}});

  AddModel(root, "Frame", std::move(frame));
  AddModel(root, "Props", std::move(props));
  AddBackdrop(root, "Wall", std::move(wall), PlankPattern(Rgb(0xFFD8C2)));
  MeshRenderer& pane = AddModel(root, "Glass", std::move(glass), {.texture = GlassLook()});
  pane._castsShadow = false;
  // The caller hangs the dirt under the pane and animates its scale.
  return pane;
}

/// The piece under `holder` that each tool of the tray shows.
void AddLooks(Object& holder, const std::array<MeshPtr, kTools>& meshes, ToolSetHandler& tools) {
  // Called once for the bottle and once for the squeegee, so each tool gathers two pieces that are
  // switched together. The tool set must already hold an entry for each tool, as they are indexed
  // here. Tool 0 is the one shown at first.
  for (int tool = 0; tool < kTools; ++tool) {
    MeshRenderer& look = AddModel(holder, "Look", meshes[tool]);
    look._receivesShadow = false;
    Object& piece = look.GetObject();
    piece.SetActive(tool == 0);
    tools._rewardedObjects[tool].ObjectPieces.push_back(piece);
  }
}

/// Slides in from the lower right, and back out.
Animator& AddEntrance(Object& content, Object& moved) {
  // The resting place has to be read before the next line moves the piece; both clips are built
  // from it.
  const Vec3 held = moved.LocalPosition(), away = held + Vec3(3.5f, -2.5f, 0);
  // Activate shows the content before it triggers Enter, so the piece must already be waiting out
  // of the way.
  moved.SetLocalPosition(away);
  return content.Add<Animator>()
      .AddTriggeredState("Enter", Clip(.4f).Position(moved, {{0, away}, {.4f, held, Ease::OutBack}}))
      .AddTriggeredState("Exit", Clip(.4f).Position(moved, {{0, held}, {.4f, away, Ease::InBack}}));
}

// Nests the bottle so that its motions don't overwrite each other: Swing takes the yaw from the
// stick, Hand takes the entrance slide, and Body takes the aim and the squeeze. Swing sits at the
// carrier's origin, which is the sprayed spot, so the nozzle circles that spot and keeps pointing
// at it.
GlassCleaning_FisfisController& AddBottle(GlassCleaningInstrumentController& carrier,
                                          const std::array<MeshPtr, kTools>& bottles, ToolSetHandler& tools,
                                          Paintable& cleaner) {
  Object& root = carrier.GetObject().AddChild("Bottle");
  auto& bottle = root.Add<GlassCleaning_FisfisController>();
  bottle._content = root.AddInactiveChild("Content");
  bottle._rotationObject = bottle._content->AddChild("Swing");
  Object& hand = bottle._rotationObject->AddChild("Hand");
  const Quat aim = LookRotation(-kNozzleFromSpot, kUp);
  // The model's origin is its base, not its nozzle. Taking away the turned and scaled nozzle
  // offset puts the nozzle itself at kNozzleFromSpot; a new size or aim therefore needs no other
  // change here.
  Object& body = hand.AddChild("Body", kNozzleFromSpot - aim * kNozzle * kBottleSize)
                     .SetLocalRotation(aim)
                     .SetLocalScale(kBottleSize);
  AddLooks(body, bottles, tools);
  bottle._rotationClampL = -24, bottle._rotationClampR = 24;

  // The mist hangs from the hand rather than the body, so the squeeze doesn't scale it. The length
  // passed is the distance from nozzle to spot, about 1.36.
  Particles& mist = AddJet(hand, ParticleSprite::Puff, glm::length(kNozzleFromSpot), 14);
  mist.GetObject().SetLocalPosition(kNozzleFromSpot).SetLocalRotation(LookRotation(-kNozzleFromSpot));
  mist._rate = 260;
  mist._size = {.05f, .12f};
  mist._colors = {Rgb(0xBFEAFF), Rgb(0xE6F7FF), kWhite};
  bottle._fisfisParticles = mist;

  // Outside the swinging content, so the cleaner lands on the carrier's spot however the bottle
  // leans. SprayCycle switches it on for each burst.
  bottle._painter = root.AddInactiveChild("Painter");
  auto& spray = bottle._painter->Add<Painter>();
  spray._targets = {cleaner};
  spray._mode = Painter::Mode::Coat;
  spray._radius = .5f;
  // Emission can stay on, because the splash shows only while its parent painter is active.
  AddSplash(bottle._painter->AddChild("Front", {0, 0, -.1f}), .5f)._isEmissionOn = true;

  // A squeeze of the trigger with every burst.
  Animator& anim = AddEntrance(*bottle._content, hand);
  // The keys are absolute scales, so they carry kBottleSize: the squeeze goes from .85 to about
  // .79 and back. Stop restores the full size if the loop is broken off halfway.
  anim.AddTriggeredState(
          "Play", Clip(.2f).Scale(body, {{0, kBottleSize}, {.1f, kBottleSize * .93f}, {.2f, kBottleSize}}).Loop())
      .AddTriggeredState("Stop", Clip(.1f).Scale(body, {{0, kBottleSize}, {.1f, kBottleSize}}));
  bottle._activationAnim = anim;
  // The place in this list is the stage index, so the bottle has to be added before the squeegee.
  carrier._instruments.push_back(bottle);
  return bottle;
}

// Slide takes the entrance and Blade takes the turn from OnFrame. The painter hangs under Blade,
// so the wiped area turns with the rubber.
GlassCleaning_CekcekController& AddSqueegee(GlassCleaningInstrumentController& carrier,
                                            const std::array<MeshPtr, kTools>& squeegees, ToolSetHandler& tools,
                                            const Coats& coats) {
  Object& root = carrier.GetObject().AddChild("Squeegee");
  auto& squeegee = root.Add<GlassCleaning_CekcekController>();
  squeegee._content = root.AddInactiveChild("Content");
  Object& slide = squeegee._content->AddChild("Slide");
  // At rest it is drawn down the glass: blade level, handle up.
  squeegee._rotateElement =
      slide.AddChild("Blade", {0, 0, -.05f}).SetLocalRotation(LookRotation({0, -1, 0}, {0, 0, -1}));
  AddLooks(squeegee._rotateElement->AddChild("Model").SetLocalScale(1.25f), squeegees, tools);

  // The blade's own z is the way it wipes, so the painter sits .05 ahead of the rubber, and the
  // drips below step back by as much.
  squeegee._painter = squeegee._rotateElement->AddInactiveChild("Painter", {0, 0, .05f});
  auto& wipe = squeegee._painter->Add<Painter>();
  // One stroke works on both coats, so grime that was never sprayed can be wiped too.
  wipe._targets = {coats.cleaner, coats.grime};
  wipe._radius = .16f;
  // Stretches the brush along the blade's x, its long side.
  wipe._reach = {.48f, 0, 0};
  Particles& drops = AddSplash(squeegee._painter->AddChild("Drips", {0, 0, -.05f}), .35f);
  drops._colors = {Rgb(0xCFEFFF), kWhite};
  drops._isEmissionOn = true;

  squeegee._activationAnim = AddEntrance(*squeegee._content, slide);
  carrier._instruments.push_back(squeegee);
  return squeegee;
}

ui::SpritePtr WindowIcon(MeshPtr mesh) { return ToolIcon(std::move(mesh), TurnY(-60) * TurnZ(-10)); }

}  // namespace

ui::SpritePtr WindowToolIcon(int tool) { return WindowIcon(MakeMesh(SprayBottle(tool))); }

MiniGameManager& BuildWindowGame(Object& root) {
  std::array<MeshPtr, kTools> bottles, squeegees;
  // The bottle meshes serve both the tray's icons and the looks in the scene.
  for (int tool = 0; tool < kTools; ++tool) {
    bottles[tool] = MakeMesh(SprayBottle(tool));
    squeegees[tool] = MakeMesh(Squeegee(tool));
  }
  auto& game = root.Add<GlassCleaningMiniGameManager>();
  game._customSun = AddSun(root, {0, 0, 0});
  auto& input = AddTouchSurface(game).Add<GlassCleaningInputManager>();
  AddDpadStick(game, input);
  const auto icon = [&](int tool) { return WindowIcon(bottles[tool]); };
  // This has to come before AddBottle and AddSqueegee, which add their looks to its entries.
  ToolSetHandler& tools = AddToolBox(game, kToolPrice, {icon(0), icon(1), icon(2)});
  game.ToolSetHandler = tools;

  Object& level = root.AddChild("Window");
  auto& play = level.Add<GlassCleaningGamePlay>();
  game._currentGamePlay = play;
  MeshRenderer& pane = AddSet(level);
  // As a child of the pane the dirt follows its scale, and FinishGamePlay can hide both coats by
  // switching off this one object.
  play._dirtyGlass = pane.GetObject().AddChild("Dirt");
  const Coats coats = AddDirt(*play._dirtyGlass);
  pane._coats = {coats.grime, coats.cleaner};

  const char* names[] = {"SprayStage", "WipeStage"};
  for (int stage = 0; stage < 2; ++stage) {
    Object& object = level.AddChild(names[stage]);
    play._stages.push_back(object.Add<GlassCleaningStageBehaviour>());
    play._counters.push_back(object.Add<ChangeCounter>());
  }
  play._counters[0]->_surfaces = {coats.cleaner};
  play._counters[1]->_surfaces = {coats.cleaner, coats.grime};
  const int texels = coats.grime->SurfaceTexels();
  // 60% of one coat's texels, in whole numbers: if all 256 x 336 = 86016 were counted, this would
  // be 51609. Multiplying before dividing keeps the fraction from being cut to 0.
  play.FoamingCompleteValue = texels * 60 / 100;
  // The second counter watches two coats, hence the 2: 9% of both together, or 15482 for the same
  // 86016.
  play.WateringCompleteValue = texels * 2 * 9 / 100;

  auto& framing = AddFramedCamera(level, kView, kHeroCentre, kHeroRadius);
  game._camera = framing.GetObject().Get<Camera>();
  // The carrier is given the camera's parent to move, which leaves the framing on the camera
  // itself.
  Object& pivot = *framing.GetObject().Parent();
  framing._heightInBand = .45f;  // the awning and the wall above fill a tall screen's top

  auto& carrier = level.AddChild("Carrier", kHome).Add<GlassCleaningInstrumentController>();
  play._instrument = carrier;
  carrier._inputManager = input;
  carrier._camContainer = pivot;
  carrier.LeftBorderCamX = -2, carrier.RightBorderCamX = 2;
  carrier.LeftBorderCamY = -1.5f, carrier.RightBorderCamY = 1.5f;
  carrier._clampDatas = {kSprayBox, kWipeBox};
  AddBottle(carrier, bottles, tools, *coats.cleaner);
  AddSqueegee(carrier, squeegees, tools, coats);

  Object& shine = AddCleanShine(level, {0, 0, -.4f}, 1.3f);
  // Hidden until the Finish clip switches it on at its start. The confetti below is active
  // already, but as a child it waits for the shine.
  shine.SetActive(false);
  AddConfetti(shine, 1.2f).SetLocalPosition({0, -1.4f, -.5f}).SetActive(true);
  // The pane swells by 3% and settles within .75 s, the same time that FinishGamePlay waits before
  // it tells the host. Change the two together.
  play._finishAnimator = level.Add<Animator>().AddTriggeredState(
      "Finish",
      Clip(.75f).Active(shine, {{0, true}}).Scale(pane.GetObject(), {{0, 1}, {.2f, 1.03f}, {.75f, 1, Ease::OutBack}}));
  return game;
}

}  // namespace GlassCleaning
