// The whole game, asked to restart, choose, jump or finish at awkward moments: each level must still end once, with its
// money, and the sequence of levels must go on.
#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "engine/core/enum_names.h"
#include "engine/platform/haptics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/level_selection/level_selection_button.h"
#include "game/core/level_selection/level_selection_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/meta/chest_room/chest_opening_meta_mini_game_manager.h"
#include "game/minigames/mall/mall_game.h"
#include "game/screens/hud/game_panel_ui.h"
#include "game/screens/ui_manager.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/prompts.h"
#include "tools/playtest/winning.h"

namespace {

using namespace engine;
using com::zembrix::levelselection::LevelSelectionButton;
using com::zembrix::levelselection::LevelSelectionManager;
using Managers::GameDataManager;
using Managers::LevelManager;
using Managers::MiniGameSystemManager;
using testing::Contains;
using testing::HasSubstr;

LevelIDs Id(std::string_view name) { return ParseLevelID(name).value(); }
int Int(LevelIDs id) { return static_cast<int>(id); }

class LevelFlowTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {}  // the driver starts the game

  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(_options.dataFolder / name, std::ios::binary) << content;
  }

  void Start() {
    _driver = std::make_unique<playtest::Driver>(playtest::Options{.data = _options.dataFolder}, Display::None);
    LevelManager::LevelSessionCompleted.Add(&_listener, [this] { ++_completions; });
  }

  static MiniGameSystemManager::MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager(); }

  /// Lines naming that event in what the first analytics client received.
  int CountSent(std::string_view event) const {
    std::ifstream file(_options.dataFolder / "analytics-a.jsonl");
    int count = 0;
    for (std::string line; std::getline(file, line);) count += line.find(fmt::format("\"{}\"", event)) != line.npos;
    return count;
  }

  /// Until the next level has started, or the time is up.
  bool ReachLevel(int index) {
    return _driver->WaitUntil([=] { return LevelManager::Session().CurrentLevelIndex() == index; }, 30);
  }

  std::unique_ptr<playtest::Driver> _driver;
  Tracked _listener;
  int _completions = 0;
};

TEST_F(LevelFlowTest, ARestartedLevelEndsOnceAndTheNextLevelFollows) {
  Start();
  playtest::ReachPlay(*_driver);
  Game().GainScore(40, UI::Panels::FeedbackType::None);
  std::optional<int> shownAtRestart;  // what the HUD reads as it hears of the restart
  LevelManager::LevelRestarted.Add(&_listener, [&] { shownAtRestart = LevelManager::Session().Score(); });
  UI::Panels::GamePanelUI::RestartLevelClicked();
  EXPECT_EQ(shownAtRestart, 0) << "the restart drops the level's earnings at once";
  playtest::ReachPlay(*_driver);
  EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 0);
  EXPECT_EQ(LevelManager::Session().Score(), 0) << "the first try's money is dropped";

  Game().FinishMiniGame(true);
  ASSERT_TRUE(ReachLevel(1));
  EXPECT_EQ(_completions, 1);
  EXPECT_EQ(GameDataManager::Score(), 0);
}

// A won level's money and its place in the sequence survive a restart or a choice that come too late.
TEST_F(LevelFlowTest, ARestartOrAChoiceWhileTheGameFinishesIsIgnored) {
  Write("remote-config.json", R"({"LevelOrder": "\"Fb\",\"Va\",\"Ia\""})");
  Start();
  playtest::ReachPlay(*_driver);
  Game().GainScore(40, UI::Panels::FeedbackType::None);
  Game().FinishMiniGame(true);
  UI::Panels::GamePanelUI::RestartLevelClicked();
  LevelSelectionManager::LevelSelected(Int(Id("Ia")));
  ASSERT_TRUE(_driver->WaitUntil([] { return !MiniGameSystemManager::CurrentMiniGameManager(); }, 5));
  UI::Panels::GamePanelUI::RestartLevelClicked();  // between two levels there is nothing to restart
  LevelSelectionManager::LevelSelected(Int(Id("Ia")));

  ASSERT_TRUE(ReachLevel(1));
  playtest::ReachPlay(*_driver);
  EXPECT_EQ(LevelManager::Session().CurrentLevelID(), Id("Va"));
  EXPECT_EQ(_completions, 1);
  EXPECT_EQ(GameDataManager::Score(), 40);
  EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
  EXPECT_FALSE(LevelSelectionManager::SelectedLevelIndex);
}

TEST_F(LevelFlowTest, AChosenLevelIsPlayedNextAndTheSequenceThenReturns) {
  Write("remote-config.json", R"({"LevelOrder": "\"Fb\",\"Va\",\"Ia\""})");
  Write("preferences.json", R"({"__FISHLEVELSAVEKEY__": 2, "LevelCompletedOrder": "[501, 2100]"})");
  Start();
  playtest::ReachPlay(*_driver);
  LevelSelectionManager::LevelSelected(Int(Id("Qa")));  // a thumbnail without a level: no choice
  EXPECT_FALSE(Game().IsFinished());
  LevelSelectionManager::LevelSelected(Int(Id("Fb")));
  ASSERT_TRUE(ReachLevel(0));
  playtest::ReachPlay(*_driver);
  EXPECT_EQ(GameDataManager::CurrentLevel(), 2);

  EXPECT_EQ(CountSent("GD_LevelComplete"), 0) << "the level left for the chosen one was not completed";

  Game().FinishMiniGame(true);
  ASSERT_TRUE(ReachLevel(2));
  playtest::ReachPlay(*_driver);
  EXPECT_EQ(LevelManager::Session().CurrentLevelID(), Id("Ia"));
  EXPECT_EQ(CountSent("GD_LevelComplete"), 1);

  Game().FinishMiniGame(true);
  ASSERT_TRUE(ReachLevel(3)) << "the return to the sequence is forgotten once made";
}

// The page unlocks in memory what this run reaches; after a relaunch only what each level's start saved unlocks it.
// The level that runs after the relaunch unlocks itself, so the one to look at is the level before it.
TEST_F(LevelFlowTest, ALevelReachedBeforeARelaunchCanBeChosenOnTheLevelPage) {
  Write("remote-config.json", R"({"LevelOrder": "\"Fb\",\"Va\",\"Ia\""})");
  Start();
  playtest::ReachPlay(*_driver);
  ASSERT_TRUE(playtest::PlayToFinish(*_driver));
  ASSERT_TRUE(ReachLevel(1));
  playtest::ReachPlay(*_driver);
  _driver.reset();  // closed as a window is

  Start();
  playtest::ReachPlay(*_driver);
  ASSERT_EQ(LevelManager::Session().CurrentLevelID(), Id("Va"));
  playtest::TapControl(*_driver, "LevelsButton");
  std::map<std::string, bool> unlocked;
  for (const LevelSelectionButton* thumbnail : Scene::Root().GetAllInChildren<LevelSelectionButton>()) {
    unlocked[LevelName(static_cast<LevelIDs>(thumbnail->LevelID()))] = thumbnail->IsUnlocked();
  }
  EXPECT_EQ(unlocked, (std::map<std::string, bool>{{"Fb", true}, {"Va", true}, {"Ia", false}}));

  playtest::TapControl(*_driver, "Thumbnail1Button");
  EXPECT_TRUE(playtest::AnswerPromptsUntil(
      *_driver, [] { return playtest::IsLevelInPlay() && LevelManager::Session().CurrentLevelID() == Id("Fb"); }));
}

// A restart takes the game away under a finger that still holds its humming tool, so the release that would end the hum
// never comes: the hum must end with the game.
TEST_F(LevelFlowTest, AToolThatHumsAtARestartFallsSilentWithItsGame) {
  using MiniGame::MallCleaning_Minigame::MallCleaning_Scripts::MallCleanerController;
  Write("remote-config.json", R"({"LevelOrder": "\"Ja\",\"Fb\""})");
  Start();
  playtest::ReachPlay(*_driver);
  ASSERT_TRUE(GameDataManager::IsVibrateEnabled());
  std::vector<std::string_view> asked;  // the kind of each request
  Haptics::Requested.Add(&_listener, [&](const HapticRequest& request) { asked.push_back(EnumName(request.kind)); });
  const Vec2 cleaner(Camera::Main()->WorldToScreen(Scene::Find<MallCleanerController>()->GetObject().Position()));
  _driver->Press(cleaner);
  _driver->MoveTo(cleaner + Vec2(300, 200), .5);
  ASSERT_THAT(asked, Contains("UpdateContinuous")) << "the cleaner hums while it moves";

  const Ref<Object> humming = Game().GetObject();
  UI::Panels::GamePanelUI::RestartLevelClicked();
  ASSERT_TRUE(_driver->WaitUntil([&] { return !humming; }, 2));
  const auto lastHum = std::find(asked.rbegin(), asked.rend(), "UpdateContinuous");
  EXPECT_THAT(std::vector(asked.rbegin(), lastHum), Contains("StopAll")) << "nothing stopped the last hum";
  _driver->Lift();
}

TEST_F(LevelFlowTest, TheMoneyBubblesComeAfterTheOfferAndGoAtTheLevelsEnd) {
  using Overlay = Managers::UIManager::OverlayTypes;
  Write("remote-config.json", R"({"LevelOrder": "\"Fb\",\"Va\"", "PrimaryMoneyBubbleGames": "\"F\""})");
  Start();
  playtest::ReachPlay(*_driver);
  const auto isOpen = [] {
    return GameManager::UIManager().IsOverlayOpen(Overlay::Floating3DRewardedPrimaryMoneyOverlayUI);
  };
  EXPECT_TRUE(isOpen());
  Game().FinishMiniGame(true);
  ASSERT_TRUE(_driver->WaitUntil([this] { return _completions > 0; }, 10));
  EXPECT_FALSE(isOpen()) << "closed with the level";
}

TEST_F(LevelFlowTest, TheDebugJumpWinsTheLevelAndPlaysTheChosenOneNext) {
  Write("remote-config.json", R"({"LevelOrder": "\"Fb\",\"Va\",\"Ia\""})");
  Start();
  playtest::ReachPlay(*_driver);
  GameManager::OnOpenLevel(-1);
  EXPECT_THAT(TakeLogged(LogType::Error), Contains(HasSubstr("Level couldn't be found!")));
  EXPECT_FALSE(Game().IsFinished());

  GameManager::OnOpenLevel(5);  // past the end: counted round
  ASSERT_TRUE(_driver->WaitUntil([] { return GameDataManager::CurrentLevel() == 2; }, 10));
  playtest::ReachPlay(*_driver);
  EXPECT_EQ(LevelManager::Session().CurrentLevelID(), Id("Ia"));
}

struct OrderCase {
  const char* name;
  const char* remoteOrder;
  std::vector<const char*> played;  ///< The first levels of the order that is played.
};

class LevelOrderTest : public LevelFlowTest, public testing::WithParamInterface<OrderCase> {};

// A level that the game does not have is skipped with its offers, and an order left with none gives way to the
// built-in one: no order may leave the game without a level to play.
TEST_P(LevelOrderTest, LevelsTheGameLacksAreSkipped) {
  Write("remote-config.json", fmt::format(R"({{"LevelOrder": "{}"}})", GetParam().remoteOrder));
  Start();
  playtest::ReachPlay(*_driver);
  std::vector<LevelIDs> played;
  for (const char* name : GetParam().played) played.push_back(Id(name));
  const std::vector<LevelIDs> order = GameConfig::LevelOrder();
  EXPECT_THAT(std::vector(order.begin(), order.begin() + std::ssize(played)), testing::ElementsAreArray(played));
  EXPECT_EQ(GameConfig::FrontMicroGameOrder().front(), GetParam().played.size() == 1 ? 2 : 0);
  EXPECT_EQ(LevelManager::Session().CurrentLevelID(), played.front());
  EXPECT_THAT(TakeLogged(LogType::Error), Contains(HasSubstr("which this game does not have")));
}

INSTANTIATE_TEST_SUITE_P(Remote, LevelOrderTest,
                         testing::Values(OrderCase{"SomeMissing", R"(\"1Fz\",\"2Va\")", {"Va"}},
                                         OrderCase{"AllMissing", R"(\"Fz\",\"Xz\")", {"Fb", "La", "Ja"}},
                                         OrderCase{"NoneOfItsGroup", R"(\"Qa\")", {"Fb", "La", "Ja"}}),
                         [](const auto& info) { return info.param.name; });

struct KeyCase {
  const char* name;
  int stored;
  bool opensChestRoom;
};

class KeyCountTest : public LevelFlowTest, public testing::WithParamInterface<KeyCase> {};

// The level's key bubble, still floating at the end, is popped for the player. A count that no slot fits must neither
// index one nor keep the chest room shut for ever.
TEST_P(KeyCountTest, TheLastKeyOfALevelIsCountedFromWhateverWasSaved) {
  Write("remote-config.json", R"({"LevelOrder": "\"Va\",\"Fb\"", "KeyUsingGames": "\"V\""})");
  Write("preferences.json", fmt::format(R"({{"__REWARDEDKEYKEY__": {}}})", GetParam().stored));
  Start();
  playtest::ReachPlay(*_driver);
  bool isChestRoomOpen = false;
  Managers::RewardedKeysManager::RewardedGameOpened.Add(&_listener, [&] { isChestRoomOpen = true; });
  _driver->Wait(.5);
  bool isFinished = false;
  Game().Finished.Add(&_listener, [&] { isFinished = true; });
  Game().FinishMiniGame(true);
  _driver->Wait(2);
  EXPECT_EQ(isChestRoomOpen, GetParam().opensChestRoom);
  EXPECT_EQ(isFinished, !GetParam().opensChestRoom) << "the game's finish waits for the chest room";
  EXPECT_EQ(GameDataManager::KeyCount(), GetParam().opensChestRoom ? 0 : 1);
  EXPECT_EQ(_completions, GetParam().opensChestRoom ? 0 : 1) << "the level ends after the chest room";
  if (!isChestRoomOpen) return;

  auto& room = *Managers::RewardedKeysManager::ChestOpeningMetaMiniGameManager();
  room.ChestGameFinished();
  _driver->Wait(.2);
  room.ChestGameFinished();  // while it closes
  ASSERT_TRUE(ReachLevel(1));
  EXPECT_EQ(_completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Stored, KeyCountTest,
                         testing::Values(KeyCase{"Negative", -3, false}, KeyCase{"None", 0, false},
                                         KeyCase{"Two", 2, true}, KeyCase{"TooMany", 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
