#include "game/meta/saga_map/saga_map_scene.h"

#include <fmt/core.h>

#include <future>

#include "art/effects/effects.h"
#include "art/sets/stage.h"
#include "engine/core/jobs.h"
#include "engine/ui/world_text.h"
#include "game/core/config/game_config.h"
#include "game/core/level_manager.h"
#include "game/core/level_selection/level_selection_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/meta/meta_game_events.h"
#include "game/meta/saga_map/saga_map_models.h"
#include "game/screens/bubbles/floating_3d_item_overlay_uis_handler.h"
#include "game/screens/scene_helpers.h"

namespace SagaMap {

using namespace engine;
using namespace art;
using GameMechBehaviours::MetaMiniGames::SagaMapEvents;

namespace {

/// Out of sight of the levels and of the chest room.
constexpr Vec3 kMapPosition{-300, 0, 0};
/// Drawn over whatever camera of the level stays on beneath the paused game.
constexpr int kCameraOrder = 50;
/// The camera looks a little beyond the reached stage, so that the road ahead shows.
constexpr Viewpoint kView{.target = {0, 0, .5f}, .pitch = 56, .range = 20};
constexpr float kFollowShare = .45f;  // of a stage's sideways swing, that the camera follows

constexpr float kTravelSeconds = 1.3f;
constexpr float kHops = 3;
constexpr float kArriveTime = kTravelSeconds + .05f;
constexpr float kOfferTime = kArriveTime + .9f;

struct Meshes {
  MeshPtr pad = MakeMesh(StagePad());
  MeshPtr cap = MakeMesh(ReachedCap());
  MeshPtr pawn = MakeMesh(Pawn());
  MeshPtr flag = MakeMesh(Flag());
};

Vec3 Focus(const Road& road, int stage) {
  const Vec3 at = road.Stage(stage);
  return {at.x * kFollowShare, 0, at.z};
}

void AddWorld(Object& container, const Road& road, WorldModels world, const Meshes& meshes) {
  // What lies flat takes shadows and casts none: the ground, the road on it, the water.
  for (Model& band : world.ground) {
    AddModel(container, "Ground", std::move(band), {.shading = Shading::Matte})._castsShadow = false;
  }
  AddModel(container, "Water", std::move(world.water))._castsShadow = false;
  for (Props& props : world.greenery) {
    auto& copies = AddModel(container, "Greenery", std::move(props.model));
    copies._instances = std::move(props.copies);
    copies._castsShadow = props.castsShadow;
  }
  AddModel(container, "Buildings", std::move(world.buildings));
  Hover(AddModel(container, "Clouds", std::move(world.clouds)).GetObject(), .12f, {0, 0, 1}, 6);
  for (int stage = 0; stage < kStageCount; ++stage) {
    Object& pad = container.AddChild(fmt::format("Pad{}", stage + 1), road.Stage(stage));
    AddModel(pad, "Stone", meshes.pad);
    Object& label = pad.AddChild("Number", {0, .16f, -.7f}).SetLocalRotation(kView.Rotation());
    auto& number = label.Add<ui::WorldText>();
    number._text = fmt::format("{}", (stage + 1) * SagaMapManager::STAGE_COUNT_ON_SAGAMAP);
    number._style = Headline(.44f);
  }
}

Object& AddCameraRig(Object& container, SagaMapManager& map) {
  Object& rig = container.AddChild("Rig");
  auto& camera = rig.AddChild("Camera").Add<Camera>();
  camera.GetObject().SetLocalPosition(kView.Eye()).SetLocalRotation(kView.Rotation());
  camera._fieldOfView = kView.fieldOfView;
  camera._nearClip = kView.range * .3f;
  camera._farClip = kView.range * 3;
  camera._order = kCameraOrder;
  // The shadows follow the camera, so that they stay sharp wherever it looks.
  map._customSun = AddSun(rig, kView.target + Vec3(0, 0, 1), 9, {-.45f, .85f, -.5f});
  return rig;
}

/// Whether the camera shows a ball at any stage, or on the way between, in the widest and the tallest of frames.
bool IsEverSeen(const Road& road, Vec3 at, float radius) {
  const Quat toCamera = glm::conjugate(kView.Rotation());
  const float slope = std::tan(glm::radians(kView.fieldOfView / 2));
  // A 3:4 frame is the widest; a 9:20 one keeps the 9:16 width and is the tallest.
  const Vec2 halfExtent = Vec2(3.f / 4, 20.f / 9 * 9 / 16) * slope;
  for (int stage = -1; stage < kStageCount; ++stage) {
    for (float share = 0; share < 1; share += .25f) {
      const Vec3 focus = Lerp(Focus(road, stage), Focus(road, std::min(stage + 1, kStageCount - 1)), share);
      const Vec3 seen = toCamera * (at - focus - kView.Eye());
      const Vec2 outside = glm::abs(Vec2(seen)) - halfExtent * seen.z;
      if (outside.x < radius * std::hypot(1.f, halfExtent.x) && outside.y < radius * std::hypot(1.f, halfExtent.y))
        return true;
    }
  }
  return false;
}

/// The pawn walks the road from the stage before in little hops, then the stage lights up and the road ahead is
/// offered. The pads already passed wear their crowns from the start.
Clip ArrivalAt(int stage, const Road& road, Object& rig, Object& pawn, Object& cap, Object& flag, Object& shine) {
  const Vec3 from = Focus(road, stage - 1), to = Focus(road, stage);
  return Clip(kOfferTime)
      .Position(rig, {{0, from}, {kTravelSeconds, to, Ease::InOutSine}})
      .Track(pawn,
             [&road, &pawn, stage](float time) {
               const float share = Clamp01(time / kTravelSeconds);
               const float hop = std::abs(std::sin(share * kHops * kPi));
               pawn.SetLocalPosition(road.Between(stage - 1, share) + kUp * (.12f + .45f * hop));
             })
      .Scale3(pawn, {{0, Vec3(1)},
                     {kTravelSeconds, Vec3(1)},
                     {kArriveTime, {1.25f, .7f, 1.25f}},
                     {kArriveTime + .5f, Vec3(1), Ease::OutElastic}})
      .Scale(cap, PopIn(kArriveTime, .45f))
      .Scale3(flag, {{0, {1, 0, 1}}, {kArriveTime + .15f, {1, 0, 1}}, {kArriveTime + .6f, Vec3(1), Ease::OutBack}})
      .Active(shine, {{0, false}, {kArriveTime, true}});
}

/// Names its stage on the ribbon as the stage comes into view, before that frame is drawn.
class StageTitle : public Component {
 public:
  // Set by the scene.
  Ref<ui::Text> _title;
  std::string _text;

 private:
  void OnEnable() override { _title->_text = _text; }
};

void AddStage(SagaMapManager& map, Object& container, int stage) {
  Object& root = container.AddInactiveChild(fmt::format("Stage{}", stage + 1));
  auto& state = root.Add<SagaMapStates>();
  state._event = root.Add<Utilities::AnimEventTriggerDetector>();
  map._states.push_back(state);
}

void FurnishStage(SagaMapStates& state, Object& rig, const Road& road, const Meshes& meshes, ui::Text& title,
                  int stage) {
  Object& root = state.GetObject();
  for (int passed = 0; passed < stage; ++passed) {
    AddModel(root.AddChild("Passed", road.Stage(passed)), "Cap", meshes.cap);
  }
  const Vec3 pad = road.Stage(stage);
  Object& cap = root.AddChild("Cap", pad);
  AddModel(cap, "Model", meshes.cap);
  Object& flag = root.AddChild("Flag", pad + Vec3(.3f, .2f, .3f));
  AddModel(flag, "Model", meshes.flag);
  Object& pawn = root.AddChild("Pawn");
  AddModel(pawn, "Model", meshes.pawn).GetObject().SetLocalScale(1.3f);
  Object& shine = AddCleanShine(root, pad + Vec3(0, .5f, -.3f), .8f);
  AddConfetti(shine, .7f, true).SetActive(true);
  for (Particles* particles : shine.GetAllInChildren<Particles>()) particles->_isUnscaled = true;

  auto& name = root.Add<StageTitle>();
  name._title = title;
  name._text = fmt::format("Stage {}", stage + 1);

  Clip arrival = ArrivalAt(stage, road, rig, pawn, cap, flag, shine);
  arrival.Event(kOfferTime, [&detector = *state._event] { detector.OnAnimEventNonParam(); });
  AddUnscaledAnimator(root).AddStartState("Arrive", std::move(arrival));
}

/// Makes the world beside the game once it is wanted, and dresses the map with it when the map first opens.
class Workshop : public Component {
 public:
  // Set by the scene.
  Ref<SagaMapManager> _map;
  Ref<Object> _rig;
  Ref<ui::Text> _title;

  void Begin() {
    if (!_world.valid())
      _world =
          InTheBackground([] {
            return MakeWorldModels(TheRoad(), [](Vec3 at, float radius) { return IsEverSeen(TheRoad(), at, radius); });
          }).share();
  }

  void FurnishOnce() {
    if (std::exchange(_isDone, true)) return;
    Begin();
    const Meshes meshes;
    AddWorld(*_map->_container, TheRoad(), _world.get(), meshes);
    for (int stage = 0; stage < kStageCount; ++stage) {
      FurnishStage(*_map->_states[stage], *_rig, TheRoad(), meshes, *_title, stage);
    }
  }

  /// Its points are read by the stages' clips, and by the job, for as long as the map lives.
  static const Road& TheRoad() {
    static const Road road;
    return road;
  }

 private:
  void OnDestroy() override {
    if (_world.valid()) _world.wait();
  }

  std::shared_future<WorldModels> _world;
  bool _isDone = false;
};

ui::Text& AddInterface(SagaMapManager& map, Object& container) {
  Object& canvas = AddScreen(container, "Interface", UI::canvas_order::kMetaGame).SetActive(true);
  // The level beneath must not feel the taps and drags meant for the map.
  ui::AddColor(canvas, "Blocker", Rgb(0, 0))._takesTouches = true;
  Object& ribbon = *AddRibbon(canvas, "Title", {ui::kTop, {0, -210}}, "").GetObject().Parent();
  AddUnscaledAnimator(ribbon).AddStartState("Appear", Clip(.5f).Scale(ribbon, PopIn(.1f)));
  ui::Text& title = *ribbon.GetInChildren<ui::Text>();
  auto& button =
      AddButton(canvas, "TapToContinue", candy::kGreen,
                {.anchor = ui::kBottom, .position = {0, kBannerHeight + 180}, .size = {600, 170}}, "Tap to continue");
  Object& body = button.GetObject();
  AddUnscaledAnimator(body).AddStartState("Appear", Clip(.45f).Scale(body, PopIn()));
  Pulse(BodyOf(button), .04f, 1.2f);
  button.GetObject().SetActive(false);
  map._tapToContinue = button;
  return title;
}

/// The map calls on the level's camera and canvas to stand aside, and on a money bubble to stay out of its way.
void ListenToOwnOpening(SagaMapManager& map) {
  using Bubbles = UI::Overlays::Floating3DItemOverlayUIsHandler;
  const auto showLevel = [](bool isShown) {
    const auto* game = Managers::MiniGameSystemManager::CurrentMiniGameManager();
    if (Camera* camera = game ? game->MiniGameCamera() : nullptr) camera->GetObject().SetActive(isShown);
    if (ui::Canvas* canvas = game ? game->MiniGameCanvas() : nullptr) canvas->SetEnabled(isShown);
    Bubbles::SetActiveCurrentFloatingObject(isShown);
    com::zembrix::levelselection::LevelSelectionManager::SetActivateSelectionButton(isShown);
  };
  SagaMapEvents::SagaMapOpened.Add(&map, [showLevel](const auto&) { showLevel(false); });
  SagaMapEvents::SagaMapClosed.Add(&map, [showLevel] { showLevel(true); });
}

/// A fresh driver for each level reached, given that level's number. A restart does not count as reaching it again.
void PlaceDriverEachLevel(SagaMapManager& map, const std::function<void()>& prepare) {
  using Managers::LevelManager;
  LevelManager::FrontMicroGameFinished.Add(&map, [&map, prepare, placedFor = -1]() mutable {
    prepare();
    const int level = LevelManager::Session().CurrentLevelIndex() + 1;
    if (std::exchange(placedFor, level) == level) return;
    for (SagaMapManipulator* old : map.GetObject().GetAllInChildren<SagaMapManipulator>()) old->GetObject().Destroy();
    auto& driver = map.GetObject().AddInactiveChild("Driver").Add<SagaMapManipulator>();
    driver._manager = map;
    driver._index = level;
    driver.GetObject().SetActive(true);
  });
}

}  // namespace

SagaMapManager& BuildSagaMap(Object& sceneRoot) {
  Object& root = sceneRoot.AddChild("SagaMap", kMapPosition);
  auto& map = root.Add<SagaMapManager>();
  Object& container = root.AddInactiveChild("Container");
  map._container = container;
  map._closingDelayAfterClick = .25f;
  for (int stage = 0; stage < kStageCount; ++stage) AddStage(map, container, stage);

  // The world takes a while to make, so it is begun with the first level and finished when the map first opens.
  auto& workshop = root.Add<Workshop>();
  workshop._map = map;
  workshop._rig = AddCameraRig(container, map);
  workshop._title = AddInterface(map, container);
  SagaMapEvents::SagaMapOpened.Add(&workshop, [&workshop](const auto&) { workshop.FurnishOnce(); });
  PlaceDriverEachLevel(map, [&workshop] {
    if (GameConfig::CanShowSagaMap()) workshop.Begin();
  });
  ListenToOwnOpening(map);
  return map;
}

}  // namespace SagaMap
