#include "tools/playtest/screens.h"

#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/rate_us/android_rate_us.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/meta/chest_room/chest_opening_meta_mini_game_manager.h"
#include "game/meta/saga_map/saga_map_manager.h"
#include "game/meta/saga_map/saga_map_models.h"
#include "game/meta/scratch_card/scratch_card_scene.h"
#include "game/meta/shop/shop_meta_camera.h"
#include "game/meta/shop/shop_meta_manager.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"
#include "game/minigames/cotton_candy/cotton_candy_scene.h"
#include "game/screens/hud/game_panel_ui.h"
#include "game/screens/offers/rewarded_popups.h"
#include "game/screens/screens_scene.h"
#include "game/screens/tutorial/tutorial_manager.h"
#include "tools/playtest/console_screens.h"
#include "tools/playtest/players/sight.h"
#include "tools/playtest/prompts.h"

namespace playtest {
namespace {

/// Long enough for any opening animation.
constexpr double kSettleSeconds = 1.5;

void OpenConsent(Driver& driver) { driver.Wait(kSettleSeconds); }

/// The bar fills while the game gets ready behind it.
void OpenLoading(Driver& driver) {
  driver.Wait(kSettleSeconds);
  TapControl(driver, "Continue");
  driver.Wait(.2);
}

void OpenHud(Driver& driver) {
  ReachPlay(driver);
  driver.Wait(kSettleSeconds);
}

using Managers::UIManager;
using Popup = UIManager::PopupTypes;

/// Reaches a level, has `open` bring the screen up over it, and waits.
void Over(Driver& driver, const engine::Action& open, double seconds = kSettleSeconds) {
  ReachPlay(driver);
  ScreenOpening()();
  open();
  driver.Wait(seconds);
}

template <class Screen>
Screen& Hidden() {
  return *engine::Ref<Screen>(engine::Scene::Root().GetInChildren<Screen>());
}

void OpenSettings(Driver& driver) {
  Over(driver, [&] { TapControl(driver, "Settings"); });
}

void OpenPraise(Driver& driver) {
  const auto feedback = UI::Panels::FeedbackType::SmallAndLargeFeedback;
  Over(
      driver, [=] { Managers::MiniGameSystemManager::CurrentMiniGameManager()->GainScore(50, feedback); }, 1.1);
}

void OpenToast(Driver& driver) {
  Over(
      driver, [] { GameManager::UIManager().ShowFeedBackText("No video available!"); }, .6);
}

void OpenBubbles(Driver& driver) {
  using enum UIManager::OverlayTypes;
  ReachPlay(driver);
  for (const auto type : {Floating3DRewardedPrimaryMoneyOverlayUI, Floating3DRewardedSecondaryMoneyOverlayUI,
                          Floating3DRewardedKeyOverlayUI, KeySlotsRect3DOverlayUI}) {
    GameManager::UIManager().OpenOverlay(type);
  }
  driver.Wait(2 * kSettleSeconds);
}

void OpenLevelEnd(Driver& driver) {
  Over(
      driver, [] { Managers::MiniGameSystemManager::CurrentMiniGameManager()->FinishMiniGame(true); }, 1.9);
}

/// The first level must have a tool box.
template <class Offer>
void OpenOffer(Driver& driver) {
  Over(driver, [] { Hidden<Offer>().ShowPopup(Managers::LevelManager::Session().MiniGameType()); });
}

void OpenSecondChance(Driver& driver) {
  Over(driver, [] { GameManager::UIManager().ChangeToPopup(Popup::HeavenRewardedOptionPopup); });
}

void OpenLevelComplete(Driver& driver) {
  Over(driver, [] { GameManager::UIManager().ChangeToPopup(Popup::LevelCompletePopup, true); });
}

void OpenItemAcquired(Driver& driver) {
  ReachPlay(driver);
  GameConfig::SetFirstRequiredLevelCompleteAmountForReward(1);
  OpenLevelComplete(driver);
  driver.Wait(kSettleSeconds);
}

void OpenNoConnection(Driver& driver) {
  Over(driver, [] { Hidden<UI::NoConnectionPopupUI>().Open(); });
}

void OpenLevelSelection(Driver& driver) {
  Over(
      driver, [&] { TapControl(driver, "LevelsButton"); }, 2 * kSettleSeconds);
}

/// A drag across the level, as a game that teaches one would ask for it.
void OpenTutorialHand(Driver& driver) {
  using Managers::TutorialManager;
  Over(driver, [] {
    engine::Camera& camera = *Managers::MiniGameSystemManager::CurrentMiniGameManager()->MiniGameCamera();
    const auto at = [&](engine::Vec2 share) {
      return camera.ScreenToWorld(engine::Vec3(engine::Screen::Size() * share, 8));
    };
    TutorialManager::ShowHand({.RenderingCam = camera,
                               .HandActionType = TutorialManager::HandActionTypes::Drag,
                               .StartWorldPos = at({.3f, .45f}),
                               .EndWorldPos = at({.7f, .55f}),
                               .LoopType = TutorialManager::LoopTypes::PingPong});
  });
}

void OpenRateUs(Driver& driver) {
  Over(driver, [] { GameManager::UIManager().OpenOverlay(AndroidRateUs::kType); });
}

void OpenChestRoom(Driver& driver) {
  Over(driver, [] { GameManager::RewardedKeysManager().OpenChestGame(); });
}

/// The first wheel level of the order, reached by the console's jump.
void OpenWheel(Driver& driver) {
  ReachPlay(driver);
  const int wheel = GameManager::LevelManager().FindLevelIndex(MakeLevelID(MiniGameTypes::WheelOfFortune, 0));
  if (wheel < 0) throw std::runtime_error("The level order holds no wheel");
  ScreenOpening()();
  GameManager::OnOpenLevel(wheel);
  ReachPlay(driver);
  driver.Wait(kSettleSeconds);
}

/// The mega wheel, after the free spin.
void OpenWheelOffer(Driver& driver) {
  OpenWheel(driver);
  driver.Tap(OnScreen(*FindShown("SpinButton")));
  if (!driver.WaitUntil([] { return FindShown("MegaSpinButton"); }, 10)) throw std::runtime_error("No mega wheel came");
  driver.Wait(kSettleSeconds);
}

/// Three keys spent on the two lower steps, so that the open lids stand in front of the chests behind them.
void OpenChestRoomWithChestsOpened(Driver& driver) {
  OpenChestRoom(driver);
  const auto& chests = GameManager::RewardedKeysManager().ChestOpeningMetaMiniGameManager()->_chests;
  for (const size_t chest : {1, 2, 4}) {
    chests.at(chest)->OnPointerClick({});
    driver.Wait(.6);
  }
  driver.Wait(kSettleSeconds);
}

int SagaMapStage(std::string_view setting) {
  return ParseArgument("The stage of saga-map", setting, 1, SagaMap::kStageCount);
}

void CheckSagaMapStage(std::string_view setting) { SagaMapStage(setting); }

/// At the stage given after the name, counted from 1; the third if none is.
void OpenSagaMap(Driver& driver) {
  const int stage = ScreenSettings().empty() ? 3 : SagaMapStage(ScreenSettings().front());
  Over(
      driver,
      [stage] { SagaMapManager::Instance()->CheckAndOpenSagaMap(stage * SagaMapManager::STAGE_COUNT_ON_SAGAMAP, {}); },
      3);
}

/// A scene that nothing in the game places: once the consent is given, the game is set aside and the scene is built in
/// its place.
void AloneWith(Driver& driver, const std::function<void(engine::Object&)>& build, double seconds = kSettleSeconds) {
  ReachPlay(driver);
  engine::Scene::Unload();
  driver.Step();
  ScreenOpening()();
  build(engine::Scene::Root());
  driver.Wait(seconds);
}

/// As a player who has scratched five cells, the three prizes among them, would see it.
void OpenScratchCard(Driver& driver) {
  AloneWith(driver, [&](engine::Object& root) {
    auto& game = *Scratcher_Meta::BuildScratchCard(root)._gamePlay;
    driver.Step();
    int others = 2;
    for (const auto& cell : game._scratchableCells) {
      if (cell->isPrizeItem || others-- > 0) cell->_dirtyFace->SetActive(false);
    }
  });
}

/// Grown whole.
void OpenCottonCandy(Driver& driver) {
  CottonCandy* candy = nullptr;
  AloneWith(driver,
            [&](engine::Object& root) { (candy = &CottonCandyScene::BuildCottonCandyCloud(root))->Processing = true; });
  driver.WaitUntil([&] { return candy->IsFinished(); }, 30);
  driver.Wait(kSettleSeconds);
}

/// With the slider pushed from its left end three quarters of the way along its track, 720 wide, by a finger.
void OpenCottonCandyMachine(Driver& driver) {
  AloneWith(driver, [](engine::Object& root) { CottonCandyScene::BuildCottonCandyMachine(root); });
  const engine::Vec2 middle = FindControl("SugarSlider").value(), half(360, 0);
  driver.Press(middle - half);
  driver.MoveTo(middle + half * .5f, 3);
  driver.Lift();
  driver.Wait(2 * kSettleSeconds);
}

/// Any text: the label of a price.
void CheckPrice(std::string_view) {}

/// Taps the open room's chest, and watches its video through.
void OpenShopChest(Driver& driver) {
  const ShopMeta::ShopMetaMinigame& room = *Hidden<ShopMeta::ShopMetaManager>().CurrentRoom();
  const engine::Object& chest = room._chest->GetObject();
  if (!chest.IsActiveInHierarchy()) throw std::runtime_error("This room shows no chest: it was never revealed");
  driver.Tap(engine::Vec2(room._shopMetaCamera->GetCamera().WorldToScreen(chest.Position())));
  const auto& amount = room._chest->_moneyAmountText->GetObject();
  if (!AnswerPromptsUntil(
          driver, [&] { return amount.IsActiveInHierarchy(); }, 60)) {
    throw std::runtime_error("The chest did not open");
  }
}

/// As the saved progress of `--data` has it; a fresh one is a first visit. A setting names a price to tap once the
/// room is open, and the picture is taken where the camera's flight to that piece lands; or "chest", and it is taken
/// once the chest has opened for a video.
template <bool Heaven>
void OpenShop(Driver& driver) {
  Over(
      driver,
      [] {
        Hidden<UI::Panels::GamePanelUI>().OnShopOpening();
        Hidden<ShopMeta::ShopMetaManager>().OpenShopMeta(Heaven);
      },
      2.5);
  if (ScreenSettings().empty()) return;
  if (ScreenSettings().front() == "chest") {
    OpenShopChest(driver);
  } else {
    TapControl(driver, ScreenSettings().front());
  }
  driver.Wait(1.6);
}

template <UIManager::TransitionParticleTypes Type>
void OpenTransition(Driver& driver) {
  Over(
      driver, [] { GameManager::UIManager().ShowTransition(Type); }, .3);
}

using enum UIManager::TransitionParticleTypes;

constexpr NamedScreen kScreens[] = {
    {"consent", OpenConsent},
    {"loading", OpenLoading},
    {"hud", OpenHud},
    {"settings", OpenSettings},
    {"praise", OpenPraise},
    {"toast", OpenToast},
    {"bubbles", OpenBubbles},
    {"level-end", OpenLevelEnd},
    {"tool-offer", OpenOffer<UI::Popups::RegularRewardedPopup>},
    {"gift-offer", OpenOffer<UI::Popups::MysteryRewardedPopup>},
    {"second-chance", OpenSecondChance},
    {"level-complete", OpenLevelComplete},
    {"item-acquired", OpenItemAcquired},
    {"no-connection", OpenNoConnection},
    {"chest-room", OpenChestRoom},
    {"chest-room-opened", OpenChestRoomWithChestsOpened},
    {"saga-map", OpenSagaMap, CheckSagaMapStage},
    {"scratch-card", OpenScratchCard},
    {"cotton-candy", OpenCottonCandy},
    {"cotton-candy-machine", OpenCottonCandyMachine},
    {"wheel", OpenWheel},
    {"wheel-offer", OpenWheelOffer},
    {"shop-heaven", OpenShop<true>, CheckPrice},
    {"shop-hell", OpenShop<false>, CheckPrice},
    {"level-selection", OpenLevelSelection},
    {"rate-us", OpenRateUs},
    {"tutorial-hand", OpenTutorialHand},
    {"transition-foam", OpenTransition<BubbleSplashParticles>},
    {"transition-key", OpenTransition<GoldenKeyParticles>},
    {"transition-shower", OpenTransition<WaterShowerParticles>},
    {"transition-splash", OpenTransition<WaterSplashParticles>},
    {"transition-spread", OpenTransition<WaterSpreadParticles>},
    {"transition-vortex", OpenTransition<WaterVortexParticles>},
    {"transition-coins", OpenTransition<CoinParticles>},
    {"transition-heaven", OpenTransition<HeavenParticles>},
    {"transition-hell", OpenTransition<HellParticles>},
    {"transition-fade", OpenTransition<AlphaTransition>},
    {"console-logs", OpenConsoleLogs},
    {"console-commands", OpenConsoleCommands},
    {"console-config", OpenConsoleConfig},
    {"console-events", OpenConsoleEvents},
    {"console-cheats", OpenConsoleCheats},
};

}  // namespace

std::span<const NamedScreen> AllScreens() { return kScreens; }

std::vector<std::string>& ScreenSettings() {
  static std::vector<std::string> settings;
  return settings;
}

engine::Event<>& ScreenOpening() {
  static engine::Event<> opening;
  return opening;
}

}  // namespace playtest
