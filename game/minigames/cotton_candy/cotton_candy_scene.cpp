#include "game/minigames/cotton_candy/cotton_candy_scene.h"

#include "art/effects/particle_sprites.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/ui/dialog.h"
#include "engine/core/screen.h"
#include "engine/motion/animator.h"
#include "engine/render/lighting.h"
#include "game/minigames/cotton_candy/cotton_candy_models.h"

namespace CottonCandyScene {

using namespace engine;
using namespace art;
using namespace CottonCandyModels;

namespace {

constexpr Viewpoint kCloudView{.target = {0, 1.55f, 0}, .pitch = 6, .range = 7.2f};
constexpr Viewpoint kMachineView{.target = {0, 1.45f, 0}, .pitch = 9, .range = 9.8f};
constexpr float kSliderMax = 1000;
constexpr Vec2 kTrackSize{720, 64};

const Color kFloss = Rgb(0xFFB3DA, .9f);
const Color kFlossDeep = Rgb(0xFF8CC8, .7f);
const Color kFlossLight = Rgb(0xFFFAFD, .85f);
/// The shade of the floss away from the sun, as the look's creases are violet.
const Color kFlossShade{.7f, .5f, .8f, 1};
/// A grown cloud reaches about this far past its emitter's sphere.
constexpr float kLitBallShare = 1.4f;
/// The haze's tufts, a little apart in depth of colour, and thin enough to show the shading of the core through.
const std::vector<Color> kHazeColors{Rgb(0xFFB8DC, .7f), Rgb(0xFFA3D2, .7f), Rgb(0xFFD0E8, .7f)};

/// The stall behind: candy-striped canvas over a plank floor, in warm light.
void AddStall(Object& root, const Viewpoint& view) {
  AddCamera(root, view);
  Lighting& lighting = Lighting::Current();
  lighting.sun = AddSun(root, view.target, 3.5f, {-.45f, .8f, -.6f});
  lighting.skybox = WarmSky();
  AddBackdrop(root, "Floor", Floor({{-9, -6}, {9, 6}}, 1.6f), PlankPattern(Rgb(0xF7CE9C)));
  AddBackdrop(root, "Canvas", Wall({{-9, 0}, {9, 12}}, 2.6f, 1.1f), StripePattern(Rgb(0xEFFFFB), Rgb(0x8CE6DE)));
}

/// How much of a cloud's soft mass is born for each tuft of floss.
constexpr float kHazeShare = .8f;

/// Keeps a cloud's soft mass growing with its floss, whatever sets the floss's rate and speed.
class Haze : public Component {
 public:
  // Set by the scene.
  Ref<Particles> _floss;
  Ref<Particles> _haze;

 private:
  void OnFrame() override {
    _haze->_rate = _floss->_rate * kHazeShare;
    _haze->_simulationSpeed = _floss->_simulationSpeed;
  }
};

/// Shared by the floss and its haze: born inside the sphere, they drift out, wander and curl back round the cloud.
Particles& AddSugar(Object& emitter, float radius, Range size, Range lifetime) {
  auto& sugar = emitter.Add<Particles>();
  sugar._shape = {.kind = EmitterShape::Kind::Sphere, .radius = radius};
  sugar._texture = TextureOf(ParticleSprite::Floss);
  sugar._lifetime = lifetime;
  sugar._speed = {.08f, .22f};
  sugar._drag = .6f;
  sugar._wander = .35f;
  sugar._attraction = .2f;
  sugar._size = size;
  sugar._angle = {0, 360};
  sugar._spin = {-30, 30};
  sugar._sizeOverLife = {{0, .3f}, {.2f, 1, Ease::OutQuad}, {1, .7f}};
  sugar._colorOverLife = {{0, Color{1, 1, 1, 0}}, {.15f, kWhite}, {.8f, kWhite}, {1, Color{1, 1, 1, 0}}};
  sugar._followsEmitter = true;
  sugar._colors = {kFloss};
  sugar._rate = 0;
  // Lit as one soft ball: pale towards the sun, a violet shade on its underside and far side.
  sugar._litBallRadius = radius * kLitBallShare;
  sugar._shade = kFlossShade;
  return sugar;
}

/// Sugar floss: curled fibres that each draw a fine thread behind them, over a haze of large soft tufts without
/// threads, round a dense core. `tuft` is the width of the largest threaded tuft. Inactive, for settings.
Particles& AddFloss(Object& parent, Vec3 position, float radius, float tuft) {
  Object& emitter = parent.AddInactiveChild("Floss", position).SetLocalRotation(LookRotation(kUp));
  Particles& floss = AddSugar(emitter, radius, {tuft * .6f, tuft}, {4, 5.5f});
  // A curl of fibre at the head of each thread, where a tuft would show as a dot.
  floss._texture = TextureOf(ParticleSprite::Curl);
  floss._maxCount = 700;
  floss._trail = {.color = kFlossDeep, .otherColor = kFlossLight};
  Particles& haze = AddSugar(emitter.AddChild("Haze"), radius, {tuft * 3.5f, tuft * 7}, {3.5f, 5});
  haze._maxCount = 1300;
  haze._colors = kHazeColors;
  auto& follower = emitter.Add<Haze>();
  follower._floss = floss;
  follower._haze = haze;
  // Under the emitter, the core grows with the shape's scale.
  AddModel(emitter, "Core", FlossCore(static_cast<int>(position.x * 10) + 3), {.shading = Shading::Fabric})
      .GetObject()
      .SetLocalScale(radius * 1.5f);
  return floss;
}

void AddCone(Object& parent, Vec3 foot) { AddModel(parent, "Cone", PaperCone()).GetObject().SetLocalPosition(foot); }

Object& AddSlider(CottonCandyMachine& machine, Object& root) {
  Object& canvas = AddScreen(root, "Controls", 250).SetActive(true);
  ui::AddText(canvas, "Title", "Spin the sugar!", Headline(92), {.anchor = ui::kTop, .position = {0, -170}});
  // Fingers are taken well above and below the thin track.
  Object& area =
      ui::AddRect(canvas, "SugarSlider",
                  {.anchor = ui::kBottom, .position = {0, kBannerHeight + 200}, .size = kTrackSize + Vec2(80, 110)});
  area.Add<ui::TouchArea>();
  auto& slider = area.Add<ui::Slider>();
  slider._min = 5;
  slider._max = kSliderMax;
  Object& track = AddTray(area, "Track", {.anchor = ui::kCenter, .size = kTrackSize});
  slider._track = track.Get<ui::Rect>();
  // Cut from the left, so that its face keeps its shape; the knob covers the cut.
  const Vec2 fillSize = kTrackSize - Vec2(16);
  auto& fill =
      ui::AddImage(track, "Fill", CandySprite(candy::kRed, fillSize), {.anchor = ui::kCenter, .size = fillSize});
  fill._fill = ui::Image::Fill::LeftToRight;
  fill._fillAmount = 0;
  slider.Changed.Add(
      &fill, [&fill, &slider](float value) { fill._fillAmount = InverseLerp(slider._min, slider._max, value); });
  slider._handle = AddCandy(track, "Knob", candy::kCream, {.size = Vec2(120)}).Get<ui::Rect>();
  slider.SetValue(slider._min, false);
  machine.Slider = slider;
  return canvas;
}

}  // namespace

CottonCandy& BuildCottonCandyCloud(Object& sceneRoot) {
  Object& root = sceneRoot.AddChild("CottonCandy");
  AddStall(root, kCloudView);
  Object& stand = AddModel(root, "Stand", ConeStand()).GetObject().SetLocalPosition({0, 0, .3f});
  AddCone(stand, kStandSocket);
  Object& jar = root.AddChild("Jar", {.78f, 0, .05f}).SetLocalScale(.75f);  // inside the frame at every shape
  AddModel(jar, "Sugar", SugarAndLid());
  AddModel(jar, "Glass", JarGlass(), {.blending = Blending::Transparent, .color = Color{1, 1, 1, .35f}});
  Particles& floss = AddFloss(stand, kStandSocket + Vec3(0, kConeLength + .45f, 0), .65f, .11f);
  auto& candy = floss.GetObject().Add<CottonCandy>();
  candy._colors = {.StartColor = kFloss, .TrailColors = {.Min = kFlossDeep, .Max = kFlossLight}};
  // Threads a few pixels wide that lengthen as the cloud grows.
  candy._values = {.InitialZValue = .45f, .TrailLifeTime = .12f, .TrailWidth = .14f};
  candy._multiplierCoefficients = {.PositionZ = 1.6f, .TrailLifeTime = 2.5f, .TrailWidth = 16, .SimulationSpeed = 1.2f};
  candy.MaxCapacity = 160;
  candy.SpeedMultiplier = 1.6f;
  floss.GetObject().SetActive(true);
  return candy;
}

CottonCandyMachine& BuildCottonCandyMachine(Object& sceneRoot) {
  Object& root = sceneRoot.AddChild("CottonCandyMachine");
  AddStall(root, SteppedBack(kMachineView, Screen::Height(), 6, 0, 1.8f));  // the slider clears the cart when squat
  Object& cart = AddModel(root, "Machine", Machine()).GetObject().SetLocalPosition({0, 0, .4f});
  Object& spinner = AddModel(cart, "Spinner", SpinnerHead()).GetObject().SetLocalPosition(kSpinnerSocket);
  spinner.Add<Animator>().AddStartState("Spin", Clip(.6f).Loop().Rotation(spinner, {{0, Vec3(0)}, {.6f, {0, 360, 0}}}));
  AddModel(cart, "BowlFloss", BowlFloss(), {.shading = Shading::Fabric});
  auto& machine = root.Add<CottonCandyMachine>();
  Particles* clouds[2];
  for (int side = 0; side < 2; ++side) {
    AddCone(cart, kHolders[side]);
    // Small tufts, since the machine's threads are nearly half as wide as them.
    clouds[side] = &AddFloss(cart, kHolders[side] + Vec3(0, kConeLength + .25f, 0), .26f, .045f);
    clouds[side]->GetObject().SetActive(true);
  }
  machine.FirstCotton = *clouds[0];
  machine.SecondCotton = *clouds[1];
  AddSlider(machine, root);
  return machine;
}

}  // namespace CottonCandyScene
