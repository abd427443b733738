/*
 * Builds the whole game under one root: a car for each theme, with its dirt, hose, vacuum and
 * finish effects, plus the inputs and the texel counter that the levels share. Each car starts
 * hidden, and its parts are handed to the manager in a `Levels` record. Three small components add
 * what the game code leaves out: foam replacing stains, the vacuum's shaking and foam removal, and
 * the clearing of dirt at the finish. They rely on the order of each spot's children, foam first.
 */
#include "art/effects/effects.h"
#include "art/noise.h"
#include "art/sets/patterns.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "engine/core/time.h"
#include "engine/paint/painter.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/car_seat/car_seat_game.h"
#include "game/minigames/car_seat/car_seat_models.h"
#include "game/minigames/shared/dpad_stick.h"
#include "game/minigames/shared/vacuum_particle_controller.h"

namespace MiniGame::Glimwasher_Minigame::Glimwasher_Scripts {

using namespace engine;
using namespace art;
using namespace GameMechBehaviours::MiniGames;

namespace {

constexpr Viewpoint kView{.target = {-.05f, .8f, .1f}, .yaw = 9, .pitch = 48, .range = 9.8f};
/// The dirt's texels: 60000 of them clean leaves about a tenth dirty.
constexpr IVec2 kDirtTexels{262, 254};
// A little wider than the cushion's half extents of 1.02 by .95, so the dirt covers its edges.
constexpr Vec2 kDirtHalf{1.05f, .98f};
// The farthest spots lie at |x| = .6 and |z| = .62, so the hose can be centred over each of them.
constexpr float kHoseReachX = .78f, kHoseReachZ = .74f;

struct Theme {
  SeatPaint seat;
  CabinPaint cabin;
  uint32_t carpet, sky;
  // At least five are needed, since `JobDone` first comes with the fifth and the vacuum waits for
  // it.
  std::vector<Vec2> spots;  ///< Foam spots on the cushion, in x and z.
  // Seeds the dirt's mottling and the stain's shape, and times ten the foam heaps, so each spot of
  // a theme gets a heap of its own.
  int seed;
};

// Bright cloth under brown dust, so that the clean seat shows at a glance; cloth is matt, as on the sofa.
const Theme kThemes[] = {
    {{{0x3E8EDB, .12f}, {0x2A5FB5, .15f}, {0xFFCE1F, .5f}},
     {{0x4A5570, .45f}, {0x3E8EDB, .12f}, {0xFFCE1F, .6f, 0, .12f}},
     0x8A93B8,
     0xBFE7FF,
     {{-.5f, .45f}, {.45f, .5f}, {0, 0}, {-.55f, -.4f}, {.5f, -.45f}, {0, .62f}, {0, -.62f}},
     3},
    {{{0xEF5B4F, .12f}, {0xB8323C, .15f}, {0xFFF1D6, .5f}},
     {{0x5A4A52, .45f}, {0xEF5B4F, .12f}, {0xFFF1D6, .6f, 0, .1f}},
     0xA89A94,
     0xFFE3C9,
     {{-.6f, 0}, {.6f, .05f}, {-.25f, .55f}, {.3f, -.55f}, {.25f, .5f}, {-.3f, -.5f}, {0, 0}},
     9},
};

/// Foams while the hose is held; a stain goes once foam covers it.
class HoseFoam : public Component {
 public:
  Ref<Particles> _foam;
  std::vector<Ref<Object>> _spots;  ///< Each with its foam first and its stain second.

 private:
  void OnFrame() override {
    // `HoseController` changes only the rate; emission is switched here to match it.
    _foam->_isEmissionOn = _foam->_rate > 0;
    for (const auto& spot : _spots) {
      // Child 0 is the foam that `HoseController::OnTriggerEnter` turns on. Nothing turns the
      // stain back on, so it stays hidden after the vacuum takes the foam away.
      if (spot->Child(0).IsActive()) spot->Child(1).SetActive(false);
    }
  }
};

/// Whirrs while held: the head shivers, dust is drawn in, and the foam it passes over shrinks away.
class VacuumHum : public Component {
 public:
  static constexpr float kReach = .32f;  ///< Of the foam it takes, about the painter's radius.

  Ref<VacuumInputManager> _input;
  Ref<Particles> _suction;
  std::vector<Ref<Object>> _foam;

 private:
  void OnStart() override {
    _input->OnSelected.Add(this, [this] { _isRunning = true; });
    _input->OnReleased.Add(this, [this] { _isRunning = false; });
  }
  void OnFrame() override {
    _suction->_isEmissionOn = _isRunning;
    const auto t = static_cast<float>(Time::Now());
    // About eleven shakes a second, up to 1.5 degrees; at rest the angle returns to 0, so the head
    // doesn't stop askew.
    const float shake = _isRunning ? 1.5f * std::sin(t * 67) : 0;
    GetObject().SetLocalEulerAngles({shake, 0, shake * .6f});
    const Vec3 head = GetObject().Position();
    for (const auto& foam : _foam) {
      // Measured in x and z alone, so the height of the head above the foam doesn't matter.
      if (!foam->IsActive() ||
          glm::distance(Vec2(foam->Position().x, foam->Position().z), Vec2(head.x, head.z)) > kReach)
        continue;
      // Scale falls by 4 a second, so a full-size heap is gone after a quarter of a second under
      // the head, and a stain of scale 1.24 after about .31 s.
      const float size = foam->LocalScale().x - Time::Delta() * 4;
      // Hidden at zero, before the scale could turn negative and mirror the mesh.
      if (size <= 0)
        foam->SetActive(false);
      else
        foam->SetLocalScale(size);
    }
  }
  bool _isRunning = false;
};

/// At the finish the dirt and foam go, with a shine.
class FinishShine : public Component {
 public:
  Ref<Object> _shine;
  std::vector<Ref<Object>> _gone;

 private:
  void OnFrame() override {
    // `_shine` is the level's `FinishParticle`, which `FinishGame` activates, so no direct call
    // between the two is needed.
    if (!_shine->IsActive()) return;
    for (const auto& object : _gone) object->SetActive(false);
    // The work is done once, and switching itself off ends the polling.
    SetEnabled(false);
  }
};

Paintable& AddDirt(Object& root, const Theme& theme) {
  Object& dirt = root.AddChild("Dirt", {0, kCushionTop, 0}).SetLocalEulerAngles({90, 0, 0});
  auto& coat = dirt.Add<Paintable>();
  coat._look = {.kind = CoatLook::Kind::Dust, .dark = Rgb(0x4E3A26), .light = Rgb(0x9C7E58), .grain = .9f};
  coat.MapPlanar(kDirtTexels, kDirtHalf * 2.f, .4f);
  // Never below the coated level, so the whole cushion starts dirty and every texel counts. The foam spots are the
  // darkest stains, so a player sees where to foam.
  coat.Fill([&theme](Vec3 p) {
    float stain = 0;
    for (const Vec2& spot : theme.spots) {
      const Vec2 d = Vec2(p.x, -p.y) - spot;
      // Takes the nearest spot's stain rather than a sum, so neighbouring spots don't build up
      // between them. The stain falls to about .67 at a distance of .1 and .2 at .2.
      stain = std::max(stain, std::exp(-glm::dot(d, d) * 40));
    }
    // At a spot's centre even the lowest base gives .56 + .45 = 1.01, which the clamp holds at 1,
    // so each spot is fully coated there.
    return std::min(1.f, std::max(.56f, .5f + .3f * Mottle(Vec2(p) * 1.6f, theme.seed)) + .45f * stain);
  });
  return coat;
}

// Also hands back the cushion's renderer through `seatRenderer`, which the caller needs for the
// level's record.
Camera& AddCar(Object& root, const Theme& theme, Paintable& dirt, MeshRenderer*& seatRenderer) {
  Model cushion = SeatCushion(theme.seat);
  Model frame = SeatFrame(theme.seat);
  Model floor = Floor({{-4, -5}, {4, 3}}, 1.2f, -.05f);
  Model rear = Wall({{-5, -1}, {5, 6}}, 2.4f, 1.5f);
  Model door = CarDoor(theme.cabin);
  Model console = CentreConsole(theme.cabin);
  Model mat = FloorMat(theme.cabin);
  // Has to come before the models are moved into the scene below, since it works on all six
  // together. The rear wall takes no part.
  BakeOcclusion({&cushion, &frame, &floor, &door, &console, &mat}, {{-3, -.2f, -3}, {3, 4, 3}});
  seatRenderer = &AddModel(root, "Cushion", std::move(cushion), {.shading = Shading::Fabric});
  // Only the cushion wears the coat; the frame and the cabin are clean from the start.
  seatRenderer->_coats = {dirt};
  AddModel(root, "Seat", std::move(frame), {.shading = Shading::Fabric});
  AddModel(root, "Door", std::move(door));
  AddModel(root, "Console", std::move(console));
  AddModel(root, "Mat", std::move(mat));
  AddBackdrop(root, "Carpet", std::move(floor),
              StripePattern(Rgb(theme.carpet), Lerp(Rgb(theme.carpet), Rgb(0), .08f)));
  // The rear window: daylight behind the seat.
  AddBackdrop(root, "RearWindow", std::move(rear),
              StripePattern(Rgb(theme.sky), Lerp(Rgb(theme.sky), Rgb(0xFFFFFF), .4f)))
      ._receivesShadow = false;
  return AddCamera(root, kView);
}

HoseController& AddHose(Object& root, const Theme& theme, HoseInputManager& input) {
  // The hose and the spots are children of one area at the cushion's centre, so the hose's reach
  // and the spots' positions use the same coordinates.
  Object& area = root.AddChild("HoseArea", {0, kCushionTop, 0});
  auto& hose = area.AddChild("Hose").Add<HoseController>();
  hose._hoseInputManager = input;
  hose.MaxX = kHoseReachX, hose.MaxZ = kHoseReachZ;
  auto& trigger = hose.GetObject().Add<SphereCollider>(.22f);
  trigger._isTrigger = true;
  hose._collider = trigger;
  Object& look = hose.GetObject().AddChild("Look", {0, .15f, 0});
  AddModel(look, "Wand", MakeMesh(FoamWand()))._receivesShadow = false;
  Object& nozzle = look.AddChild("Foam").SetLocalEulerAngles({90, 0, 0});
  auto& foam = AddSplash(nozzle, .25f);
  foam._colors = {Rgb(0xFFFFFF), Rgb(0xEAF6FF)};
  // No foam until `SetFoaming` raises the rate at a press.
  foam._rate = 0;
  hose._particleFoam = foam;
  auto& hum = look.Add<HoseFoam>();
  hum._foam = foam;
  auto& leave = hose.GetObject().Add<Animator>();
  // Moves the `Look` child and not the hose itself, whose position `HoseController::OnFrame` sets
  // each frame. The first key equals the child's resting place, so the wand leaves without a jump.
  leave.AddStartState("Leave", Clip(.7f).Position(look, {{0, Vec3(0, .15f, 0)}, {.7f, Vec3(3, 3, -1), Ease::InBack}}));
  // Off until `DisableHose` enables it; otherwise the wand would fly off at the start.
  leave.SetEnabled(false);
  const MeshPtr stain = MakeMesh(StainBlob(theme.seed));
  for (int i = 0; i < std::ssize(theme.spots); ++i) {
    const Vec2 at = theme.spots[i];
    // The layer belongs on the object that carries the collider, as that is where `OnTriggerEnter`
    // reads it.
    Object& spot = area.AddChild("Spot", {at.x, 0, at.y}).SetLayer(HoseController::kFoamSpotLayer);
    // With the hose's .22, a spot is reached once the centres are within .36 of each other.
    spot.Add<SphereCollider>(.14f)._isTrigger = true;
    // Must stay the first child added, ahead of the stain, because the foam is found by its index.
    AddModel(spot.AddInactiveChild("Foam"), "Heap", MakeMesh(FoamHeap(theme.seed * 10 + i)));
    // On the cushion's plump middle, which rises toward its centre line.
    Object& mark = spot.AddChild("Stain", {0, .06f * (1 - at.y * at.y) + .02f, 0});
    // The marks share one mesh; turns of 53 degrees and scales of 1, 1.12 and 1.24 keep them from
    // looking alike.
    mark.SetLocalEulerAngles({0, 53.f * static_cast<float>(i), 0}).SetLocalScale(1 + .12f * static_cast<float>(i % 3));
    AddModel(mark, "Look", stain)._castsShadow = false;
    hum._spots.push_back(spot);
  }
  return hose;
}

VacuumController& AddVacuum(Object& root, Paintable& dirt, VacuumInputManager& input) {
  // Hidden until `SwitchToVacuum` activates it.
  auto& vacuum = root.AddInactiveChild("Vacuum").Add<VacuumController>();
  vacuum._inputManager = input;
  vacuum._stepSize = .0045f;  // about as far as the finger goes, at the cushion
  // With the painter's radius of .3, these limits still let it reach past the dirt's edges at 1.05
  // and .98.
  vacuum._xMin = -.9f, vacuum._xMax = .9f;
  vacuum._yMin = -.85f, vacuum._yMax = .85f;
  vacuum._targetPosWithoutLerp = root.AddChild("VacuumTarget");
  Object& head = root.AddChild("VacuumHead", {.6f, kCushionTop + .02f, -.6f});
  head.SetParent(&vacuum.GetObject());
  vacuum.CharacterModel = head;
  // `VacuumHum` turns the object it sits on, so the body is kept apart from the head: the model
  // shakes while the painter and the air stay steady.
  Object& body = head.AddChild("Body");
  AddModel(body, "Look", MakeMesh(UpholsteryVacuum()))._receivesShadow = false;
  auto& hum = body.Add<VacuumHum>();
  hum._input = input;
  hum._suction = AddSuction(head.AddChild("Air").SetLocalEulerAngles({-90, 0, 0}), .4f);
  auto& trails = head.Add<VacuumParticleController>();
  trails.Particles = {hum._suction};
  trails.DirtyColors = {{.Min = Rgb(0x8A6240), .Max = Rgb(0xC09466)}};
  trails.CleanColors = {{.Min = Rgb(0xD8F1FF), .Max = kWhite}};
  // Inactive until the first press, so that the waiting head cleans nothing beneath it.
  vacuum._paintObject = head.AddInactiveChild("Painter");
  auto& painter = vacuum._paintObject->Add<Painter>();
  painter._targets = {dirt};
  painter._radius = .3f;
  return vacuum;
}

Levels BuildLevel(Object& root, const Theme& theme, HoseInputManager& hose, VacuumInputManager& vacuum,
                  Object& hoseInput, Object& vacuumInput) {
  Levels level;
  Object& prefab = root.AddInactiveChild("Car");
  level.LevelPrefab = prefab;
  Paintable& dirt = AddDirt(prefab, theme);
  MeshRenderer* seat = nullptr;
  // Fills in `seat`, which is dereferenced just below, so this call must come first.
  level.Camera = AddCar(prefab, theme, dirt, seat);
  level.PaintableTexture = dirt;
  level.PaintableMeshRenderer = *seat;
  level.CleanedMaterial = seat->_material;
  level._hoseController = AddHose(prefab, theme, hose);
  level._vacuumController = AddVacuum(prefab, dirt, vacuum);
  level._hoseInput = hoseInput;
  level._vacuumInput = vacuumInput;
  Object& finish = prefab.AddInactiveChild("Finish");
  AddCleanShine(finish, {0, kCushionTop + .3f, 0}, 1.3f);
  AddConfetti(finish.AddChild("Party", {0, 2.2f, 0}), 1.6f);
  level.FinishParticle = finish;
  auto& shine = prefab.Add<FinishShine>();
  shine._shine = finish;
  shine._gone.push_back(dirt.GetObject());
  // Found by search and dereferenced at once, so `AddVacuum` must already have run.
  auto& hum = *prefab.GetInChildren<VacuumHum>();
  for (Object* spot : prefab.FindChild("HoseArea")->Children()) {
    // The area also holds the hose, which is not on the spots' layer and is passed over here.
    if (spot->Layer() != HoseController::kFoamSpotLayer) continue;
    // Its foam, and its stain if it was never foamed, go under the vacuum and at the finish.
    for (int part = 0; part < 2; ++part) {
      shine._gone.push_back(&spot->Child(part));
      hum._foam.push_back(&spot->Child(part));
    }
  }
  return level;
}

}  // namespace

MiniGameManager& BuildCarSeatGame(Object& root) {
  auto& game = root.Add<GlimwashingMinigameManager>();
  game._customSun = AddSun(root, {0, .8f, 0}, 5, {-.45f, .95f, -.5f});
  game._customSkyBox = WarmSky();
  Object& hoseInput = AddTouchSurface(game);
  auto& hose = hoseInput.Add<HoseInputManager>();
  AddDpadStick(game, hose);
  Object& vacuumInput = AddTouchSurface(game);
  auto& vacuum = vacuumInput.Add<VacuumInputManager>();
  // Only the hose's input listens at first; `SwitchToVacuum` swaps the two.
  vacuumInput.SetActive(false);
  // One counter serves all levels; before each level the manager points it at that level's dirt.
  game.ColorCounter = root.Add<ColorCounter>();
  for (const Theme& theme : kThemes) {
    Levels level = BuildLevel(root, theme, hose, vacuum, hoseInput, vacuumInput);
    level._vacuumController->Color = game.ColorCounter;
    game._levels.push_back(level);
  }
  // Stands in until a level is activated and sets its own camera.
  game._camera = game._levels[0].Camera;
  return game;
}

}  // namespace MiniGame::Glimwasher_Minigame::Glimwasher_Scripts
