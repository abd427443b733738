/*
 * Builds the wheel level's whole scene in code and hands its parts to the manager.
 * BuildWheelOfFortuneGame starts the drawing of the coming game's tool pictures, sets up light,
 * camera and surroundings, and then has BuildLevel gather the shared meshes and pictures in a Kit.
 * The free wheel and the buttons are made at once, while the mega wheels are left as templates
 * that build themselves when instantiated. Both kinds of wheel share AddWheel for their body and
 * AddSlices for their prizes.
 */
#include "game/meta/wheel/wheel_scene.h"

#include <fmt/core.h>

#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/props/treasure.h"
#include "art/sets/hero_framing.h"
#include "art/sets/patterns.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/ui/dialog.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/core/mini_game_scene.h"
#include "game/meta/chest_room/chest_room_models.h"
#include "game/meta/wheel/coming_tools.h"
#include "game/meta/wheel/wheel_models.h"
#include "game/meta/wheel/wheel_of_fortune_manager.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

using namespace engine;
using namespace art;
using GameMechBehaviours::RewardedObject::kCoinTool;
using GameMechBehaviours::RewardedObject::kVideoTool;

namespace {

// In the level's space. The wheels, the stand's height and the sparkles' prize spot follow this
// value, but the button spots, the reveal spot and the camera's framing are numbers of their own
// and have to be moved with it by hand.
constexpr Vec3 kHub{0, 2.75f, 0};
constexpr Viewpoint kView{.target = {0, 2.1f, -.4f}, .pitch = 7, .range = 11};
// From the pointer's tip down to the "No thanks" button with room round them, and across the wheel's frame and
// bulbs.
constexpr Vec3 kHeroCentre{0, 2.35f, -.6f};
// The frame reaches 1.63 + .1 = 1.73 from the hub, just inside this.
constexpr float kHeroHalfWidth = 1.75f;
// Covers heights from .05 to 4.65. The pointer's top is at about 2.75 + 1.2 + .62 = 4.57, and the
// "No thanks" pill ends at .45 - .18 = .27.
constexpr float kHeroHalfHeight = 2.3f;
/// Where a won face is shown: in front of the hub, towards the viewer.
constexpr Vec3 kRevealSpot{0, 3.45f, -4.4f};
// The pill's top, at 1.25, is above the frame's lowest point, about 1.02, so the button has to
// stand well in front of the wheel.
constexpr Vec3 kSpinButtonSpot{0, .95f, -1.5f};
constexpr Vec3 kMegaButtonSpot{0, .98f, -1.5f};
constexpr Vec3 kNoThanksSpot{0, .45f, -1.75f};

/// One slice of a wheel, as the scene deals it.
struct SliceDeal {
  TargetSlice type;
  int money;
  std::optional<int> tool;  ///< Of the coming game.
};

// Entry k becomes slice k and lies on wedge k of the look. The money on a tool entry is needed
// too: it is what the slice shows when there are no tool pictures.
constexpr std::array<SliceDeal, 6> kFreeDeal{{{TargetSlice::NormalMoney, 50, {}},
                                              {TargetSlice::NormalMoney, 100, {}},
                                              {TargetSlice::Item2, 75, kCoinTool},
                                              {TargetSlice::NormalMoney, 75, {}},
                                              {TargetSlice::BiggestMoney, 150, {}},
                                              {TargetSlice::NormalMoney, 60, {}}}};
// Item1, BiggestMoney and Item2 each occur once. A steered spin looks for the first slice of a
// type, so a type missing here could not be steered onto.
constexpr std::array<SliceDeal, 6> kMegaDeal{{{TargetSlice::Item1, 300, kVideoTool},
                                              {TargetSlice::NormalMoney, 150, {}},
                                              {TargetSlice::Item2, 250, kCoinTool},
                                              {TargetSlice::NormalMoney, 200, {}},
                                              {TargetSlice::BiggestMoney, 500, {}},
                                              {TargetSlice::NormalMoney, 250, {}}}};

const WheelLook kFreeLook{.wedges = {Paint(0xFF5C9E, .9f), Paint(0xFFCE1F, .9f, 0, .14f), Paint(0x1F9BFF, .9f),
                                     Paint(0x3FDD96, .85f), Paint(0xFF7F1F, .9f), Paint(0x8A55F0, .85f)},
                          .rim = paint::kMilk,
                          .peg = paint::kGold};
const WheelLook kMegaLook{.wedges = {Paint(0xC8164E, .95f), Paint(0x5A1FC8, .95f), Paint(0xE0357A, .95f),
                                     Paint(0x2A4BD8, .95f), Paint(0xB0124E, .95f), Paint(0x7A2FE0, .95f)},
                          .rim = paint::kGold,
                          .peg = paint::kMilk};

/// Everything that the wheels of a level share.
struct Kit {
  // Small, middle and large stack, in the order that AddMoneyFace indexes them.
  MeshPtr coins[3];
  MeshPtr plate;
  MeshPtr hub;
  // Empty when the coming game has no tool pictures; the slices are then money only.
  std::optional<ToolPictures> tools;
  MiniGameTypes comingGame;
};

Paint Gold(float glow = .36f) { return {0xFFCA1F, 1, .4f, glow}; }

/// The text on a face or a button, read from -z.
ui::WorldText& AddLabel(Object& parent, std::string text, float size, Vec3 at, Color outline = kNavy) {
  auto& label = parent.AddChild("Label", at).Add<ui::WorldText>();
  label._text = std::move(text);
  label._style = Headline(size, outline);
  return label;
}

Object& AddMoneyFace(Object& slice, const Kit& kit, int money, bool isBiggest) {
  Object& face = slice.AddChild("MoneyFace", {0, kFaceRadius, kFaceDepth});
  // The biggest prize gets the tall stack whatever its sum: 150 is the largest on the free wheel
  // but an ordinary middle stack on the mega wheel, where 500 is the largest.
  const int size = isBiggest ? 2 : money >= 150 ? 1 : 0;
  AddModel(face, "Coins", kit.coins[size])._castsShadow = false;
  AddLabel(face, fmt::format("{}", money), isBiggest ? .34f : .3f, {0, -.33f, -.12f});
  return face;
}

/// The coming game's tool, as its own tool box shows it.
Object& AddToolFace(Object& slice, const Kit& kit, int tool) {
  // Starts hidden, while the money face on the same slice starts visible. The pictures are read
  // without a check, so the caller has to make sure that kit.tools is set.
  Object& face = slice.AddInactiveChild("ToolFace", {0, kFaceRadius - .05f, kFaceDepth});
  AddModel(face, "Plate", kit.plate)._castsShadow = false;
  // Its rows run down from the top, so the picture's are turned the right way up.
  MeshRenderer& sticker = AddModel(face, "Sticker", Sheet({-.4f, .4f, -.045f}, {.8f, 0, 0}, {0, -.8f, 0}, {1, 1}),
                                   {.shading = Shading::Unlit,
                                    .blending = Blending::Cutout,
                                    .texture = kit.tools->at(tool),
                                    .tiling = {1, -1},
                                    .offset = {0, 1}});
  sticker._castsShadow = sticker._receivesShadow = false;
  AddLabel(face, "NEW!", .17f, {0, -.4f, -.1f}, Rgb(0xBE1F45));
  return face;
}

void AddSlices(Wheel& wheel, const std::array<SliceDeal, 6>& deal, const Kit& kit, Object& revealSpot) {
  for (int k = 0; k < Wheel::kSliceCount; ++k) {
    // Turns the slice so that its own +y runs out through the middle of its wedge, which lets each
    // face sit at a plain (0, radius). Slice 0 has its middle at 120 degrees and is turned by 30;
    // slice 1, at 60, by -30.
    Object& object =
        wheel.WheelObject->AddChild(fmt::format("Slice{}", k)).SetLocalEulerAngles({0, 0, SliceAngle(k) - 90});
    auto& slice = object.Add<Slice>();
    const SliceDeal& dealt = deal[k];
    slice.sliceType = dealt.type;
    slice._moneyReward = dealt.money;
    slice._targetTransform = revealSpot;
    slice._moneySlice = AddMoneyFace(object, kit, dealt.money, dealt.type == TargetSlice::BiggestMoney);
    // Both are needed: a tool in the deal and pictures to show it. Otherwise the slice keeps its
    // dealt type but stays a money slice.
    if (dealt.tool && kit.tools) {
      slice.isItem = true;
      slice._toolID = *dealt.tool;
      slice._itemSlice = AddToolFace(object, kit, *dealt.tool);
    }
    // Added in the order of k, which the wheel relies on to match a slice with its angle.
    wheel.Slices.push_back(slice);
  }
}

/// Confetti over the wheel, and a flash of light and stars behind the prize where it is shown.
Object& AddSparkles(Object& wheel) {
  Object& burst = AddConfetti(wheel, 1.3f);
  burst.SetLocalPosition({0, .4f, -.6f});
  engine::Particles& glints = AddTwinkles(burst, 1.6f);
  glints._rate = 14;
  glints._isEmissionOn = true;
  // The reveal spot is in the level's space and this child is in the burst's, so the wheel's and
  // the burst's positions are taken off. That gives (0, .3, -3.5), with the last .3 putting the
  // light behind the prize. The burst must have its position before this line reads it.
  Object& prize = burst.AddChild("Prize", kRevealSpot - kHub - burst.LocalPosition() + Vec3(0, 0, .3f));
  engine::Particles& flash = AddBurst(prize, "Flash", ParticleSprite::Glow, 1);
  // Without speed the single glow stays in place behind the prize, while the stars below fly
  // outwards.
  flash._speed = 0;
  flash._size = 2.4f;
  flash._lifetime = 1.4f;
  flash._colors = {Rgb(0xFFF0A0, .8f)};
  engine::Particles& stars = AddBurst(prize, "Stars", ParticleSprite::Star, 14);
  stars._speed = {1.2f, 2.4f};
  stars._size = {.12f, .24f};
  stars._lifetime = {.6f, 1.1f};
  stars._colors = {Rgb(0xFFE352), kWhite};
  // This namespace has a Particles of its own, the component that hides the burst some seconds
  // after it is shown. The emitters above are engine::Particles, hence the full names.
  burst.Add<WheelOfFortune_Scripts::Particles>();
  return burst;
}

/// The parts of either wheel: its turning face under a pointer, in a frame, with a collider to touch.
template <class Kind>
Kind& AddWheel(Object& root, std::string name, const WheelLook& look, Paint frame, Paint pointer) {
  root.SetName(std::move(name));
  root.SetLocalPosition(kHub);
  auto& wheel = root.Add<Kind>();
  // On the root and not on the turning child, so the touch area stays still during a spin. It is a
  // 3.3 square, a little wider than the face.
  root.Add<BoxCollider>(Vec3(2 * kWheelRadius + .3f, 2 * kWheelRadius + .3f, .5f));
  AddModel(root, "Frame", WheelFrame(frame));
  // Only this child turns. The frame, the pointer and the sparkles hang from the root and keep
  // their places.
  wheel.WheelObject = root.AddChild("Turning");
  AddModel(*wheel.WheelObject, "Face", WheelFace(look));
  // The tip lies 1.2 from the hub, inside the wedges' outer edge at 1.45, and in front of their
  // faces.
  AddModel(root, "Pointer", Pointer(pointer)).GetObject().SetLocalPosition({0, kWheelRadius - .3f, -.22f});
  wheel.Particles = AddSparkles(root);
  return wheel;
}

SoftWheel& AddFreeWheel(Object& level, const Kit& kit, Object& revealSpot) {
  // The empty name is replaced by AddWheel, which names the root itself because a template's root
  // comes to it ready made.
  auto& wheel = AddWheel<SoftWheel>(level.AddChild(""), "FreeWheel", kFreeLook, {0x2488F5, .9f}, paint::kCherry);
  wheel._miniGameType = kit.tools ? kit.comingGame : MiniGameTypes::WheelOfFortune;
  // Both halves of the bulbs are added and stay lit; the mega wheel keeps them apart to make them
  // chase.
  for (const int parity : {0, 1}) AddModel(wheel.GetObject(), "Bulbs", FrameBulbs(parity, {0xFFF6C8, .6f, 0, .9f}));
  AddSlices(wheel, kFreeDeal, kit, revealSpot);
  MeshRenderer& hub = AddModel(wheel.GetObject(), "Hub", kit.hub);
  hub.GetObject().SetLocalPosition({0, 0, -.12f});
  wheel._meshRenderer = hub;
  wheel._greenMat = {.color = Rgb(0x3FC41E)};
  wheel._whiteMat = {.color = Rgb(0xF4F1FF)};
  hub._material = wheel._greenMat;
  // Stands until the manager sets the real count on activation. A thumbnail returns before its
  // wheels are subscribed or hidden, and shows the set as built.
  wheel._remainingText = AddLabel(hub.GetObject(), "1/1", .26f, {0, 0, -.2f});
  return wheel;
}

/// Lights that chase round the frame, and rays that turn behind it.
void AddMegaShow(RewardedWheel& wheel) {
  Object& root = wheel.GetObject();
  Object& lights = root.AddChild("Lights");
  Object& even = AddModel(lights, "BulbsEven", FrameBulbs(0, {0xFFF6C8, .6f, 0, 1})).GetObject();
  Object& odd = AddModel(lights, "BulbsOdd", FrameBulbs(1, {0xFFF6C8, .6f, 0, 1})).GetObject();
  // The halves swap every .25 s, so one of them is lit at any time. The lights have an animator of
  // their own, apart from the wheel's, so a shine does not replace the chase.
  lights.Add<Animator>().AddStartState(
      "Chase", Clip(.5f).Loop().Active(even, {{0, true}, {.25f, false}}).Active(odd, {{0, false}, {.25f, true}}));

  Model rays;
  for (int ray = 0; ray < 16; ++ray) {
    const float a = kTau * static_cast<float>(ray) / 16;
    // Each ray is .18 radians wide, about 10 degrees of the 22.5 between one ray and the next,
    // which leaves gaps wider than the rays.
    rays.Add(Slab({{0, 0}, Polar(a - .09f, 3.4f), Polar(a + .09f, 3.4f)}, .005f, .002f, 1), paint::kBlank);
  }
  MeshRenderer& shine =
      AddModel(root.AddChild("Rays", {0, 0, .35f}), "Rays", std::move(rays),
               {.shading = Shading::Unlit, .blending = Blending::Additive, .color = Rgb(0xFFD86B, .28f)});
  shine._castsShadow = false;
  Revolve(shine.GetObject(), 14);

  // The glint that runs round the gold rim when a mega spin starts.
  std::vector<Vec3> arc;
  // Eleven points from 70 to 110 degrees, an arc centred on the top of the frame's ring.
  for (int i = 0; i <= 10; ++i) arc.push_back(Vec3(Polar(glm::radians(70.f + 4.f * i), kWheelRadius + .13f), -.05f));
  // The pivot sits at the hub with the arc out at the rim, so turning the pivot carries the glint
  // round the frame: two full turns in the 1.2 s of the clip.
  Object& glintPivot = root.AddInactiveChild("Glint");
  MeshRenderer& glint =
      AddModel(glintPivot, "Arc", Painted(Tube(arc, .12f, 8), paint::kBlank),
               {.shading = Shading::Unlit, .blending = Blending::Additive, .color = Rgb(0xFFF4C0, .9f)});
  glint._castsShadow = false;
  Object& flash =
      AddModel(root, "Flash", Painted(Puck(kWheelRadius + .2f, .01f, .005f, 48), paint::kBlank, FacingViewer()),
               {.shading = Shading::Unlit, .blending = Blending::Additive, .color = Rgb(0xFFF0B0, .5f)})
          .GetObject()
          .SetLocalPosition({0, 0, -.3f})
          .SetActive(false);
  wheel._animator = root.Add<Animator>();
  // Added as a plain state, not a start state, so it waits to be played by name. The clip itself
  // switches the glint and the flash on at its start and off again, which is why both are built
  // inactive.
  wheel._animator->AddState(std::string(RewardedWheel::kShineState),
                            Clip(1.2f)
                                .Active(glintPivot, {{0, true}, {1.2f, false}})
                                .Rotation(glintPivot, {{0, Vec3(0)}, {1.2f, {0, 0, -720}, Ease::OutQuad}})
                                .Active(flash, {{0, true}, {.3f, false}})
                                .Scale(flash, {{0, .9f}, {.3f, 1.08f, Ease::OutQuad}}));
}

/// On the root of its template.
RewardedWheel& BuildMegaWheel(Object& root, const Kit& kit, bool hasTools, Object& revealSpot) {
  auto& wheel = AddWheel<RewardedWheel>(root, "MegaWheel", kMegaLook, Gold(.3f), {0xD9263C, 1});
  wheel._miniGameType = hasTools ? kit.comingGame : MiniGameTypes::WheelOfFortune;
  AddMegaShow(wheel);
  // A copy, so that dropping the tools here leaves the template's kit as it was. The meshes are
  // held by pointer and stay shared.
  Kit dressed = kit;
  if (!hasTools) dressed.tools.reset();
  AddSlices(wheel, kMegaDeal, dressed, revealSpot);
  MeshRenderer& hub = AddModel(wheel.GetObject(), "Hub", kit.hub);
  hub.GetObject().SetLocalPosition({0, 0, -.12f});
  hub._material.color = Rgb(0xD9263C);
  AddModel(hub.GetObject(), "Star", Slab(StarOutline(5, .2f, .09f, .02f), .03f, .02f, 1), {.color = Rgb(0xFFCA1F)})
      .GetObject()
      .SetLocalPosition({0, 0, -.18f});
  return wheel;
}

struct ButtonLook {
  std::string name;
  std::string label;
  Vec2 halfSize;
  Paint top;
  Paint lip;
  Color outline;
  float labelSize = 1.05f;  ///< Of the pill's half height
};

/// A pill in the scene that pops in, squashes when pressed and springs back.
Wheel3DButton& AddButton(Object& level, const ButtonLook& look, Vec3 at) {
  Object& root = level.AddChild(look.name, at);
  // The clips below scale and move only the body. The collider is on the root, so the touch area
  // keeps its size through the pop and the squash.
  Object& body = root.AddChild("Body");
  AddModel(body, "Pill", ButtonPill(look.halfSize, look.top, look.lip));
  AddLabel(body, look.label, look.halfSize.y * look.labelSize, {0, .02f, -.13f}, look.outline);
  root.Add<BoxCollider>(Vec3(2 * look.halfSize.x + .1f, 2 * look.halfSize.y + .2f, .4f));
  auto& button = root.Add<Wheel3DButton>();
  // These have to match the states added to the animator below. A name without a state is not
  // played, and its callback runs at once.
  button.EnableName = "Enable";
  button.DisableName = "Disable";
  button.OnClickAnimName = "Click";
  // A press makes the pill wider and flatter within .08 s and pushes it back a little; it springs
  // to rest by .5 s.
  const Vec3 rest(1), squash(1.12f, .78f, 1);
  root.Add<Animator>()
      .AddState("Enable", Clip(.45f).Scale(body, PopIn(0, .45f)))
      .AddState("Disable", Clip(.25f).Scale(body, {{0, 1}, {.08f, 1.1f}, {.25f, 0, Ease::InBack}}))
      .AddState("Click", Clip(.5f)
                             .Scale3(body, {{0, rest}, {.08f, squash, Ease::OutQuad}, {.5f, rest, Ease::OutElastic}})
                             .Position(body, {{0, Vec3(0)}, {.08f, {0, 0, .08f}}, {.5f, Vec3(0), Ease::OutBack}}));
  return button;
}

void AddButtons(WheelOfFortuneLevelManager& level) {
  Object& root = level.GetObject();
  const Paint green(candy::kGreen.bottom, .9f), greenLip(candy::kGreen.lip, .9f);
  level.turnButton =
      AddButton(root, {"SpinButton", "SPIN!", {.95f, .3f}, green, greenLip, candy::kGreen.outline}, kSpinButtonSpot);
  Wheel3DButton& mega = AddButton(root,
                                  {"MegaSpinButton",
                                   "MEGA SPIN",
                                   {1.15f, .34f},
                                   Paint(candy::kGold.bottom, .95f, .2f, .2f),
                                   Paint(candy::kGold.lip, .9f),
                                   candy::kGold.outline},
                                  kMegaButtonSpot);
  // Child 0 is the body, the first child that AddButton makes. Under it the badge pops in and
  // squashes together with the pill.
  Object& badge = AddModel(mega.GetObject().Child(0), "Video",
                           GameMechBehaviours::MetaMiniGames::ChestOpening::VideoBadge(), {.shading = Shading::Unlit})
                      .GetObject();
  badge.SetLocalPosition({1.05f, .3f, -.2f}).SetLocalScale(1.1f);
  Pulse(badge, .08f, .8f);
  level.rewardedButton = mega;
  mega.OnTurnClicked.Add(&mega, &Wheel3DButton::ButtonClicked);  // the spin button's bounce is the manager's to play
  // Quieter than the offer, but read at a glance: white letters outlined in navy, as on the other buttons.
  level.noThanksButton = AddButton(root,
                                   {"NoThanksButton",
                                    "No thanks",
                                    {.8f, .18f},
                                    Paint(candy::kBlue.bottom, .9f),
                                    Paint(candy::kBlue.lip, .9f),
                                    candy::kBlue.outline,
                                    1.4f},
                                   kNoThanksSpot);
  level.noThanksButton->OnTurnClicked.Add(level.noThanksButton.Get(), &Wheel3DButton::ButtonClicked);
}

void AddSet(Object& root) {
  Model floor = Floor({{-7, -8}, {7, 3}}, 1.6f);
  Model props;
  // As tall as the hub's height, so the post ends where the wheels are centred.
  props.Add(Stand(kHub.y, {0x2488F5, .8f}), At(0, 0, 0));
  props.Add(CoinHeap({.8f, .45f, .55f}, .15f, 34, 3), At(-2.3f, 0, -.6f));
  props.Add(GiftBox(), At(2.35f, .45f, -.4f) * TurnY(-25) * Size(.9f));
  props.Add(CoinHeap({.45f, .22f, .35f}, .13f, 14, 5), At(1.6f, 0, -1.3f));
  props.Add(Gem(paint::kMint), At(-1.7f, .2f, -1.5f) * TurnZ(30) * Size(.45f));
  // Needs the floor and the props together to shade one by the other, so it runs before either is
  // moved into the scene.
  BakeOcclusion({&floor, &props}, {{-5, -.1f, -4}, {5, 5.5f, 3}}, .6f);
  AddBackdrop(root, "Floor", std::move(floor), TilePattern(Rgb(0xF3E6FF), Rgb(0xB79BF7), Rgb(0xCDB6FF)));
  AddModel(root, "Props", std::move(props));

  // Rays from behind the wheel over the whole back wall.
  const TexturePtr rays = DrawTexture({512, 512}, [](Sketch& sketch) {
    const Vec2 middle(256, 300);
    sketch.Box({0, 0}, {512, 512}).Fill(Ink(Rgb(0x6A3FE0)));
    // The circle is cut into 20 sectors and every second one is painted, which leaves the base
    // colour between them. The radius of 900 reaches past the picture's farthest corner, about 394
    // from the middle.
    for (int ray = 0; ray < 20; ray += 2) {
      const float a = kTau * static_cast<float>(ray) / 20, b = kTau * static_cast<float>(ray + 1) / 20;
      sketch.Polygon({middle, middle + Polar(a, 900), middle + Polar(b, 900)}).Fill(Ink(Rgb(0x7C52EE)));
    }
    sketch.Circle(middle, 150).Fill(Ink(Rgb(0x9A7BFF, .35f)));
  });
  AddBackdrop(root, "Wall", Sheet({-8, 0, 3}, {0, 12, 0}, {16, 0, 0}, {8, 8}), rays)._receivesShadow = false;
}

Kit MakeKit(MiniGameTypes comingGame, const std::function<std::optional<ToolPictures>()>& tools) {
  Kit kit{.coins = {MakeMesh(CoinStack(3)), MakeMesh(CoinStack(5)), MakeMesh(CoinStack(8))},
          .plate = MakeMesh(ToolPlate()),
          .hub = MakeMesh(HubCap()),
          .comingGame = comingGame};
  // Asked for after the meshes are made, which gives the drawing started earlier time to go on.
  kit.tools = tools();
  return kit;
}

WheelOfFortuneLevelManager& BuildLevel(Object& root, MiniGameTypes comingGame,
                                       const std::function<std::optional<ToolPictures>()>& tools) {
  const Kit kit = MakeKit(comingGame, tools);
  auto& level = root.AddInactiveChild("Level").Add<WheelOfFortuneLevelManager>();
  Object& reveal = level.GetObject().AddChild("RevealSpot", kRevealSpot);
  level.softWheel = AddFreeWheel(level.GetObject(), kit, reveal);
  AddButtons(level);
  // The kit is captured by value because the builders run when the level manager instantiates a
  // wheel, long after this function's own kit is gone. The reveal spot is an object of the level,
  // so a reference to it will do.
  const auto mega = [kit, &reveal](bool hasTools) {
    return [kit, hasTools, &reveal](Object& parent) -> RewardedWheel& {
      return BuildMegaWheel(parent, kit, hasTools, reveal);
    };
  };
  // The list holds one entry at most, for the coming game. Without pictures it stays empty, so
  // InitializeRewardedWheel finds nothing and takes the default wheel, built without tool faces.
  if (kit.tools) level._rewardedWheelLevels.push_back({kit.comingGame, mega(true)});
  level._defaultRewardedWheel = mega(false);
  return level;
}

}  // namespace

GameMechBehaviours::MiniGames::MiniGameManager& BuildWheelOfFortuneGame(Object& root) {
  // With no coming game the wheel's own type stands in, the same value that marks a wheel without
  // tools.
  const MiniGameTypes comingGame = ComingGame().value_or(MiniGameTypes::WheelOfFortune);
  const auto tools = StartToolPicturesOf(comingGame);  // drawn while the rest is built
  auto& game = root.Add<WheelOfFortuneManager>();
  game._customSun = AddSun(root, {0, 2, 0}, 6);
  // A tall screen gives the wheel the whole width, and the height it leaves is shared above and below.
  auto& framing = AddFramedCamera(root, kView, kHeroCentre, kHeroHalfWidth);
  framing._heroHalfHeight = kHeroHalfHeight;
  framing._clearBottom = kBannerHeight + 70;
  framing._widthShare = .9f;
  framing._heightInBand = .5f;
  game._camera = framing.GetObject().Get<Camera>();
  AddSet(root);
  // Comes after the set, and waits until here to collect the pictures. The level it returns is
  // still inactive; the manager turns it on.
  game.currentLevel = BuildLevel(root, comingGame, tools);
  Object& canvas = CanvasOf(game);
  // Narrow enough to keep clear of the key slots beside it.
  ui::TextStyle title = Headline(92);
  title.shrinksToFit = true;
  ui::AddText(canvas, "Title", "Spin to Win!", title, {.anchor = ui::kTop, .position = {0, -246}, .size = {410, 130}});
  return game;
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
