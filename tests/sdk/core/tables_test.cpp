#include "sdk/core/csv_parser.h"
#include "sdk/core/global_data.h"
#include "sdk/core/project_git_status.h"
#include "sdk/core/sdk_config.h"
#include "tests/sdk/core/sdk_core_test.h"

namespace {

using namespace engine;
using namespace sdk;
using namespace testing;
using testing_support::SdkCoreTest;

using enum SDKConfigKeys;

class SdkTables : public SdkCoreTest {
 protected:
  void SetUp() override {}
};

TEST_F(SdkTables, TheSettingsFileFillsTheConfiguration) {
  LaunchSdk();
  EXPECT_THAT(SDKConfig::GetDictionary(), SizeIs(39));
  for (const auto& [key, value] : SDKConfig::GetDictionary()) {
    EXPECT_FALSE(SDKConfig::IsSecret(key) && value.ToString().empty()) << EnumName(key);
  }
  EXPECT_THAT(SDKConfig::GetSpecialFormattedConfigSafe(STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS),
              ElementsAre(Pair(_, "0.4"), Pair(_, "0.6")));
  EXPECT_TRUE(SDKConfig::GetConfigSafe(BOOL_SHOW_BANNER_AUTOMATICALLY, true));
  EXPECT_THROW(SDKConfig::GetConfig(BOOL_SHOW_BANNER_AUTOMATICALLY), std::out_of_range);
  SDKConfig::SetConfig(INT_INTERSTITIAL_SHOW_GAP, 45);
  EXPECT_EQ(SDKConfig::GetConfig<int>(INT_INTERSTITIAL_SHOW_GAP), 45);
}

TEST_F(SdkTables, BrokenResourcesLeaveDefaultsAndOneErrorThatQuotesNothing) {
  WriteFile("settings.json", R"({"STR_ADJUST_APP_TOKEN": "hush)");
  _options.resourcesFolder = _options.dataFolder;
  LaunchSdk();
  EXPECT_EQ(SDKConfig::GetConfig<std::string>(STR_ADJUST_APP_TOKEN), "");
  EXPECT_THAT(SDKConfig::GetSpecialFormattedConfigSafe(STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS), IsEmpty());
  EXPECT_THAT(SDKConfig::GetConfig<std::string>(STR_IRON_SRC_URL_PRIVACY_POLICY), StartsWith("https://example.com/"));
  EXPECT_THAT(ProjectGitStatus::GitRevisions(), ElementsAre(Pair("ERROR", "ERROR")));
  EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre(AllOf(HasSubstr("settings.json"), Not(HasSubstr("hush")))));
}

TEST_F(SdkTables, AGlobalEntryReportsEachStateAndStaysDeleted) {
  const GlobalData::Entry entry = GlobalData::Get("k");
  entry->SetListener(&_owner, [&](GlobalData::GlobalDataObject& changed) {
    _trace += fmt::format("{} {} ", EnumName(changed.CurrentState()), changed.GetData<int>());
  });
  GlobalData::Set("k", 1);
  GlobalData::Set("k", 2);
  GlobalData::Delete("k");
  entry->Set(3);
  EXPECT_THROW(GlobalData::Delete("k"), std::out_of_range);
  GlobalData::Set("k", 4);
  EXPECT_EQ(_trace, "Created 1 Updated 2 Deleted 2 ");
}

TEST_F(SdkTables, CsvRowsAreKeyedAndChecked) {
  const CSVParser::Table expected{{"a", {{"Key Id", "a"}, {"N", "x"}, {"V", "1"}}}};
  EXPECT_EQ(CSVParser::ParseAsCSV("Key Id,N,V\r\na,x,1\r,y,2\n"), expected);
  EXPECT_EQ(CSVParser::ParseAsCSV("Key Id,N\na,x"), CSVParser::Table());
  EXPECT_EQ(CSVParser::ParseAsCSV(""), std::nullopt);
  EXPECT_THAT(TakeLogged(LogType::Error), SizeIs(2));
  EXPECT_THROW(CSVParser::ParseAsCSV("Key Id,N,V\na,x"), std::out_of_range);
  EXPECT_THROW(CSVParser::ParseAsCSV("Key Id,N,V\na,x,1\na,y,2"), std::invalid_argument);
}

}  // namespace
