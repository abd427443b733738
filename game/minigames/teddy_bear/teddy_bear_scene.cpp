/*
 * Assembles the bear game in the scene. BuildTeddyBearGame sets up the input, tool box, first
 * camera, sun and the watcher that calls FinishGame, and registers BuildLevel as the level
 * template. BuildLevel places the room, the plush, its dust and the vacuum, and packs references
 * to them into the level's rule, which the game reads on activation. The dust must exist before
 * the vacuum, whose painter aims at it. Switching on the party object at the finish is what starts
 * the bear's hop.
 */
#include "art/effects/coat_lumps.h"
#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/palette.h"
#include "art/props/props.h"
#include "art/sets/hero_framing.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"
#include "art/ui/tool_icon.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/paint/painter.h"
#include "engine/scene/ease.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/teddy_bear/teddy_bear_game.h"
#include "game/minigames/teddy_bear/teddy_bear_models.h"

namespace MiniGame::TeddyBear_Minigame::TeddyBear_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

constexpr Viewpoint kView{.target = {0, .5f, .05f}, .pitch = 58, .range = 10};
constexpr Vec3 kHero{0, .5f, .05f};
constexpr float kHeroRadius = 1.3f;
/// The height that the vacuum's mouth glides at, just over the bear's nose.
constexpr float kMouthHeight = 1.2f;
constexpr float kSuckRadius = .3f;
/// Where the vacuum's mouth may go, in x and z: over every part of the bear and no farther.
constexpr Area kReach{{-1.05f, -1.35f}, {1.05f, 1.35f}};
/// The dust's plane and its reach above and below it.
constexpr float kDustPlane = .6f, kDustDepth = .75f;
// Goes with the texel grid below: 2.5 / 361 and 3 / 433 are both about .0069, so the texels are
// square. Changing either alters how many texels lie on the bear, and the win threshold with it.
constexpr Vec2 kDustSize{2.5f, 3.f};
/// Texels of the dust: about 78000 lie on the bear, so the threshold of the first level is met with a tenth left.
constexpr IVec2 kDustTexels{361, 433};
constexpr int kToolPrice = 250;

struct Theme {
  BearPaint bear;
  uint32_t blanket, blanketBand, wall, wallStripe;
  Paint pillow;
  // Drives both the mottling of the dust and the scatter of the crumbs.
  int seed;
};

const Theme kTheme{
    {{0xC98A4B, .15f}, {0xF5D9A8, .15f}, {0xFF3D6E, .6f}}, 0xBEE6FF, 0x8FD0FF, 0xFFE3C2, 0xFFD4A8, {0xFFFFFF, .2f}, 5};

/// Dust over the whole plush, thickest in the hollows, with crumbs caught in the fur.
Paintable& AddDust(Object& level, MeshRenderer& bear, const Theme& theme) {
  // After this quarter turn about x, the plane's own x and y run along the level's x and z, and
  // its z points down. That is why the functions below pass (p.x, p.y) to BearHeight.
  Object& plane = level.AddChild("Dust", {0, kDustPlane, 0}).SetLocalEulerAngles({90, 0, 0});
  auto& coat = plane.Add<Paintable>();
  coat._look = {.kind = CoatLook::Kind::Dust, .dark = Rgb(0x6E5A48), .light = Rgb(0xA89580), .grain = 1.2f};
  coat.MapPlanar(kDustTexels, kDustSize, kDustDepth);
  // BearHeight gives 0 beside the plush, so no dust lies on the blanket.
  coat.Restrict([](Vec3 p) { return BearHeight({p.x, p.y}) > .05f; });
  coat.Fill([seed = theme.seed](Vec3 p) {
    // Low spots count as hollows: at a height of .3 or less the value is 1 and adds the full .15;
    // at 1.1 it is 1 - .64 = .36 and adds .054.
    const float hollow = 1 - Clamp01((BearHeight({p.x, p.y}) - .3f) * .8f);
    return .6f + .25f * Mottle(Vec2(p) * 1.8f, seed) + .15f * hollow;
  });
  bear._coats = {coat};

  Rng rng(theme.seed);
  std::vector<Ball> crumbs;
  for (int i = 0; i < 260; ++i) {
    const Vec2 at{rng.Range(-1.f, 1.f), rng.Range(-1.35f, 1.3f)};
    const float top = BearHeight(at);
    // Tries that miss the plush or land on its low rim are dropped, so 260 is an upper limit.
    if (top < .15f) continue;
    // Local z counts downward from the plane: for a top at 1.0 it is .6 - 1.0 + .01 = -.39, a
    // height of .99, just sunk into the fur.
    crumbs.push_back({{at.x, at.y, kDustPlane - top + .01f}, rng.Range(.015f, .035f)});
  }
  Model crumb = Painted(Sphere(1, 6), {0xE8B46A, .1f});
  crumb.PaintBy([](Vec3 p) { return Paint(p.y > 0 ? 0xF2CF8E : 0xB07A3A, .1f); });
  crumb.Warp([](Vec3 p) { return p * Vec3(1.2f, .6f, .9f); });
  AddCoatLumps(plane, coat, std::move(crumbs), std::move(crumb));
  return coat;
}

/// A kid's bed: a blanket, a pillow under the bear's head, a wall of stripes and toys about.
void AddRoom(Object& level, const Theme& theme) {
  Model floor = Floor({{-5, -6}, {5, 3.2f}}, 1.2f);
  Model wall = Wall({{-6, 0}, {6, 6}}, 3.2f, 1.4f);
  Model props;
  props.Add(Pillow(theme.pillow), At(0, 0, 1.35f) * Size(1.3f, 1, 1.2f));
  props.Add(Headboard(), At(0, 0, 2.35f));
  props.Add(ToyBlock(paint::kSunny, paint::kCherry), At(-1.45f, 0, -1.25f) * TurnY(20));
  props.Add(ToyBlock(paint::kMint, paint::kMilk), At(-1.5f, 0, -.62f) * TurnY(-12));
  props.Add(ToyBlock(paint::kAzure, paint::kSunny), At(-1.47f, .45f, -.95f) * TurnY(40));
  props.Add(RubberDuck(), At(1.4f, 0, -1.15f) * TurnY(-150) * Size(.8f));
  props.Add(Painted(Sphere(.32f, 24), paint::kCandyfloss), At(1.5f, .32f, .85f));
  props.Add(Painted(Torus(.32f, .04f), paint::kMilk), At(1.5f, .32f, .85f) * TurnZ(70));
  // Baked together so that the props can shade the floor and wall, and before the moves below give
  // the models away.
  BakeOcclusion({&floor, &wall, &props}, {{-4, -.2f, -4}, {4, 3, 3.4f}});
  AddBackdrop(level, "Blanket", std::move(floor), GinghamPattern(Rgb(theme.blanket), Rgb(theme.blanketBand)));
  AddBackdrop(level, "Wall", std::move(wall), StripePattern(Rgb(theme.wall), Rgb(theme.wallStripe)))._receivesShadow =
      false;
  AddModel(level, "Toys", std::move(props), {.shading = Shading::Fabric});
}

/// The vacuum's answer to the finger: it shivers and draws air while held, and bobs at each press.
class VacuumHum : public Component {
 public:
  // Set by the scene.
  Ref<SuckerToolController> _tool;
  Ref<Particles> _suction, _fluff;

 private:
  void OnFrame() override {
    const bool isOn = _tool->IsHumming();
    // Just the change from off to on starts a bob, which fades within a quarter of a second.
    if (isOn && !_wasOn) _bob = 1;
    _wasOn = isOn;
    _suction->_isEmissionOn = _fluff->_isEmissionOn = isOn;
    _bob = std::max(0.f, _bob - Time::Delta() * 4);
    // The shiver takes a sixth of a second to swell or die down, so the shake does not snap on and
    // off.
    _shiver = MoveTowards(_shiver, isOn ? 1.f : 0.f, Time::Delta() * 6);
    const auto t = static_cast<float>(Time::Now());
    // Two sines of unrelated speeds keep the shake from looking regular; together they stay within
    // 2.3 degrees.
    const float shake = _shiver * (1.5f * std::sin(t * 67) + .8f * std::sin(t * 41));
    // The resting tilt is 52 and -14. Shake and bob are added to it afresh each frame, so nothing
    // accumulates.
    GetObject().SetLocalEulerAngles({52 + shake - _bob * 10, 0, -14 + shake * .6f});
    GetObject().SetLocalPosition({0, -.12f * _bob, 0});
  }

  float _shiver = 0, _bob = 0;
  bool _wasOn = false;
};

SuckerToolController& AddVacuum(TeddyBearLevelManager& level, Object& root, Paintable& dust,
                                const std::array<MeshPtr, 3>& skins) {
  auto& tool = root.AddChild("SuckerTool").Add<SuckerToolController>();
  tool._targetPosWithoutLerp = root.AddChild("SuckerTarget");
  tool._stepSize = .0028f;  // about as far as the finger goes, at the bear
  tool._xMin = kReach.min.x, tool._xMax = kReach.max.x;
  tool._yMin = kReach.min.y, tool._yMax = kReach.max.y;

  Object& mouth = root.AddChild("Vacuum", {.75f, kMouthHeight, -1.2f});
  tool.CharacterModel = mouth;
  // Kept apart from the mouth, which is the tool's model, because VacuumHum rewrites the body's
  // position and angles each frame. The air and the painter hang from the mouth and so do not
  // shake.
  Object& body = mouth.AddChild("Body").SetLocalScale(1.35f);
  for (int skin = 0; skin < 3; ++skin) {
    MeshRenderer& look = AddModel(body, "Skin", skins[skin]);
    // The first look shows until HandleRewardedObject picks one by index.
    look.GetObject().SetActive(skin == 0);
    level.ReplaceableObjects.push_back(look.GetObject());
  }
  auto& hum = body.Add<VacuumHum>();
  hum._tool = tool;
  Object& air = mouth.AddChild("Air", {0, -.25f, 0}).SetLocalEulerAngles({-90, 0, 0});
  hum._suction = AddSuction(air, .5f);
  hum._fluff = AddSuction(air, .45f);
  hum._fluff->_colors = {Rgb(0xA89580), Rgb(0xF2CF8E), Rgb(0xD8CCBD)};
  hum._fluff->_size = {.03f, .055f};
  hum._fluff->_texture = TextureOf(ParticleSprite::Dot);

  // Inactive until the first press, so the waiting vacuum cleans nothing.
  tool._paintObject = mouth.AddInactiveChild("Painter", {0, -.3f, 0});
  auto& painter = tool._paintObject->Add<Painter>();
  painter._targets = {dust};
  painter._radius = kSuckRadius;
  level.Tool = tool;
  return tool;
}

/// The bear hops and wiggles when it comes clean.
class BearCheer : public Component {
 public:
  Ref<Object> _party;

 private:
  void OnFrame() override {
    // FinishGame's delayed swap switches the party on, so the hop starts along with the clean
    // look.
    if (!_party->IsActive()) return;
    _t = std::min(_t + Time::Delta() / .8f, 1.f);
    // One hop over .8 seconds: halfway the bear is .35 up, and at _t = 1 the height, wiggle and
    // stretch are all back at rest, where the clamp holds them.
    const float hop = std::sin(_t * kPi);
    GetObject().SetLocalPosition({0, .35f * hop, 0});
    GetObject().SetLocalEulerAngles({0, 0, 8 * std::sin(_t * kPi * 3) * (1 - _t)});
    GetObject().SetLocalScale(Vec3(1 + .06f * hop, 1 - .04f * hop, 1 + .06f * hop));
  }
  float _t = 0;
};

TeddyBearLevelManager& BuildLevel(Object& root, const std::array<MeshPtr, 3>& skins) {
  auto& level = root.Add<TeddyBearLevelManager>();
  const Theme& theme = kTheme;
  AddRoom(root, theme);
  Object& plush = root.AddChild("Bear");
  Model bear = Bear(theme.bear);
  Model face = BearFace();
  // Set in place inside the model, not on its object, so that the bake sees the bow where it will
  // lie.
  Model placedBow = Model().Add(BearBow(theme.bear.bow), At(0, .8f, .42f) * TurnX(-55));
  BakeOcclusion({&bear, &face, &placedBow}, {{-1.3f, -.1f, -1.6f}, {1.3f, 1.4f, 1.6f}});
  MeshRenderer& body = AddModel(plush, "Plush", std::move(bear), {.shading = Shading::Fabric});
  AddModel(plush, "Face", std::move(face));
  AddModel(plush, "Bow", std::move(placedBow), {.shading = Shading::Fabric});
  Paintable& dust = AddDust(root, body, theme);
  AddVacuum(level, root, dust, skins);

  // The effects are marked active but stay hidden under their inactive parent, so one switch shows
  // them all.
  Object& party = root.AddInactiveChild("Party");
  AddCleanShine(party, {0, 1.1f, .1f}, 1.6f).SetActive(true);
  AddConfetti(party.AddChild("Confetti", {0, 2.2f, .2f}), 2).SetActive(true);
  plush.Add<BearCheer>()._party = party;

  // Brightened on a copy, so the dusty bear keeps its own colour until the swap.
  Material clean = body._material;
  clean.color = {1.04f, 1.04f, 1.04f, 1};  // fluffed up
  level.levelRule = {.LevelPrefab = root,
                     .PaintableTexture = dust,
                     .PaintableObject = body,
                     .CleanedMaterial = clean,
                     .FinishParticle = party};
  level.Camera = AddFramedCamera(root, kView, kHero, kHeroRadius).GetObject().Get<Camera>();
  return level;
}

ui::SpritePtr SuckerIcon(MeshPtr skin) { return ToolIcon(std::move(skin), TurnX(-20)); }

}  // namespace

ui::SpritePtr TeddyBearToolIcon(int tool) { return SuckerIcon(MakeMesh(SuckerTool(tool))); }

MiniGameManager& BuildTeddyBearGame(Object& root) {
  std::array<MeshPtr, 3> skins;
  // The meshes are made once here and shared by the tool-box icons and the level's skins.
  for (int tool = 0; tool < 3; ++tool) skins[tool] = MakeMesh(SuckerTool(tool));

  auto& game = root.Add<TeddyBearMinigameManager>();
  game._customSun = AddSun(root, kHero, 4.5f);
  game._customSkyBox = WarmSky();
  game.InputManager = AddTouchSurface(game).Add<VacuumInputManager>();
  game.ToolSetHandler =
      AddToolBox(game, kToolPrice, {SuckerIcon(skins[0]), SuckerIcon(skins[1]), SuckerIcon(skins[2])});
  // Serves until activation, when the level's framed camera takes its place.
  game._camera = AddCamera(root, kView);

  auto& watcher = root.Add<ChangeCounterBehaviour>();
  // The game dereferences this counter while activating a level, so it has to be assigned by then.
  watcher.Counter = root.Add<ChangeCounter>();
  watcher._trend = Trend::Ascending;
  watcher._onPaintEnd.Add(&game, [&game] { game.FinishGame(); });
  game._changeCounterBehaviour = watcher;
  // The meshes are captured by value because the array is local to this function and the template
  // is run later.
  game.LevelPrefabs.push_back([skins](Object & level) -> auto& { return BuildLevel(level, skins); });
  return game;
}

}  // namespace MiniGame::TeddyBear_Minigame::TeddyBear_Scripts
