/*
 * Builds the game object and describes its two levels as templates that run when the game manager
 * instantiates one. Each level builder works out its close camera view first, because the eraser's
 * step per drag comes from the scale of that view. It then lays the scribble coats and hands the
 * same list to the body's renderer, the painter, the change counter and the level manager, so that
 * what is drawn, rubbed, measured and finally hidden stays one thing. Meshes of the erasers are
 * made once and shared by the templates and the tool icons.
 */
#include <array>

#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/coat_fit.h"
#include "art/sets/hero_framing.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"
#include "art/ui/skin.h"
#include "art/ui/tool_icon.h"
#include "engine/core/screen.h"
#include "engine/paint/painter.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/desk_erasing/desk_erasing_game.h"
#include "game/minigames/desk_erasing/desk_erasing_models.h"
#include "game/minigames/desk_erasing/desk_erasing_strokes.h"
#include "game/minigames/shared/tool_feel.h"

namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

constexpr int kToolPrice = 300;
/// Scribbles at the start, so that the eraser's bias leaves about a tenth of them.
constexpr float kCoatedAtStart = 650000;
// Must match the depth of the feet in `SchoolDesk`, 1.75 below the top, or the desk floats or
// sinks.
constexpr float kDeskHeight = 1.75f;                      ///< Of the desk's top above the floor.
constexpr float kBoardMiddle = 2.5f;                      ///< Height of the board's middle.
constexpr float kTrayTop = 430;                           ///< Of the tool tray, in screen units from the bottom.
// Both are for a width of 1080: 1080 x 16 / 9 = 1920 and 1080 x 4 / 3 = 1440.
constexpr float kRestHeight = 1920, kSquatHeight = 1440;  ///< Of a 9:16 screen and a 3:4 one, in screen units.
constexpr float kSquatPitchDrop = 14;  ///< Degrees that the desk's close view looks lower at 3:4 than at 9:16.

/// The shot that opens a level, and the close one that the camera flies in to.
struct Shots {
  Viewpoint wide;
  Viewpoint close;
};

/// Where the camera flies in to.
struct CloseShot {
  Vec3 eye;
  Quat rotation;
  float worldPerScreenUnit;  ///< At the hero.
};

/// Looking as `view` does, from where the hero's face, of that half width and half height on the screen, fills the
/// band between the HUD and the tray, or the banner when the level has no tray.
CloseShot FrameClose(const Viewpoint& view, Vec3 hero, Vec2 halfSize, bool hasTray) {
  const Framing framing{._view = view,
                        ._hero = hero,
                        ._heroRadius = halfSize.x,
                        ._heroHalfHeight = halfSize.y,
                        ._clearBottom = hasTray ? kTrayTop : kBannerHeight + 50,
                        ._widthShare = .94f,
                        ._heightInBand = .5f};
  const Vec3 eye = framing.EyeFor(Screen::Height());
  // Measured along the view direction and not straight to the hero, since size on the screen
  // depends on that depth alone.
  const float depth = glm::dot(hero - eye, view.Rotation() * kForward);
  const float slope = Camera::HalfSlope(view.fieldOfView, Screen::Size()).y;
  // The view is 2 x depth x slope high at the hero. At a depth of 8 and a slope of .25 that is 4
  // world units, and over 1920 screen units it makes about .0021 a unit.
  return {eye, view.Rotation(), 2 * depth * slope / Screen::Height()};
}

// Stores the pose in an empty child, which `BeginCameraMove` reads when the flight starts.
void AddCloseView(EraseDeskLevelManager& manager, const CloseShot& close) {
  manager._targetCameraTransform = manager.GetObject().AddChild("CloseView", close.eye);
  manager._targetCameraTransform->SetLocalRotation(close.rotation);
}

/// A haze of rubbed-in marks, with clear patches where the noise opens holes.
Paintable::Pattern Haze(Vec2 half, int seed, float level) {
  // Captures by value, because the pattern is called after this function's arguments are gone.
  return [=](Vec3 p) {
    const Vec2 edge = half - glm::abs(Vec2(p));
    // Keeps a clear margin of .03 inside the edge. Points beyond the edge give a negative distance
    // and so come out empty too.
    if (std::min(edge.x, edge.y) < .03f) return 0.f;
    // Noise of .5 leaves the level as it is. With the desk's level of .62, noise of .3 gives .62 -
    // .2 x .9 = .44.
    return level + (Mottle(Vec2(p) * 1.6f, seed) - .5f) * .9f;
  };
}

Paintable::Pattern Lines(std::shared_ptr<const Strokes> strokes) {
  // The shared pointer in the capture keeps the strokes alive for as long as the pattern is.
  return [strokes](Vec3 p) { return strokes->Level(Vec2(p)); };
}

// Everything inside is switched on here while the sweep itself stays inactive, so `LevelFinished`
// starts the glints, stars, shine and confetti by activating one object, and moves them together.
Object& AddCleanSweep(Object& level, Vec3 start, Vec3 sweepNormal, float extent) {
  Object& sweep = level.AddInactiveChild("CleanSweep", start);
  // Faces the effects out of the surface: up from the desk, or towards the viewer from the board.
  sweep.SetLocalRotation(LookRotation(sweepNormal));
  auto& glints = AddTwinkles(sweep, extent);
  glints._isEmissionOn = true;
  glints._rate *= 3;
  auto& stars = AddStream(sweep, "Stars", ParticleSprite::Star, 60);
  stars._isEmissionOn = true;
  stars._shape.radius = extent;
  stars._speed = {.4f, 1.2f};
  stars._size = {.08f, .2f};
  stars._lifetime = {.4f, .8f};
  Object& shine = AddCleanShine(sweep, {0, 0, 0}, extent * .8f);
  shine.SetActive(true);
  AddConfetti(shine, extent).SetActive(true);
  return sweep;
}

// Emission is on but the rate is 0, so nothing falls until `HandleParticlesEmission` sets a rate.
Particles& AddCrumbs(Object& parent, std::vector<Color> colours) {
  auto& crumbs = AddStream(parent, "Crumbs", ParticleSprite::Dot, 0);
  crumbs._isEmissionOn = true;
  crumbs._shape.radius = .16f;
  crumbs._speed = {.5f, 1.3f};
  crumbs._size = {.03f, .07f};
  crumbs._lifetime = {.5f, .9f};
  crumbs._acceleration = {0, -6, 0};
  crumbs._spin = {-200, 200};
  crumbs._colors = std::move(colours);
  return crumbs;
}

// The desk ---------------------------------------------------------------------------------------------------------

const Shots kDeskShots{
    .wide = {.target = {0, kDeskHeight - .4f, .2f}, .yaw = 14, .pitch = 40, .range = 13},
    .close = {.target = {0, kDeskHeight, -.1f}, .yaw = 0, .pitch = 63, .range = 8.6f},
};

// Positions are measured from the middle of the desk, x across and y away from the viewer, and
// should stay within 1.12 and 1.22. The first group has broad lines and the second finer ones,
// which fill the gaps.
std::shared_ptr<const Strokes> DeskDoodles() {
  auto strokes = std::make_shared<Strokes>(kDeskTop);
  {
    strokes->Add(Heart({-.55f, .55f}, .32f), .035f);
    strokes->Add(Star({.5f, -.55f}, .34f, 5), .035f);
    strokes->Add(Zigzag({-.95f, -.95f}, {.9f, -.95f}, .12f, 14), .03f);
    strokes->Add(Sun({.55f, .7f}, .2f), .03f);
    strokes->Add(Loops({-.95f, .0f}, {-.1f, -.3f}, .12f, 7), .03f);
  }
  {
    strokes->Add(Spiral({-.45f, -.45f}, .4f, 3.2f), .018f);
    strokes->Add(Loops({-.9f, 1.02f}, {.9f, 1.02f}, .1f, 12), .018f);
    strokes->Add(Smiley({.35f, .1f}, .28f), .02f);
    strokes->Add(Zigzag({.05f, .55f}, {.95f, .3f}, .1f, 9), .016f);
    strokes->Add(Hatching({-.95f, .2f}, {-.2f, .75f}, 10), .015f);
    strokes->Add(Hatching({.2f, -.98f}, {.98f, -.5f}, 9), .015f);
  }
  return strokes;
}

void AddClassroomFloor(Object& level) {
  Model floor = Floor({{-7, -6}, {7, 9}}, 1.6f);
  Model props;
  props.Add(Book({0x1F9BFF, .6f}, {.55f, .08f, .4f}), At(-2.2f, .08f, -.6f) * TurnY(18));
  // Lies on the first book: that one's top is at .08 + .08 = .16, and .16 plus this one's half
  // height of .07 gives .23.
  props.Add(Book({0xFF5C9E, .6f}, {.5f, .07f, .36f}), At(-2.15f, .23f, -.62f) * TurnY(-6));
  props.Add(Apple(), At(2.15f, 0, -.9f) * Size(1.6f));
  props.Add(PottedPlant(paint::kSunny), At(2.4f, 0, 1.6f) * Size(1.3f));
  // Shades the props and the floor against each other, so it has to see both before `std::move`
  // gives them away below.
  BakeOcclusion({&props, &floor}, {{-5, -.2f, -5}, {5, 3, 6}});
  AddModel(level, "Props", std::move(props));
  AddBackdrop(level, "Floor", std::move(floor), TilePattern(Rgb(0x9CCFE8), Rgb(0xAEDFF7), Rgb(0xC6ECFA)));
}

// The root is what follows the finger. Under it, `Look` holds the visible skins and `Rub` the
// painter, so changing the skin doesn't touch the rubbing. The root starts at x = 3.2, well off
// the desk and outside the drag limits set here, which matter once the eraser has been brought to
// its place.
EraseDeskEraserBehaviour& AddDeskEraser(Object& level, const std::array<MeshPtr, 3>& skins,
                                        const std::vector<Ref<Paintable>>& coats, const CloseShot& close) {
  // Low on the desk; the key bubble keeps above it.
  Object& root = level.AddChild("Eraser", {3.2f, kDeskHeight + .005f, -kDeskTop.y * .66f});
  auto& eraser = root.Add<EraseDeskEraserBehaviour>();
  eraser.EraserType = EraserType::DeskEraser;
  eraser.PositionSet = PositionSet::AxisZ;
  // About as far as the finger: half the gap is closed each frame.
  eraser._smooth = 30;
  // Drags arrive in screen units, and the close view's scale turns them into world distance. With
  // half the gap closed in a frame, the factor of 2.1 yields about 2.1 x .5 = 1.05 of the finger's
  // movement.
  eraser._stepSize = close.worldPerScreenUnit * 2.1f;
  // The eraser's middle stays between -.92 and .92 across the desk. The limits are tighter in x
  // than in z because the eraser is longer that way.
  eraser.MinX = -kDeskTop.x + .2f, eraser.MaxX = kDeskTop.x - .2f;
  eraser.MinYZ = -kDeskTop.y + .12f, eraser.MaxYZ = kDeskTop.y - .12f;

  // `BuildDesk` finds this child by its name to collect the skins.
  Object& model = root.AddChild("Look");
  for (size_t skin = 0; skin < skins.size(); ++skin) {
    Object& look = model.AddChild("Skin");
    AddModel(look, "Body", skins[skin])._castsShadow = true;
    // The first skin shows until `HandleRewardedObject` picks another.
    look.SetActive(skin == 0);
  }
  // Starts inactive, so that nothing is rubbed before the first press.
  eraser._painter = root.AddInactiveChild("Rub");
  auto& painter = eraser._painter->Add<Painter>();
  painter._targets = coats;
  painter._radius = .17f;
  painter._reach = {.1f, 0, 0};
  eraser._particles = {
      AddCrumbs(root.AddChild("Crumbs", {-.1f, .05f, -.1f}), {Rgb(0xFF8FB4), Rgb(0xFFB3CB), Rgb(0x8C86AE)})};
  eraser._particles[0]->GetObject().SetLocalEulerAngles({-70, 0, 0});

  auto& feel = root.Add<ToolFeel>();
  feel._model = model;
  // Holding a reference is fine here, as both components sit on the same object.
  feel._isPressed = [&eraser] { return eraser.IsPressed(); };
  return eraser;
}

// The view is settled before the eraser is added, since the eraser needs its scale, and the coats
// are laid before the painter and the counter that refer to them.
EraseDeskLevelManager& BuildDesk(Object& level, const std::array<MeshPtr, 3>& skins) {
  auto& manager = level.Add<EraseDeskLevelManager>();
  // On a squat screen the band is short: a lower look flattens the top, so that it can be drawn wider. Its near edge
  // looks wider than its far one, and its depth is foreshortened.
  Viewpoint view = kDeskShots.close;
  // A screen 1680 high is halfway between the two shapes, so the pitch drops by 7 degrees, from 63
  // to 56. The clamp holds taller screens at 63 and squatter ones at 49.
  view.pitch -= kSquatPitchDrop * Clamp01((kRestHeight - Screen::Height()) / (kRestHeight - kSquatHeight));
  // At 63 degrees the half depth of 1.22 appears as 1.22 x .89 = 1.09, and the factor of 1.1
  // leaves room up to about 1.2.
  const Vec2 topOnScreen(kDeskTop.x + .2f, kDeskTop.y * std::sin(glm::radians(view.pitch)) * 1.1f);
  const CloseShot close = FrameClose(view, {0, kDeskHeight, 0}, topOnScreen, true);
  AddClassroomFloor(level);
  Object& desk = level.AddChild("Desk", {0, kDeskHeight, 0});
  Model body = SchoolDesk({0xF1C08A, .3f, 0, .04f}, {0x1F9BFF, .9f, .5f});
  // Both pencils lie over the groove: .05 beyond the writing surface is the same z, 1.27, as the
  // groove's own place in `SchoolDesk`.
  body.Add(Pencil(paint::kSunny), At(-.3f, .03f, kDeskTop.y + .05f) * TurnY(4));
  body.Add(Pencil(paint::kMint), At(.55f, .03f, kDeskTop.y + .05f) * TurnY(-3));
  // Comes after the pencils are added, so that they shade the wood, and before the body is moved
  // away.
  BakeOcclusion({&body}, {{-2, -2, -2}, {2, 1, 2}}, .4f);
  MeshRenderer& top = AddModel(desk, "Body", std::move(body));

  Object& surface = desk.AddChild("Scribbles");
  // Coats are laid out in a plane of x and y; the quarter turn lays it flat, with y running away
  // from the viewer.
  surface.SetLocalEulerAngles({90, 0, 0});
  manager._paintables = AddFittedCoats(
      surface, kDeskTop, .1f,
      {{"Smudge",
        {.kind = CoatLook::Kind::Stain, .dark = Rgb(0x6E6790), .light = Rgb(0x9A8FB8), .opacity = .45f, .grain = 1.2f},
        Haze(kDeskTop, 3, .62f)},
       // Pencil and crayon in one coat, the noise turning it from graphite to pink along the lines.
       {"Doodles",
        {.kind = CoatLook::Kind::Stain, .dark = Rgb(0x3A3472), .light = Rgb(0xFF4F8B), .opacity = .92f, .grain = .45f},
        Lines(DeskDoodles())}},
      kCoatedAtStart);
  // The wood's renderer gets the very coats that the painter rubs, so erasing shows on the desk
  // itself.
  top._coats = manager._paintables;

  auto& eraser = AddDeskEraser(level, skins, manager._paintables, close);
  manager._eraser = eraser;
  // The order of the children becomes the tool number used by the tool box, so skins must be added
  // in the order of their icons.
  for (Object* skin : eraser.GetObject().FindChild("Look")->Children()) manager.ReplaceableObjects.push_back(*skin);
  auto& counter = level.Add<ChangeCounter>();
  // Covers the smudges as well as the doodles, so both count towards a finished surface.
  counter._surfaces = manager._paintables;
  eraser._changeCounter = counter;

  AddCloseView(manager, close);
  // Starts at the near edge, z = -1.22, a little above the wood, and ends at the far edge, z =
  // 1.22.
  manager._cleanParticle = AddCleanSweep(level, {0, kDeskHeight + .1f, -kDeskTop.y}, kUp, 1.1f);
  manager._endPositionForParticle = kDeskTop.y;
  return manager;
}

// The board --------------------------------------------------------------------------------------------------------

const Shots kBoardShots{
    .wide = {.target = {0, kBoardMiddle - .5f, 0}, .yaw = -16, .pitch = 12, .range = 12.5f},
    .close = {.target = {0, kBoardMiddle + .25f, 0}, .yaw = 0, .pitch = 3, .range = 8.4f},
};

// Measured from the middle of the board, within 1.2 across and 1.25 up. The lines are broader than
// the desk's finest ones, as suits chalk.
std::shared_ptr<const Strokes> BoardDoodles() {
  auto strokes = std::make_shared<Strokes>(kBoardFace);
  {
    strokes->Add(Sun({.62f, .62f}, .26f), .035f);
    strokes->Add(Heart({-.6f, -.55f}, .3f), .035f);
    strokes->Add(Star({.55f, -.5f}, .32f, 5), .035f);
  }
  {
    strokes->Add(House({-.55f, .35f}, .45f), .03f);
    strokes->Add(Loops({-1.05f, .95f}, {.2f, .95f}, .1f, 9), .028f);
    strokes->Add(Zigzag({-1.05f, -.95f}, {1.05f, -.95f}, .1f, 16), .028f);
    strokes->Add(Smiley({.05f, -.25f}, .3f), .03f);
    strokes->Add(Spiral({.55f, .05f}, .25f, 2.5f), .026f);
    strokes->Add(Hatching({-.1f, .45f}, {.25f, .85f}, 6), .024f);
  }
  return strokes;
}

// The floor ends just behind the wall's face, and the props stand in front of it, towards -z. All
// three models are baked together before any of them is moved into the level.
void AddClassroomWall(Object& level) {
  Model floor = Floor({{-7, -7}, {7, 1}}, 1.6f);
  Model wall = Wall({{-7, 0}, {7, 9}}, .25f, 1.6f);  // up past a tall screen's top
  Model props;
  props.Add(PottedPlant(paint::kTangerine), At(-1.9f, 0, -.9f) * Size(1.3f));
  // A clock above the board.
  props.Add(Puck(.34f, .04f, .02f, 32), paint::kCandyfloss, At(1.85f, 4.35f, .16f) * TurnX(90));
  // The dial is smaller than the pink rim but its front is at z = .098 against the rim's .12, so
  // it shows in front; the hands at .09 lie before both.
  props.Add(Puck(.29f, .042f, .01f, 32), paint::kMilk, At(1.85f, 4.35f, .14f) * TurnX(90));
  props.Add(RoundBox({.015f, .14f, .01f}, .008f), paint::kInk, At(1.85f, 4.43f, .09f));
  props.Add(RoundBox({.11f, .015f, .01f}, .008f), paint::kInk, At(1.93f, 4.35f, .09f));
  props.Add(Book({0xFFCE1F, .6f}, {.45f, .07f, .32f}), At(1.9f, .07f, -1) * TurnY(-12));
  BakeOcclusion({&props, &floor, &wall}, {{-5, -.2f, -4}, {5, 6, 1}});
  AddModel(level, "Props", std::move(props));
  AddBackdrop(level, "Floor", std::move(floor), PlankPattern());
  AddBackdrop(level, "Wall", std::move(wall), StripePattern(Rgb(0xFFE3A8), Rgb(0xFFD98E)));
}

// Follows the same order as `BuildDesk`, with three differences: there is a single eraser and
// `ReplaceableObjects` stays empty, the eraser moves in x and y, and it needs a target pose
// because it has to turn from lying flat to facing the board.
EraseDeskLevelManager& BuildBoard(Object& level, const MeshPtr& boardEraser) {
  auto& manager = level.Add<EraseDeskLevelManager>();
  // The board in its frame, from the clock's foot down to the chalk on its ledge.
  const CloseShot close =
      FrameClose(kBoardShots.close, {0, kBoardMiddle, .12f}, {kBoardFace.x + .25f, kBoardFace.y + .3f}, false);
  AddClassroomWall(level);
  Object& board = level.AddChild("Board", {0, kBoardMiddle, .12f});
  Model body = Blackboard({0x2F7A5E, .25f}, paint::kWood);
  body.Add(Chalk(paint::kMilk), At(-.7f, -kBoardFace.y - .13f, -.2f) * TurnY(8));
  body.Add(Chalk({0xFFCE1F, .5f}), At(-.35f, -kBoardFace.y - .13f, -.22f) * TurnY(-12));
  BakeOcclusion({&body}, {{-2, -2, -1}, {2, 2, 1}}, .4f);
  MeshRenderer& face = AddModel(board, "Body", std::move(body));

  Object& surface = board.AddChild("Scribbles");
  surface.SetLocalEulerAngles({0, 180, 0});  // the mask faces the viewer, unmirrored
  manager._paintables = AddFittedCoats(
      surface, kBoardFace, .08f,
      {{"Haze",
        {.kind = CoatLook::Kind::Dust, .dark = Rgb(0xC9E0D6), .light = Rgb(0xF4FFF8), .opacity = .5f},
        Haze(kBoardFace, 5, .6f)},
       {"Chalk",
        {.kind = CoatLook::Kind::Dust, .dark = Rgb(0xFFFFFF), .light = Rgb(0xFFF6C2), .opacity = 1, .grain = .45f},
        Lines(BoardDoodles())}},
      kCoatedAtStart);
  face._coats = manager._paintables;

  // Starts at the chalk tray, below the writing face, lying on its felt.
  Object& root = level.AddChild("Eraser", {.75f, kBoardMiddle - kBoardFace.y - .14f, -.05f});
  auto& eraser = root.Add<EraseDeskEraserBehaviour>();
  eraser.EraserType = EraserType::BoardEraser;
  eraser.PositionSet = PositionSet::AxisY;
  eraser._smooth = 30;
  eraser._stepSize = close.worldPerScreenUnit * 2.1f;
  eraser.MinX = -kBoardFace.x + .25f, eraser.MaxX = kBoardFace.x - .25f;
  // These are heights in the level, so the board's middle is included: 2.5 - 1.25 + .12 = 1.37 up
  // to 2.5 + 1.25 - .12 = 3.63. The desk needs no such offset, as it is centred on z = 0.
  eraser.MinYZ = kBoardMiddle - kBoardFace.y + .12f, eraser.MaxYZ = kBoardMiddle + kBoardFace.y - .12f;
  eraser._targetBoardEraserLocation = level.AddChild("EraserPlace", {.3f, kBoardMiddle - .5f, .1f});
  // Turns the eraser's top towards the viewer and its felt towards the board, whose face is at z =
  // .12, just behind this place at .1.
  eraser._targetBoardEraserLocation->SetLocalEulerAngles({-90, 0, 0});
  Object& model = root.AddChild("Look");
  // The scale sits on an inner child, which leaves the object given to `ToolFeel` at its own
  // scale.
  AddModel(model.AddChild("Grown").SetLocalScale(1.35f), "Body", boardEraser)._castsShadow = true;
  eraser._painter = root.AddInactiveChild("Rub");
  auto& painter = eraser._painter->Add<Painter>();
  painter._targets = manager._paintables;
  painter._radius = .26f;
  painter._reach = {.16f, 0, 0};
  auto& dust = AddDust(root.AddChild("ChalkDust", {0, .02f, 0}), .35f, Rgb(0xF4FFF8));
  dust._isEmissionOn = true;
  dust._rate = 0;
  // Dust comes from distance moved, with no rate over time, so an eraser held still sheds none.
  dust._ratePerUnitMoved = 14;
  dust._acceleration = {0, -1.2f, 0};
  // The board's dust is switched as a whole object and is off until the eraser rubs.
  dust.GetObject().SetActive(false);
  eraser._particles = {dust};
  auto& feel = root.Add<ToolFeel>();
  feel._model = model, feel._along = kUp;
  feel._isPressed = [&eraser] { return eraser.IsPressed(); };
  manager._eraser = eraser;

  auto& counter = level.Add<ChangeCounter>();
  counter._surfaces = manager._paintables;
  eraser._changeCounter = counter;
  AddCloseView(manager, close);
  // Starts at the board's lower edge, y = 1.25, in front of the face, and rises to the upper edge
  // at y = 3.75.
  manager._cleanParticle = AddCleanSweep(level, {0, kBoardMiddle - kBoardFace.y, -.15f}, -kForward, 1.1f);
  manager._endPositionForParticle = kBoardMiddle + kBoardFace.y;
  return manager;
}

ui::SpritePtr DeskErasingIcon(MeshPtr mesh) { return ToolIcon(std::move(mesh), TurnX(-35) * TurnY(20)); }

}  // namespace

// Makes its own mesh, so it works before any game has been built; `BuildDeskErasingGame` reuses
// the meshes it already has.
ui::SpritePtr DeskErasingToolIcon(int tool) { return DeskErasingIcon(MakeMesh(DeskEraser(tool))); }

// Sets up what both levels share, then registers the levels. Nothing of a level is built here: the
// templates run later, so they capture the meshes and the camera by value.
MiniGameManager& BuildDeskErasingGame(Object& root) {
  std::array<MeshPtr, 3> skins;
  for (int skin = 0; skin < 3; ++skin) skins[static_cast<size_t>(skin)] = MakeMesh(DeskEraser(skin));
  const MeshPtr boardEraser = MakeMesh(BoardEraser());
  // Captures by reference, which is enough because it is called only within this function.
  const auto icon = [&](int skin) { return DeskErasingIcon(skins[static_cast<size_t>(skin)]); };

  auto& game = root.Add<EraseDeskMinigameManager>();
  game._customSun = AddSun(root, {0, kDeskHeight, 0}, 4.5f, {-.45f, .95f, -.5f});
  game.ToolSetHandler = AddToolBox(game, kToolPrice, {icon(0), icon(1), icon(2)});
  game._inputManager = AddTouchSurface(game).Add<EraseDeskInputManager>();
  game._camera = AddCamera(root, kDeskShots.wide);
  game._toolRestClearance = 150;  // from the eraser's middle to a little above its top, close up
  // Each level opens on its own wide shot.
  const auto opening = [camera = game._camera](const Viewpoint& wide) {
    camera->GetObject().SetPosition(wide.Eye()).SetLocalRotation(wide.Rotation());
  };
  // The order matters: the desk must come first, since `HasSkins` offers the eraser skins on the
  // first entry only.
  game._levelPrefabs = {
      [skins, opening](Object& level) -> EraseDeskLevelManager& {
        // The camera takes the level's wide shot here, so each flight starts from its own opening
        // and not from where the last level left it.
        opening(kDeskShots.wide);
        return BuildDesk(level, skins);
      },
      [boardEraser, opening](Object& level) -> EraseDeskLevelManager& {
        opening(kBoardShots.wide);
        return BuildBoard(level, boardEraser);
      },
  };
  return game;
}

}  // namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts
