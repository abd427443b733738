/*
 * Assembles the game's objects in code: camera, sun, toolbox and the beater once, and a garden
 * with its carpet for each level. BuildCarpetGame stores a builder per design, and BuildLevel runs
 * when the manager instantiates that level. The beater belongs to the root and serves each level,
 * while spots, smudges and puffs belong to the level's carpet and swing with it. Clips and game
 * code meet through trigger names, "Hit", "Leave" and "Exit", which must match on both sides. A
 * tool's number means the same in the beater enum, the icons and the registered heads.
 */
#include <array>

#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sets/hero_framing.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "art/ui/tool_icon.h"
#include "engine/core/jobs.h"
#include "engine/physics/collider.h"
#include "engine/render/sketch.h"
#include "engine/render/texture.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/carpet/carpet_game.h"
#include "game/minigames/carpet/carpet_models.h"

namespace Minigame::CarpetGame {

using namespace engine;
using namespace art;
using GameMechBehaviours::MiniGames::AddToolBox;
using GameMechBehaviours::MiniGames::MiniGameManager;
using MiniGame::CarpetGame::CarpetGame_Gameplay;

namespace {

constexpr Viewpoint kView{.target = {0, 2.5f, 0}, .yaw = -6, .pitch = 5, .range = 14};
constexpr float kHeroRadius = 2.25f;
// To the right and on the viewer's side of the carpet, whose bar is at z = 0.
constexpr Vec3 kBeaterRest{1.55f, 1.2f, -1.5f};
constexpr int kToolPrice = 250;
constexpr Color kGrime{.42f, .33f, .24f, 1};

/// Where a dusty spot lies on the carpet, as a share of its width and height from its top centre.
struct Spot {
  DustRow row;
  float across;  ///< -.5 to .5.
};

/// The rug's colours: its field, its border, its motifs, and its rim and tassels.
struct Weave {
  Color field, border, motif, accent, rim;
};

// What differs between levels. Strikes are counted over the whole carpet, not per spot, so hits
// needn't be a multiple of the number of spots.
struct Design {
  float width, height;
  int hits;
  Weave weave;
  Paint beaterWrap;
  std::vector<Spot> spots;
  Color lawn, fence;
};

// Must outlive the game's setup, because the level builders keep references to these entries.
const Design kDesigns[] = {
    {3.1f,
     4.1f,
     12,
     {Rgb(0xD8283E), Rgb(0x27307E), Rgb(0xFFCA1F), Rgb(0xFFF1D6), Rgb(0xFFF6EA)},
     paint::kGrape,
     {{DustRow::Top, -.22f},
      {DustRow::Top, .24f},
      {DustRow::Mid, -.25f},
      {DustRow::Mid, .2f},
      {DustRow::Bottom, -.2f},
      {DustRow::Bottom, .25f}},
     Rgb(0x7BE03A),
     Rgb(0xF7CE9C)},
    {2.5f,
     4.3f,
     15,
     {Rgb(0xFFB347), Rgb(0x8A55F0), Rgb(0x1FC9D6), Rgb(0xFF5C9E), Rgb(0xFFF9F2)},
     paint::kCandyfloss,
     {{DustRow::Top, -.18f}, {DustRow::Top, .2f}, {DustRow::Mid, 0}, {DustRow::Bottom, -.2f}, {DustRow::Bottom, .18f}},
     Rgb(0x5FD35A),
     Rgb(0xC4A0FF)},
};

constexpr float RowDepth(DustRow row) { return row == DustRow::Top ? .2f : row == DustRow::Mid ? .5f : .8f; }

TexturePtr RugTexture(const Weave& w) {
  return DrawTexture(
      {384, 512},
      [&w](Sketch& s) {
        // Later shapes cover earlier ones, so the boxes go from the outside in, each leaving a
        // band of the one before.
        s.Box({0, 0}, {384, 512}).Fill(w.rim);
        s.Box({10, 10}, {364, 492}, 8).Fill(w.border);
        s.Box({34, 34}, {316, 444}, 6).Fill(w.accent);
        s.Box({44, 44}, {296, 424}, 4).Fill(w.field);
        // A chain of diamonds round the border, a medallion in the middle and corner pieces.
        for (float x = 30; x < 370; x += 28) {
          // The border band is 24 wide here, from 10 to 34, and a diamond 16 high from 14 to 30
          // leaves 4 on either side. Thirteen fit across, the last ending at 374, the band's outer
          // edge.
          s.Polygon({{x, 14}, {x + 8, 22}, {x, 30}, {x - 8, 22}}).Fill(w.motif);
          s.Polygon({{x, 482}, {x + 8, 490}, {x, 498}, {x - 8, 490}}).Fill(w.motif);
        }
        for (float y = 44; y < 480; y += 28) {
          s.Polygon({{22, y}, {30, y + 8}, {22, y + 16}, {14, y + 8}}).Fill(w.motif);
          s.Polygon({{362, y}, {370, y + 8}, {362, y + 16}, {354, y + 8}}).Fill(w.motif);
        }
        const Vec2 c{192, 256};
        s.Polygon({c + Vec2(0, -150), c + Vec2(110, 0), c + Vec2(0, 150), c + Vec2(-110, 0)}).Fill(w.border);
        s.Polygon({c + Vec2(0, -120), c + Vec2(86, 0), c + Vec2(0, 120), c + Vec2(-86, 0)}).Fill(w.motif);
        s.Polygon({c + Vec2(0, -84), c + Vec2(58, 0), c + Vec2(0, 84), c + Vec2(-58, 0)}).Fill(w.field);
        s.Star(c, 8, 44, 22).Fill(w.accent);
        s.Circle(c, 14).Fill(w.border);
        // Centred on the field's corners and drawn as full circles, so they also cover the
        // border's diamonds there.
        for (const Vec2& corner : {Vec2(44, 44), Vec2(340, 44), Vec2(44, 468), Vec2(340, 468)}) {
          s.Circle(corner, 46).Fill(w.border);
          s.Circle(corner, 32).Fill(w.motif);
          s.Circle(corner, 14).Fill(w.field);
        }
        for (const Vec2& dot :
             {Vec2(100, 120), Vec2(284, 120), Vec2(100, 392), Vec2(284, 392), Vec2(70, 256), Vec2(314, 256)}) {
          s.Star(dot, 4, 16, 6).Fill(w.accent);
        }
      },
      false);
}

// White, so that the material's colour tints it and its alpha can fade it. Where the translucent
// circles overlap the smudge is denser, which gives it an uneven look.
TexturePtr GrimeTexture() {
  return DrawTexture(
      {128, 128},
      [](Sketch& s) {
        for (int i = 0; i < 9; ++i) {
          // Steps of 2.4 radians, close to the golden angle, keep the circles from lining up.
          const float a = static_cast<float>(i) * 2.4f;
          const float r = 10 + 28 * static_cast<float>(i % 3) / 2;
          // Circles shrink as they move out: the farthest lie 30.4 from the centre with a radius
          // of 18, so they end at 48.4, well inside the 64 to the edge.
          s.Circle(Vec2(64) + Vec2(std::cos(a), std::sin(a)) * r * .8f, 30 - static_cast<float>(i % 3) * 6)
              .Fill(Color(1, 1, 1, .42f));
        }
      },
      false);
}

void AddGarden(Object& level, const Design& design) {
  Model lawn = Floor({{-10, -18}, {10, 5}}, 1.8f);
  Model fence = Wall({{-8, 0}, {8, 9}}, 3.2f, 1.3f);
  // Wider than the carpet by .4 on each side, so the posts stand clear of it.
  Model props = BeatingFrame(design.width + .8f);
  std::vector<Ball> hedge;
  for (int i = 0; i < 16; ++i) {
    // The balls are .75 apart with radii of .6 to .8, so neighbours overlap and blend into one
    // hedge, from x = -5.5 to 5.75 behind the carpet.
    const float x = -5.5f + .75f * static_cast<float>(i);
    hedge.push_back({{x, .45f + .15f * std::sin(static_cast<float>(i) * 1.9f), 2.8f}, .7f + .1f * std::cos(x * 3)});
  }
  props.Add(Blobs(hedge, .3f, .09f, 5000), {0x3FAF3A, .25f});
  props.Add(Pail(paint::kAzure), At(-2.2f, 0, -1.6f) * TurnY(30) * Size(1.1f));
  props.Add(RubberDuck(), At(-1.9f, 0, -2.3f) * TurnY(-30) * Size(.5f));
  for (const float x : {-2.8f, 2.9f}) {
    std::vector<Ball> flowers;
    for (int i = 0; i < 5; ++i) flowers.push_back({{x + .25f * static_cast<float>(i - 2), .35f, 1.6f}, .22f});
    props.Add(Blobs(flowers, .1f, .05f, 1200), {0x4CC93A, .4f});
    for (int i = 0; i < 5; ++i) {
      // The right-hand bed starts two colours further on, so the beds don't mirror each other.
      props.Add(Sphere(.1f, 8), Paint(kPartyColors[(i + (x > 0 ? 2 : 0)) % kPartyColors.size()], .6f, 0, .1f),
                At(x + .25f * static_cast<float>(i - 2), .58f, 1.5f));
    }
  }
  // Has to run before the models are moved into the level below. Lawn and props are shaded
  // together, so that the props can darken the ground they stand on.
  BakeOcclusion({&lawn, &props}, {{-5, -.2f, -3}, {5, 5.2f, 3.5f}});
  AddModel(level, "Garden", std::move(props));
  AddBackdrop(level, "Lawn", std::move(lawn), StripePattern(design.lawn, Lerp(design.lawn, kWhite, .15f)));
  AddBackdrop(level, "Fence", std::move(fence), PlankPattern(design.fence))._receivesShadow = false;
}

CarpetGame_Gameplay& BuildLevel(Object& level, const Design& design) {
  auto& play = level.Add<CarpetGame_Gameplay>();
  AddGarden(level, design);
  // Placed on the bar's axis, so that turning this object swings the carpet about the bar. What
  // hangs under it, the spots and their colliders included, turns along.
  Object& swing = level.AddChild("CarpetSwing", {0, kBarHeight, 0});
  Object& rug = swing.AddChild("Carpet");
  auto& carpet = rug.Add<CarpetGame_CarpetBehaviour>();
  // The offset of .5 brings the mesh's coordinates across, -.5 to .5, into the texture's 0 to 1.
  auto& look = AddModel(
      rug, "Weave", Carpet(design.width, design.height),
      {.shading = Shading::Fabric, .texture = RugTexture(design.weave), .offset = {.5f, 0}, .isDoubleSided = true});
  carpet._mesh = look;
  carpet._hitCount = design.hits;
  Object& weave = look.GetObject();
  auto& wave = weave.Add<WaveDeformer>();
  // Flat until the first strike. The driver overwrites length, speed and offset during a ripple;
  // steepness and the two directions stay as set here.
  wave._waveLength = 0;
  wave._steepness = .05f;
  wave._travel = -kUp;
  wave._lift = -kForward;
  auto& noise = weave.Add<NoiseDeformer>();
  // Mostly in and out of the cloth, with a quarter of that along it.
  noise._axes = {.25f, .25f, 1};
  auto& waveDriver = rug.Add<WaveBehaviour>();
  waveDriver._wave = wave;
  waveDriver._shakeDuration = 1.1f;
  waveDriver._maxLengthValue = 1.8f;
  // Rises to its full 1.8 at .12 of the run, about .13 s, and is back at 0 by the end, so the
  // reset on completion makes no visible jump.
  waveDriver._lengthCurve = {{0, 0}, {.12f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
  waveDriver._maxSpeedValue = 1.6f;
  waveDriver._speedCurve = {{0, 1}, {1, .4f}};
  auto& noiseDriver = rug.Add<NoiseBehaviour>();
  noiseDriver._noise = noise;
  noiseDriver._shakeDuration = .8f;
  noiseDriver._maxMagnitudeValue = .07f;
  noiseDriver._MagnitudeCurve = {{0, 1}, {1, 0, Ease::OutQuad}};
  noiseDriver._maxFreqValue = 1.6f;
  noiseDriver._maxOffsetValue = 3;

  auto& shake = level.Add<CarpetGame_ShakeBehaviour>();
  shake._rotationParent = swing;
  shake._wave = waveDriver;
  shake._noise = noiseDriver;
  play._carpet = carpet;
  play._carpetShake = shake;

  const TexturePtr grime = GrimeTexture();
  for (const Spot& spot : design.spots) {
    // Shares become lengths: the first spot of the first design lies at x = -.22 * 3.1 = -.68 and
    // y = -.2 * 4.1 = -.82. It sits slightly in front of the weave, which is at z = -.09.
    const Vec3 at(spot.across * design.width, -RowDepth(spot.row) * design.height, -.12f);
    Object& target = rug.AddChild("DustSpot", at);
    target.Add<BoxCollider>(Vec3(.95f, .95f, .3f));
    auto& dust = target.Add<CarpetGame_DustBehaviour>();
    dust.position = spot.row;
    // Struck from the right, the beater's head over the spot.
    dust.SopaTransform = target.AddChild("BeaterPose", {.25f, -.55f, -.25f}).SetLocalEulerAngles({0, 0, 14});
    auto& smudge =
        AddModel(target, "Grime", Painted(Sheet({-.55f, .55f, 0}, {0, -1.1f, 0}, {1.1f, 0, 0}, {1, 1}), paint::kBlank),
                 {.shading = Shading::Fabric,
                  .blending = Blending::Transparent,
                  .color = kGrime,
                  .texture = grime,
                  .isDoubleSided = true});
    smudge._castsShadow = false;
    smudge.GetObject().SetLocalPosition({0, 0, .03f});
    // The carpet sets the alpha of the whole list at once, so the smudges fade together, whichever
    // spot is struck.
    carpet._grime.push_back(smudge);
    Particles& puff = AddBurst(target, "Puff", ParticleSprite::Cloud, 14);
    // The puff waits for the strike, when the spot plays it.
    puff._playsOnEnable = false;
    puff._shape.radius = .25f;
    puff._lifetime = {.5f, 1};
    puff._speed = {.6f, 1.6f};
    puff._size = {.35f, .7f};
    puff._spin = {-60, 60};
    puff._colors = {Color(.78f, .68f, .55f, .8f), Color(.66f, .58f, .48f, .7f)};
    puff._sizeOverLife = {{0, .5f}, {1, 1.4f, Ease::OutQuad}};
    dust._dustParticle = puff;
    // Starting the carpet goes through this list to give each spot its carpet; a spot left out
    // would ignore its touches.
    carpet._dusts.push_back(dust);
  }

  // A tag hung over the bar, counting the strikes: above the dust, where the beater never comes.
  Object& tag = level.AddChild("Tag", {0, kBarHeight + .42f, -.2f});
  Model plate = Painted(RoundBox({.38f, .2f, .03f}, .09f), paint::kMilk);
  for (const float x : {-.22f, .22f}) plate.Add(Tube({{x, .18f, .01f}, {x * .6f, .45f, .04f}}, .012f, 5), paint::kInk);
  AddModel(tag, "Plate", std::move(plate))._castsShadow = false;
  auto& count = tag.AddChild("Text", {0, 0, -.04f}).Add<ui::WorldText>();
  count._style = {.size = .28f, .color = Rgb(0x27307E)};
  carpet._text = count;
  carpet._textAnim = tag.Add<Animator>().AddTriggeredState(
      "Hit", Clip(.3f).Scale(tag, {{0, 1}, {.1f, 1.3f, Ease::OutQuad}, {.3f, 1, Ease::OutBack}}));

  Object& shine = AddCleanShine(level, {0, kBarHeight - design.height / 2, -.6f}, 2.2f);
  Object& confetti = AddConfetti(level.AddChild("Party", {0, 3.6f, -1}), 2.6f);
  // The clip lasts 1 s, as long as kFinishDelay; a longer one would need a longer delay to be seen
  // to its end.
  play._carpetAnimator = level.Add<Animator>().AddTriggeredState(
      "Exit", Clip(1)
                  .Scale3(rug, {{0, Vec3(1)}, {.2f, {1.05f, .95f, 1}}, {.7f, Vec3(1), Ease::OutElastic}})
                  .Active(shine, {{0, true}})
                  .Active(confetti, {{.1f, true}}));
  return play;
}

// The shift applies first and brings the head's middle near the origin, so the tilt turns the
// beater about its head.
ui::SpritePtr CarpetIcon(MeshPtr mesh) { return ToolIcon(std::move(mesh), TurnZ(-30) * At(0, -.4f, 0)); }

}  // namespace

// The number is cast unchecked, so it must be 0 to 2, in the order of the enum.
ui::SpritePtr CarpetToolIcon(int tool) { return CarpetIcon(MakeMesh(BeaterModel(static_cast<Beater>(tool)))); }

MiniGameManager& BuildCarpetGame(Object& root) {
  std::array<MeshPtr, 3> beaters;
  // Each index writes its own slot of the array, so the workers need no lock. The meshes are then
  // shared by the icons and the heads.
  ParallelFor(3, [&](int first, int end) {
    for (int i = first; i < end; ++i) beaters[i] = MakeMesh(BeaterModel(static_cast<Beater>(i)));
  });
  const auto icon = [&](int tool) { return CarpetIcon(beaters[tool]); };

  auto& game = root.Add<CarpetGame_MinigameManager>();
  game._customSun = AddSun(root, {0, 2.5f, 0}, 5.5f);
  auto& framing = AddFramedCamera(root, kView, {0, 2.45f, 0}, kHeroRadius);
  game._camera = framing.GetObject().Get<Camera>();
  framing._heightInBand = .5f;

  // Has to come before the heads are registered below, which goes through this handler.
  game.ToolSetHandler = AddToolBox(game, kToolPrice, {icon(0), icon(1), icon(2)});
  Object& beater = root.AddChild("Beater", kBeaterRest).SetEulerAngles({0, 0, -18});
  auto& sopa = beater.Add<CarpetGame_SopaBehaviour>();
  // Flights move the beater's object while the clips turn and scale this child, so a strike and a
  // flight never write the same transform.
  Object& swing = beater.AddChild("Swing");
  for (int tool = 0; tool < 3; ++tool) {
    Object& head = swing.AddChild("Head");
    AddModel(head, "Look", beaters[tool]);
    game.ToolSetHandler->RegisterItemManually(head, tool);
  }
  // The strike clip raises its event here at .18 s, as the swing reaches its lowest angle; after a
  // flight of .25 s that is .43 s from the tap. The clip may keep its reference, since it refers
  // to the component and not to a local.
  auto& detector = beater.Add<Utilities::AnimEventTriggerDetector>();
  sopa._animEvent = detector;
  // Wound back toward the viewer, then brought down flat on the carpet; the impact is the event.
  sopa._anim = beater.Add<Animator>()
                   .AddTriggeredState("Hit", Clip(.26f)
                                                 .Rotation(swing, {{0, Vec3(0)},
                                                                   {.12f, {-38, 0, 0}, Ease::OutQuad},
                                                                   {.18f, {6, 0, 0}, Ease::InQuad},
                                                                   {.26f, Vec3(0), Ease::OutQuad}})
                                                 .Event(.18f, [&detector] { detector.OnAnimEventNonParam(); }))
                   .AddTriggeredState("Leave", Clip(.5f).Scale(swing, {{0, 1}, {.15f, 1.1f}, {.5f, 0, Ease::InBack}}));
  // The carpet fetches the beater from the game when a level starts, and without one it ignores
  // strikes.
  game.sopa = sopa;
  for (const Design& design : kDesigns) {
    // Captures the entry of kDesigns itself, not a copy. The return type is spelled out as a
    // reference because a plain auto would return the gameplay by value.
    game._levels.push_back([&design](Object & level) -> auto& { return BuildLevel(level, design); });
  }
  return game;
}

}  // namespace Minigame::CarpetGame
