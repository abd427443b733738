/*
 * Builds the whole scene under one root: light, screens and meta games first, then the mini-game
 * host, and the managers at the end. Parts built early are handed to later ones: the screens
 * supply the host's settings canvas and several of the GameManager's references, and the chest
 * room goes to the keys manager. The root must stay inactive meanwhile, since components are added
 * first and get their fields afterwards.
 */
#include "app/main_scene.h"

#include "app/ads/idle_ad_countdown.h"
#include "app/catalogue.h"
#include "art/sets/stage.h"
#include "debug/start_up.h"
#include "game/core/connection_checker_manager.h"
#include "game/core/game_manager.h"
#include "game/core/level_selection/level_selection_scene.h"
#include "game/core/loading/loading_scene.h"
#include "game/core/no_touch_interstitial_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/core/rate_us/rate_us_manager.h"
#include "game/core/rate_us/rate_us_scene.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/core/screen_fitting/resolution_optimizer.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "game/meta/chest_room/chest_opening_meta_mini_game_manager.h"
#include "game/meta/chest_room/chest_room_scene.h"
#include "game/meta/saga_map/saga_map_scene.h"
#include "game/meta/shop/shop_scene.h"
#include "game/screens/canvas_order.h"
#include "game/screens/screens_scene.h"

using namespace engine;
using namespace Managers;

namespace app {
namespace {

MiniGameSystemManager& AddHost(Object& root, const Catalogue& catalogue, ui::Canvas& settingsCanvas) {
  Object& object = root.AddChild("MiniGames");
  auto& host = object.Add<MiniGameSystemManager>();
  host._miniGameTemplates = catalogue;
  host._settingsCanvas = settingsCanvas;
  host._snapshotCamera = object.AddChild("SnapshotCamera").Add<Camera>();
  // Off, so that it does not draw by itself as part of the frame.
  host._snapshotCamera->SetEnabled(false);

  Object& transition = object.AddInactiveChild("TransitionCamera");
  host._transitionCamera = transition.Add<Camera>();
  // Draws no layer of the scene; what there is to show is the picture on the canvas below, which
  // stays empty until an image is put there.
  host._transitionCamera->_cullingMask = 0;
  Object& backdrop = transition.AddChild("Snapshot");
  backdrop.Add<ui::Canvas>(UI::canvas_order::kSnapshot);
  host._backgroundImage = ui::AddImage(backdrop, "Picture", nullptr, ui::kFill);
  return host;
}

}  // namespace

void BuildMainScene(Object& root, const Catalogue& catalogue) {
  const std::vector<LevelIDs> ids = LevelsOf(catalogue);
  // One list for both the level selection and the LevelManager, so a position means the same level
  // in both.
  const std::vector<LevelManager::LevelData> levels(ids.begin(), ids.end());
  Lighting::Current().sun = art::AddSun(root, Vec3(0));
  const UI::Screens screens = UI::BuildScreens(root);
  BuildRateUs(screens.manager.GetObject());
  BuildLevelSelection(root, levels);
  BuildLoadingScreen(root);
  auto& chestRoom = GameMechBehaviours::MetaMiniGames::ChestOpening::BuildChestRoom(root);
  SagaMap::BuildSagaMap(root);
  ShopMeta::BuildShop(root);
  // Comes after the screens, whose settings canvas it needs.
  MiniGameSystemManager& host = AddHost(root, catalogue, screens.settingsCanvas);
  debug::AddDebugTools(root);

  Object& managers = root.AddChild("Managers");
  managers.Add<Utilities::ResolutionOptimizer>();
  // The countdown asks for an inactive parent, which root still is.
  managers.Add<DefaultNamespace::NoTouchInterstitialManager>()._controller = AddIdleAdCountdown(root);

  // Last, since it may start the first level as it is created.
  auto& game = root.AddChild("GameManager").Add<GameManager>();
  game._uIManager = screens.manager;
  game._tutorialManager = screens.tutorial;
  game._miniGameSystemManager = host;
  game._assetsManager = managers.AddChild("Assets").Add<AssetsManager>();
  game._gameDataManager = managers.Add<GameDataManager>();
  game._rateUsManager = managers.Add<RateUsManager>();
  game._rewardedObjectManager = managers.Add<RewardedObjectManager>();
  // The same selection that ConfigureFrom gives to GameConfig, here as types rather than group
  // names.
  game._rewardedObjectManager->_rewardedLevelTypes = ToolBoxGamesOf(catalogue);
  game._levelManager = managers.Add<LevelManager>();
  game._levelManager->_levels = levels;
  game._rewardedKeysManager = managers.Add<RewardedKeysManager>();
  game._rewardedKeysManager->_heavenchestOpeningMetaMiniGameManager = chestRoom;
  game._connectionCheckerManager = managers.Add<ConnectionCheckerManager>();
  game._connectionCheckerManager->_noConnectionPopupUI = screens.noConnectionPopup;
}

}  // namespace app
