/*
 * Checks the SDK's helpers for collections, JSON, version strings and text by comparing return
 * values, and the touch tracker by feeding presses through the engine's input. The touch listeners
 * append to one trace string, so a single comparison covers both which events came and in what
 * order.
 */
#include "engine/input/input.h"
#include "sdk/core/utilities/collection_utilities.h"
#include "sdk/core/utilities/serializing_utility.h"
#include "sdk/core/utilities/string_utilities.h"
#include "sdk/core/utilities/touch_tracking_utility.h"
#include "tests/sdk/core/sdk_core_test.h"

namespace {

using namespace engine;
using namespace sdk;
using namespace testing;
using testing_support::SdkCoreTest;

using namespace utilities;
using SdkUtilities = SdkCoreTest;

TEST_F(SdkUtilities, CollectionsMergeInOrder) {
  using Utilities = DictionaryUtilities;
  Dictionary values{{"b", 1}, {"a", true}};
  // SKIP leaves "b" at 1 and only appends "c"; the text lists the keys in the order they were
  // inserted.
  Utilities::AddRange(values, {{"b", 2}, {"c", .5f}}, Utilities::ConflictMode::SKIP);
  EXPECT_EQ(Utilities::ToPairedString(values), "b : 1\na : True\nc : 0.5");
  Utilities::AddRange(values, {{"b", 2}}, Utilities::ConflictMode::OVERWRITE);
  // The sub-dictionary follows the order of the requested keys and drops "z", which has no value.
  EXPECT_EQ(Utilities::ToPairedString(Utilities::GetSubDictionary(values, {"c", "z", "b"})), "c : 0.5\nb : 2");
  using Numbers = std::map<int, int>;
  // The incoming value is the first argument of the combining function: 10 - 3 gives 7.
  EXPECT_EQ(Utilities::MergeDictionariesIntoNewOne(Numbers{{1, 3}}, {{1, 10}, {2, 4}}, std::minus()),
            (Numbers{{1, 7}, {2, 4}}));
  EXPECT_THAT(ArrayUtilities::MergeDistinctAsNew<int>({1, 2, 2}, {2, 3}), ElementsAre(1, 2, 3));
}

TEST_F(SdkUtilities, JsonKeepsItsOrderAndNestsAFewHundredDeepAtMost) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(sdk::Value::FromJson(nested(sdk::Value::kMostNesting)));
  for (const int depth : {sdk::Value::kMostNesting + 1, 30000}) EXPECT_FALSE(sdk::Value::FromJson(nested(depth)));

  const std::optional<sdk::Value> value =
      sdk::Value::FromJson(R"({"b":1, "a":[2,{"c":null}], "b":18446744073709551615})");
  ASSERT_TRUE(value);
  // The repeated "b" keeps its first place but takes its last value. 2^64 - 1 does not fit a
  // signed 64-bit integer and comes out as a double.
  EXPECT_EQ(SerializingUtility::ToJson(*value), R"({"b":1.8446744073709552e+19,"a":[2,{"c":null}]})");
}

TEST_F(SdkUtilities, VersionsCompareByNumberThenByLength) {
  // As text "1.10" would sort before "1.9"; by number 9 < 10. With equal leading parts the longer
  // version is the higher one.
  for (const auto& [lower, higher] : {std::pair{"1.9", "1.10"}, {"1.2", "1.2.0"}, {"1.9.9", "2"}}) {
    EXPECT_TRUE(StringUtilities::IsVersionLessThanOrEqual(lower, higher)) << lower;
    EXPECT_FALSE(StringUtilities::IsVersionGreaterThanOrEqual(lower, higher)) << lower;
  }
  EXPECT_THROW(StringUtilities::IsVersionLessThanOrEqual("1.x", "1.2"), std::invalid_argument);
}

TEST_F(SdkUtilities, TextsMixByCodeUnit) {
  // "9" is 57, which adds nothing.
  EXPECT_EQ(StringUtilities::ScrambleBy("99999", "9:"), "ABABA");
  // The text folds onto itself at the wanted length: '9' + ':' is 115, one past 2 * 57, giving
  // 'B', and '9' + ';' gives 'C'.
  EXPECT_EQ(StringUtilities::ShrinkWithBlending("99:;", 2), "BC");
  EXPECT_EQ(StringUtilities::ShrinkWithBlending("short", 64), "short");
  // Both bounds are exclusive: 'Z' is 90 and 'a' is 97, and both stay.
  EXPECT_EQ(StringUtilities::DoForAllCharsInRange("Z[`a", 90, 97, [](char16_t) { return u'-'; }), "Z--a");
}

TEST_F(SdkUtilities, OnlyTheNewestTouchIsTracked) {
  using instanced::TouchTrackingUtility;
  TouchTrackingUtility::Initialize();
  TouchTrackingUtility::TouchDownTracked.Add(&_owner, [&](int count) { _trace += fmt::format("down{} ", count); });
  TouchTrackingUtility::TouchUpTracked.Add(&_owner, [&](int count) { _trace += fmt::format("up{} ", count); });
  // FeedPress runs no frame, so both fingers land in the one frame that Press runs and are
  // reported as a single "down2".
  Input::FeedPress(0, {10, 10});
  Press({20, 20}, 1);
  Lift(0);
  Lift(1);
  EXPECT_EQ(_trace, "down2 up1 ");
}

}  // namespace
