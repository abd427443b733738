// The whole game, started over a player's folder that holds damaged or odd files. None of them may stop the start.
#include <gmock/gmock.h>

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/core/rate_us/android_rate_us.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "game/screens/ui_manager.h"
#include "sdk/core/user_data.h"
#include "sdk/core/zembrix_sdk.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/prompts.h"

namespace {

using namespace engine;
using Managers::LevelManager;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct Folder {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
  const char* error;  ///< Part of what must be logged at error level, or null.
};

/// The game's own start, over the folder that a test has prepared.
class GameStart : public testing_support::EngineTest {
 protected:
  void SetUp() override {}  // the driver starts the game

  // Binary mode keeps the bytes as given, which the zero bytes of the user data need. Files must
  // be written before Start, since the game reads them as it starts.
  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(_options.dataFolder / name, std::ios::binary) << content;
  }

  /// The user data's file holds UTF-16.
  void WriteUserData(std::string_view json) const {
    std::string bytes;
    // Each character is followed by a zero byte, which is little-endian UTF-16 for ASCII text
    // only. The braced list appends the zero as well, where a C string would end at it.
    for (const char c : json) bytes += {c, '\0'};
    Write("playerData.bin", bytes);
  }

  // The caller owns the running game, and destroying the driver closes it. A test that starts the
  // game twice must let the first driver go before it makes the second.
  std::unique_ptr<playtest::Driver> Start() const {
    return std::make_unique<playtest::Driver>(playtest::Options{.data = _options.dataFolder}, Display::None);
  }
};

class StartUpTest : public GameStart, public testing::WithParamInterface<Folder> {};

// The user data entry passes its length, 4, because a string built from the literal alone would
// end at the first zero byte. The entry with a negative level holds two damaged values: the log is
// searched for the list's key, while the level shows in the test's check that play starts at level
// 0.
const Folder kFolders[] = {
    {"Empty", {}, nullptr},
    {"PreferencesNotJson", {{"preferences.json", "{\"__SCORESAVEKEY__\": 12,"}}, "preferences.json"},
    {"UserDataNotJson", {{"playerData.bin", std::string("\x7B\x00\x7B\x00", 4)}}, "playerData.bin"},
    {"NegativeLevelAndDamagedCompletedList",
     {{"preferences.json", R"({"__FISHLEVELSAVEKEY__": -4, "LevelCompletedOrder": "[501, \"x\""})"}},
     "LevelCompletedOrder"},
    {"CompanionsNotNumbers", {{"preferences.json", R"({"__COMPANIONTYPEKEY__": "1,x"})"}}, "__COMPANIONTYPEKEY__"},
    {"RemoteConfigurationNotJson", {{"remote-config.json", "{\"LevelOrder\": "}}, "remote-config.json"},
    {"LevelOrderThatOverflows",
     {{"remote-config.json", R"({"LevelOrder": "\"Fb\",\"99999999999999999999Fc\""})"}},
     "mismatched"},
};

TEST_P(StartUpTest, ReachesTheFirstLevelAndLogsWhatItSetAside) {
  for (const auto& [name, content] : GetParam().files) Write(name, content);
  const auto driver = Start();
  playtest::ReachPlay(*driver);
  EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 0);
  EXPECT_EQ(Managers::GameDataManager::CurrentLevel(), 0);

  const std::vector<std::string> errors = TakeLogged(LogType::Error);
  // A null error means that the log is not compared, not that it must be empty.
  if (GetParam().error) {
    EXPECT_THAT(errors, Contains(HasSubstr(GetParam().error)));
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, StartUpTest, testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// No play makes an amount, a count or an index negative: a stored one is damaged, logged, read as its default and
// left out of the next write.
struct NegativeNumber {
  const char* key;
  int stored;
  // A plain pointer to a static getter, called only once the game has started and loaded its
  // preferences.
  int (*read)();
};

// GoogleTest finds this by its name and uses it to show the parameter in a message, in place of
// the struct's raw bytes.
void PrintTo(const NegativeNumber& number, std::ostream* out) { *out << number.key << " " << number.stored; }

class DamagedNumber : public GameStart, public testing::WithParamInterface<NegativeNumber> {};

TEST_P(DamagedNumber, IsLoggedAndReadAsItsDefault) {
  const auto& [key, stored, read] = GetParam();
  // Doubled braces come out of the format as single ones, so -1 for the key count gives
  // {"__REWARDEDKEYKEY__": -1}.
  Write("preferences.json", fmt::format(R"({{"{}": {}}})", key, stored));
  const auto driver = Start();
  playtest::ReachPlay(*driver);
  EXPECT_EQ(read(), 0);
  EXPECT_THAT(TakeLogged(LogType::Error), Contains(HasSubstr(key)));
  // One more frame and then a flush, so that the file read next holds what the game has saved and
  // not a write still waiting.
  driver->Step();
  Files::Flush();
  const auto saved = nlohmann::json::parse(std::ifstream(_options.dataFolder / "preferences.json"));
  // A key that was left out reads as 0 here and passes, as does one written anew with a valid
  // number. Only a negative number still in the file fails.
  EXPECT_GE(saved.value(key, 0), 0);
}

using Managers::GameDataManager;

// INT_MIN stands beside -5000 because it has no positive counterpart in an int, so code that
// negates it would overflow. The cases are named by index, since the score's key occurs twice and
// names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(Preferences, DamagedNumber,
                         testing::Values(NegativeNumber{"__SCORESAVEKEY__", -5000, GameDataManager::Score},
                                         NegativeNumber{"__SCORESAVEKEY__", INT_MIN, GameDataManager::Score},
                                         NegativeNumber{"__SECONDARYSCOREKEY__", -1, GameDataManager::SecondaryScore},
                                         NegativeNumber{"__REWARDEDKEYKEY__", -1, GameDataManager::KeyCount},
                                         NegativeNumber{"__REWARDEDSPINKEY", -1, GameDataManager::RewardedSpinCount},
                                         NegativeNumber{"__FISHLEVELSAVEKEY__", -4, GameDataManager::CurrentLevel},
                                         NegativeNumber{"THISLEVELCOLLECTEDKEYCOUNT", -1,
                                                        Managers::RewardedKeysManager::CollectedKeyCountOnThisLevel}),
                         [](const auto& info) { return std::to_string(info.index); });

// The session counter counts on from its first value, 0, as on a first start.
TEST_F(GameStart, ANegativeSessionCountIsDamaged) {
  WriteUserData(R"({"SDK_USER_SESSION_COUNT": -2147483648})");
  const auto driver = Start();
  // The fallback of -1 differs from the expected 0, so a count that is missing from the user data
  // cannot pass for one that was started again.
  EXPECT_EQ(UserData::Load("SDK_USER_SESSION_COUNT", -1), 0);
  EXPECT_THAT(TakeLogged(LogType::Error), Contains(HasSubstr("SDK_USER_SESSION_COUNT")));
}

// Only a bool is an answer, false included; anything else is damaged, and the player is asked again before anything
// that needs consent starts.
struct StoredConsent {
  const char* name;
  // Goes into the file as it stands, without added quotes, so a case that stores text must bring
  // its own.
  const char* json;
  bool isAnswer;
};

void PrintTo(const StoredConsent& consent, std::ostream* out) { *out << consent.name; }

class Consent : public GameStart, public testing::WithParamInterface<StoredConsent> {};

TEST_P(Consent, OnlyABoolIsAnAnswer) {
  WriteUserData(fmt::format(R"({{"USER_CONSENT": {}}})", GetParam().json));
  const auto driver = Start();
  // The prompt is looked for after a plain wait, because ReachPlay leaves an answer stored and so
  // would hide whether the player was asked.
  driver->Wait(3);
  // Reads the file at each call, not once, and takes a missing file as empty, so a game that has
  // tracked nothing yet passes the check below.
  const auto tracked = [&] { return Files::Read(_options.dataFolder / "attribution.jsonl").value_or(""); };
  EXPECT_EQ(playtest::FindControl("Continue").has_value(), !GetParam().isAnswer);
  EXPECT_EQ(com::zembrix::sdk::ZembrixSDK::IsEventEmitted("CONSENT_ACCEPTED"), GetParam().isAnswer);
  if (!GetParam().isAnswer) {
    EXPECT_THAT(tracked(), Not(HasSubstr("consent_status")));
    EXPECT_THAT(TakeLogged(LogType::Error), Contains(HasSubstr("USER_CONSENT is damaged")));
    // The damaged value no longer counts as a stored key, so nothing can take it for an answer.
    // Once play is reached the key exists again, now with the answer given on the way.
    EXPECT_FALSE(UserData::HasKey("USER_CONSENT"));
  }
  playtest::ReachPlay(*driver);
  EXPECT_TRUE(UserData::HasKey("USER_CONSENT"));
}

// The text "True" is accepted as an answer, while other text, the numbers 0 and 1, and null are
// not. False is an answer too: the player is not asked again.
INSTANTIATE_TEST_SUITE_P(Stored, Consent,
                         testing::Values(StoredConsent{"True", "true", true}, StoredConsent{"False", "false", true},
                                         StoredConsent{"TrueAsText", R"("True")", true},
                                         StoredConsent{"Null", "null", false}, StoredConsent{"Zero", "0", false},
                                         StoredConsent{"NegativeZero", "-0.0", false}, StoredConsent{"One", "1", false},
                                         StoredConsent{"Text", R"("abc")", false}, StoredConsent{"List", "[]", false},
                                         StoredConsent{"Object", "{}", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// This uses the parameterized fixture without a parameter, so GetParam must not be called here or
// in the tool box tests derived from it.
TEST_F(StartUpTest, TheRatingPromptShowsFromTheSixthLevelAndANoLeavesItDueLater) {
  // Levels count from 0, so a saved 5 is the sixth level.
  Write("preferences.json", R"({"__FISHLEVELSAVEKEY__": 5})");
  const auto driver = Start();
  playtest::ReachPlay(*driver);
  const auto isPromptOpen = [] { return GameManager::UIManager().IsOverlayOpen(AndroidRateUs::kType); };
  Managers::MiniGameSystemManager::CurrentMiniGameManager()->FinishMiniGame(true);
  ASSERT_TRUE(driver->WaitUntil(isPromptOpen, 5));
  playtest::TapControl(*driver, "No Thanks");
  EXPECT_TRUE(driver->WaitUntil([&] { return !isPromptOpen(); }, 2));
  // Still 0 after the refusal, so the prompt is not settled, while the attempt and the showing are
  // each counted once.
  EXPECT_EQ(Preferences::GetInt("__RATEUSANDROID__"), 0);
  EXPECT_EQ(Preferences::GetInt("__RATEUSANDROIDATTEMPTCOUNT__"), 1);
  EXPECT_EQ(Preferences::GetInt("__RATEUSANDROIDSHOWCOUNT__"), 1);
}

/// Two tyre levels, so that the second, which has a tool box, is reached by the saved level alone.
class ToolBoxTest : public StartUpTest {
 protected:
  void SetUp() override {
    Write("remote-config.json", R"({"LevelOrder": "\"Fb\",\"Fc\""})");
    // The saved level 1 is the second entry of the order, Fc. The 1000 is more than the tool
    // costs, so money is never the reason that a sale fails.
    Write("preferences.json", R"({"__FISHLEVELSAVEKEY__": 1, "__SCORESAVEKEY__": 1000})");
  }
};

TEST_F(ToolBoxTest, AToolIsPaidForOnceAndKeptThoughTheGameQuitsAtOnce) {
  using Managers::ItemStatus;
  using Managers::RewardedObjectManager;
  constexpr auto kTyre = MiniGameTypes::TyreCleaning;
  {
    // The driver lives only in this block, so the game closes right after the tap, with no frames
    // run to save the purchase later. The tool costs 250: 1000 becomes 750.
    const auto driver = Start();
    playtest::ReachPlay(*driver);
    playtest::TapControl(*driver, "Tool1");
    EXPECT_EQ(RewardedObjectManager::GetItemData(kTyre, 1), ItemStatus::Unlock);
    EXPECT_EQ(Managers::GameDataManager::Score(), 750);
  }
  const auto driver = Start();
  playtest::ReachPlay(*driver);
  // After the relaunch the tool need only be no longer locked. The second tap must then select it
  // without taking another 250.
  EXPECT_NE(RewardedObjectManager::GetItemData(kTyre, 1), ItemStatus::Lock);
  playtest::TapControl(*driver, "Tool1");
  driver->Wait(1.5);
  EXPECT_EQ(RewardedObjectManager::GetSelectedItem(kTyre), 1);
  EXPECT_EQ(Managers::GameDataManager::Score(), 750);
}

TEST_F(ToolBoxTest, OnceTheGameIsFinishingNoRefreshLetsTheBoxSellAgain) {
  const auto driver = Start();
  playtest::ReachPlay(*driver);
  // Without this check, a tap that sells nothing could merely mean that the tray had never
  // appeared.
  ASSERT_TRUE(driver->WaitUntil([] { return playtest::FindControl("Tool1").has_value(); }, 2))
      << "the tray was not seen";
  Managers::MiniGameSystemManager::CurrentMiniGameManager()->FinishMiniGame(true);
  // A score change of 0 leaves the money alone but still tells the listeners, which is the refresh
  // that might make the tool buyable again while the game is finishing.
  LevelManager::NonMiniGameRelatedScoreUpdated(0, false, UI::Panels::FeedbackType::None);
  playtest::TapControl(*driver, "Tool1");
  EXPECT_EQ(Managers::RewardedObjectManager::GetItemData(MiniGameTypes::TyreCleaning, 1), Managers::ItemStatus::Lock);
  EXPECT_EQ(Managers::GameDataManager::Score(), 1000);
}

}  // namespace
