#include "art/effects/effects.h"
#include "art/props/props.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "engine/physics/collider.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/shared/dpad_stick.h"
#include "game/minigames/shirt_soak/shirt_soak_game.h"
#include "game/minigames/shirt_soak/shirt_soak_models.h"

namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

/// The shirt is drawn larger than its model, so that it leads the picture beside the bucket.
constexpr float kShirtScale = 1.3f;
constexpr float kHem = kHemDrop * kShirtScale;
/// Low enough that the hem leaves the water just as the shirt rises past the finish line.
constexpr float kFloorY = -3 - (kHem - kHemDrop);
constexpr float kWaterY = kFloorY + kBucketHeight - .1f;
constexpr float kWaterRadius = kBucketRadius - .1f;
constexpr Vec3 kShirtStart{0, 0, 0};
/// The chest's height at the top and at the bottom of the dpad: from clear of the rim down to the shirt under water.
constexpr float kHighest = .85f;
constexpr float kLowest = -2.05f;
constexpr Viewpoint kView{.target = {0, -.45f, 0}, .yaw = 8, .pitch = 20, .range = 10.2f};

struct StainLook {
  Vec2 place;
  float size;
  Color color;
};

constexpr StainLook kStains[] = {
    {{-.22f, -.47f}, .21f, Rgb(0xD0281E)},  // ketchup, low on the front
    {{.25f, -.13f}, .19f, Rgb(0x5E9A12)},   // grass
    {{-.2f, .24f}, .16f, Rgb(0x6E3A16)},    // coffee, high on the chest
};

/// Switches its object off again when its burst is over, so that it can play again.
class OneShot : public Component {
 public:
  float _seconds = 1;

 private:
  void OnEnable() override {
    After(_seconds, [this] { GetObject().SetActive(false); });
  }
};

/// What the player sees of the soak: stains that fade as it goes on, bubbles while it runs, and the stains' cloth
/// wobbling with the shirt's.
class SoakLook : public Component {
 public:
  Ref<TimerBehaviour> _timer;
  Ref<Particles> _bubbles;
  Ref<NoiseDeformer> _cloth;
  std::vector<Ref<MeshRenderer>> _stains;

 private:
  void OnAfterFrame() override {
    _bubbles->_isEmissionOn = _timer->_run;
    const float left = 1 - SmoothStep(0, 1, _timer->SoakedShare());
    for (const auto& stain : _stains) {
      stain->_material.color.a = left;
      stain->GetObject().Get<NoiseDeformer>()->_magnitudeScalar = _cloth->_magnitudeScalar;
    }
  }
};

NoiseDeformer& AddWobble(Object& object) {
  auto& wobble = object.Add<NoiseDeformer>();
  wobble._frequencyScalar = 1.6f;
  wobble._offsetSpeedScalar = 1.4f;
  return wobble;
}

void AddSet(Object& root) {
  Model bucket = Bucket({0x1F9BFF, .85f}, paint::kSunny);
  Model props;
  // In front of the bucket, seen on taller screens, and beside it on wider ones.
  props.Add(SoapBottle({0xFF5C9E, .95f}), At(1.9f, kFloorY, -.9f) * TurnY(-25) * Size(1.4f));
  props.Add(Sponge(), At(-1.05f, kFloorY, -1.75f) * TurnY(20) * Size(.9f));
  props.Add(RubberDuck(), At(1.05f, kWaterY - .08f, -.8f) * TurnY(-150) * Size(.7f));
  for (int i = 0; i < 5; ++i) {
    const Vec2 around = Polar(static_cast<float>(i) * 1.3f + .4f, kWaterRadius - .25f);
    props.Add(FoamHeap({.35f, .1f, .3f}, i + 1), At(around.x, kWaterY, around.y));
  }
  Model floor = Floor({{-8, -7}, {8, 5}}, 1.6f, kFloorY);
  Model wall = Wall({{-8, kFloorY}, {8, 9}}, 4.5f, 1.5f);
  BakeOcclusion({&bucket, &props, &floor}, {{-4, kFloorY - .2f, -3}, {4, 0, 4}});

  AddModel(root, "Bucket", std::move(bucket)).GetObject().SetLocalPosition({0, kFloorY, 0});
  AddModel(root, "Props", std::move(props));
  AddModel(root, "Water", WaterSurface(kWaterRadius), {.blending = Blending::Transparent, .color = {1, 1, 1, .78f}})
      .GetObject()
      .SetLocalPosition({0, kWaterY, 0});
  AddBackdrop(root, "Floor", std::move(floor), TilePattern(Rgb(0xE9F8FF), Rgb(0xAEDFF7), Rgb(0xC6ECFA)));
  AddBackdrop(root, "Wall", std::move(wall), TilePattern(Rgb(0xFFF1F6), Rgb(0xFFC4DC), Rgb(0xFFD3E5)))._receivesShadow =
      false;
}

/// The bucket's water, its surface and its stain points, as the shirt's trigger meets them.
struct Water {
  NoisePoint& body;
  SplashPoint& surface;
};

Water AddWater(Object& root, Object& shirt, const std::vector<Ref<Particles>>& drips) {
  const float depth = kWaterY - kFloorY;
  Object& body = root.AddChild("WaterBody", {0, kFloorY + depth / 2, 0});
  body.Add<BoxCollider>(Vec3(kWaterRadius * 2, depth, kWaterRadius * 2));
  auto& noise = body.Add<NoisePoint>();
  noise._deformer = shirt.GetInChildren<NoiseDeformer>();

  Object& top = root.AddChild("WaterSurface", {0, kWaterY, 0});
  top.Add<BoxCollider>(Vec3(kWaterRadius * 2, .1f, kWaterRadius * 2));
  auto& splash = top.Add<SplashPoint>();
  splash._splash = top.AddInactiveChild("Splash", {0, .05f, -.35f});
  Particles& drops = AddSplash(*splash._splash, 1.5f);
  drops._isEmissionOn = true;
  drops._rate = 0;
  drops._bursts = {{0, 55}};
  drops._loops = false;
  drops._duration = .3f;
  splash._splash->Add<OneShot>()._seconds = 1.2f;

  // Each stain begins to drip once it is under the surface: its point's top lies as far below the surface as the
  // stain stands above the bottom of the shirt's trigger.
  for (size_t i = 0; i < std::size(kStains); ++i) {
    const float top = kWaterY - (kStains[i].place.y + kHemDrop) * kShirtScale;
    Object& point = root.AddChild("StainPoint", {0, (top + kFloorY) / 2, 0});
    point.Add<BoxCollider>(Vec3(kWaterRadius * 2, top - kFloorY, kWaterRadius * 2));
    point.Add<DirtPoint>().ParticleSystem = drips[i];
  }
  return {noise, splash};
}

Particles& AddDrip(Object& shirt, const StainLook& stain) {
  Particles& drip = AddDust(shirt.AddChild("Drip", Vec3(stain.place, -.15f)), .3f, stain.color.WithAlpha(.5f));
  drip._isEmissionOn = true;
  drip._rate = 0;
  drip._acceleration = {0, -.25f, 0};
  drip._lifetime = {.8f, 1.4f};
  drip._size = {.1f, .26f};
  return drip;
}

}  // namespace

MiniGameManager& BuildShirtSoakGame(Object& root) {
  auto& game = root.Add<TirvoSpotlumeMinigameManager>();
  game._customSun = AddSun(root, {0, -1, 0}, 5);
  game._camera = AddCamera(root.AddChild("CameraPivot", kView.target), kView);
  AddSet(root);

  Object& shirt = root.AddChild("Shirt", kShirtStart);
  Object& twirl = shirt.AddChild("Twirl");
  // It sways a little on its cord, pivoting at the hook.
  Object& swing = twirl.AddChild("Pivot", {0, 1.1f, 0}).AddChild("Swing", {0, -1.1f, 0});
  swing.SetLocalScale(kShirtScale);
  Object& pivot = *swing.Parent();
  pivot.Add<Animator>().AddStartState(
      "Sway",
      Clip(3.2f).Loop().Rotation(
          pivot, {{0, {0, 0, -2.5f}}, {1.6f, {0, 0, 2.5f}, Ease::InOutSine}, {3.2f, {0, 0, -2.5f}, Ease::InOutSine}}));
  AddModel(swing, "Hanger", Hanger({0xFFCE1F, .9f, 0, .14f}))._castsShadow = true;
  MeshRenderer& cloth = AddModel(swing, "Cloth", Shirt({0xFFFFFF, .15f, 0, .1f}, paint::kAzure, paint::kCandyfloss),
                                 {.shading = Shading::Fabric});
  AddWobble(cloth.GetObject());

  Object& trigger = shirt.AddChild("Trigger", {0, -(kHemDrop + .1f) / 2 * kShirtScale, 0});
  trigger.Add<BoxCollider>(Vec3(1.1f, kHemDrop - .1f, .3f) * kShirtScale)._isTrigger = true;
  auto& timer = trigger.Add<TimerBehaviour>();
  trigger.Add<TirvoBehaviour>();

  auto& look = shirt.Add<SoakLook>();
  look._timer = timer;
  look._cloth = cloth.GetObject().Get<NoiseDeformer>();
  std::vector<Ref<Particles>> drips;
  for (size_t i = 0; i < std::size(kStains); ++i) {
    const StainLook& stain = kStains[i];
    MeshRenderer& mark =
        AddModel(swing, "Stain", Stain(stain.place, stain.size, {stain.color, .2f}, static_cast<int>(i)),
                 {.shading = Shading::Fabric, .blending = Blending::Transparent});
    AddWobble(mark.GetObject());
    look._stains.push_back(mark);
    drips.push_back(AddDrip(swing, stain));
  }
  AddWater(root, shirt, drips);
  look._bubbles = AddBubbles(root.AddChild("Bubbles", {0, kWaterY, 0}), .9f);

  auto& mover = root.AddChild("ShirtMover").Add<TirvoTshirtController>();
  mover._tshirt = shirt;
  mover.TimerBehaviour = timer;
  mover._inputManager = AddTouchSurface(game).Add<TirvoSpotlumeInputManager>();
  AddDpadStick(game, *mover._inputManager);
  mover.MaxY = kHighest;
  mover.MinY = kLowest;

  // Soaked: the shirt sparkles, and lifts itself out if the player waits too long.
  Object& soaked = swing.AddInactiveChild("Soaked", {0, 0, -.3f});
  Particles& sparkles = AddBurst(soaked, "Sparkles", ParticleSprite::Sparkle, 16);
  sparkles._shape = {.kind = EmitterShape::Kind::Circle, .radius = .6f};
  sparkles._colors = {kWhite, Rgb(0xFFE352)};
  timer._onTimerEnd.Add(&timer, [&soaked] { soaked.SetActive(true); });
  timer._onTimerLateEnd.Add(&timer, [&mover] { mover.MoveFinishPosition(); });

  game._timerBehaviour = timer;
  game._cleanParticle = AddCleanShine(swing, {0, 0, -.5f}, 1.1f);
  game._finishAnimation = twirl.Add<Animator>().AddStartState(
      "Twirl", Clip(1).Rotation(twirl, {{0, Vec3(0)}, {1, {0, 360, 0}, Ease::OutBack}}));
  game._finishAnimation->SetEnabled(false);
  return game;
}

}  // namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts
