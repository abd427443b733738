#include "tests/sdk/core/sdk_core_test.h"

namespace {

using namespace engine;
using namespace sdk;
using namespace testing;
using testing_support::SdkCoreTest;

using Bus = SdkCoreTest;

struct Counter : Tracked {
  void Count() { ++count; }
  void Add(int amount) { count += amount; }
  int count = 0;
};

TEST_F(Bus, ASendRunsOnlyItsOwnListInOrder) {
  ZembrixSDK::AddListener("e", &_owner, Note('a'));
  ZembrixSDK::AddListener("e", &_owner, Note('b'), {.order = 0});
  ZembrixSDK::AddListener("e", &_owner, Note('c'), {.order = 9});
  ZembrixSDK::AddListener({"e", "other"}, &_owner, Note('f'));
  ZembrixSDK::AddListener("e", &_owner, [&](const std::string& text) { _trace += text; });
  ZembrixSDK::AddListener("e", &_owner, [&](const sdk::Value&) { _trace += '0'; }, {.order = 0});
  ZembrixSDK::SendSDKEvent("e", nullptr);
  EXPECT_EQ(TakeTrace(), "bac");
  ZembrixSDK::SendSDKEvent("e", "x");
  EXPECT_EQ(TakeTrace(), "0x");
  ZembrixSDK::SendSDKEvent({"e", "other"});
  EXPECT_EQ(TakeTrace(), "f");
}

TEST_F(Bus, AListenerIsItsOwnerAndHandlerAndEndsWithItsOwner) {
  Counter kept, removed;
  for (Counter* counter : {&kept, &kept, &removed}) ZembrixSDK::AddListener("e", counter, &Counter::Count);
  ZembrixSDK::AddListener("e", &removed, &Counter::Add);
  ZembrixSDK::AddListener("e", std::make_unique<Tracked>().get(), Note('x'));
  ZembrixSDK::RemoveListener("e", &removed, &Counter::Count);
  ZembrixSDK::SendSDKEvent("e");
  ZembrixSDK::SendSDKEvent("e", 10);
  EXPECT_EQ(kept.count, 2);
  EXPECT_EQ(removed.count, 10);
  EXPECT_EQ(_trace, "");

  EXPECT_THROW(ZembrixSDK::RemoveListener("never", &kept, &Counter::Count), std::out_of_range);
  EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre(HasSubstr("never")));
}

TEST_F(Bus, AThrowingListenerEndsThatSendOnly) {
  ZembrixSDK::AddListener("e", &_owner, [&] {
    ZembrixSDK::AddListener("e", &_owner, Note('n'), {.order = 0});
    if (_trace.empty()) throw std::runtime_error("boom");
  });
  ZembrixSDK::AddListener("e", &_owner, Note('a'));
  ZembrixSDK::SendSDKEvent("e");
  EXPECT_EQ(_trace, "");
  EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre(HasSubstr("boom")));
  ZembrixSDK::SendSDKEvent("e");
  EXPECT_EQ(_trace, "na");
}

TEST_F(Bus, TriggerOnceBelongsToTheWholeEntry) {
  ZembrixSDK::AddListener("e", &_owner, Note('a'));
  ZembrixSDK::AddListener("e", &_owner, [&](int) { _trace += 'd'; }, {.triggerOnce = true});
  ZembrixSDK::SendSDKEvent("e");
  ZembrixSDK::SendSDKEvent("e");
  ZembrixSDK::SendSDKEvent("e", 1);
  ZembrixSDK::AddListener("e", &_owner, Note('b'));
  ZembrixSDK::SendSDKEvent("e");
  EXPECT_EQ(_trace, "aab");
}

TEST_F(Bus, NamesStayEmittedUntilTheFrameInWhichTheyAreConsumedEnds) {
  EXPECT_TRUE(ZembrixSDK::IsEventEmitted(ZembrixEvent::Engine::kOnUpdate));
  ZembrixSDK::DoIfOrWhenOccured("e", &_owner, Note('w'));
  ZembrixSDK::SendSDKEvent("e");
  ZembrixSDK::DoIfOrWhenOccured("e", &_owner, Note('n'));
  ZembrixSDK::SendSDKEvent("e");
  EXPECT_EQ(_trace, "wnw");

  EXPECT_FALSE(ZembrixSDK::ConsumeIfEmitted("e", "never"));
  RunFrames();
  EXPECT_TRUE(ZembrixSDK::ConsumeIfEmitted("e"));
  EXPECT_TRUE(ZembrixSDK::IsEventEmitted("e"));
  RunFrames();
  EXPECT_FALSE(ZembrixSDK::IsEventEmitted("e"));
}

}  // namespace
