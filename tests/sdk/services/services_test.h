/*
 * Gives the service tests a fixture that launches the SDK with its local clients and reads back
 * the files those clients write. `_stored`, files made with `Write` and the clients' knobs take
 * effect only if set before `Start`. Afterwards a test runs frames and asks `Lines`, `Names` or
 * `Last` for the recorded events, or gathers bus events with `Collect`.
 */
#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "sdk/clients/local/local_clients.h"
#include "sdk/core/session_tracking.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/touch_tracking_utility.h"
#include "sdk/core/zembrix_runtime.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/start_up.h"
#include "tests/support/engine_test.h"

namespace testing_support {

using namespace com::zembrix::sdk;
using namespace com::zembrix::sdk::clients;
using engine::LogType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Stands in for the ad screen without drawing anything. It remembers only the banner's state; the
// test plays the user by calling `CloseTapped` on it.
struct UnseenAds : HouseAdPresenter {
  void SetBannerVisible(bool isVisible) override { isBannerVisible = isVisible; }
  void Open(HouseAd) override {}
  void ShowCountdown(float, float) override {}
  void Close() override {}

  bool isBannerVisible = false;
};

/// The whole SDK over its local clients. A test prepares files and knobs, then calls `Start`.
class ServicesTest : public EngineTest {
 protected:
  using Json = nlohmann::json;
  static constexpr char kFileA[] = "analytics-a.jsonl";
  static constexpr char kFileB[] = "analytics-b.jsonl";
  static constexpr char kAttributionFile[] = "attribution.jsonl";

  // Gives the configuration fetch a valid, empty file. A test's own `Write` replaces it, and a
  // derived `SetUp` has to call this one.
  void SetUp() override { Write("remote-config.json", "{}"); }

  /// `prepare` runs before the services' own hooks.
  void Start(const engine::Action& prepare = [] {}) {
    using enum engine::LoadStage;
    const auto store = [this] {
      for (const auto& [key, value] : _stored) UserData::Save(key, value);
    };
    // The order within a stage matters: `store` can save only after `UserData::Init`, and
    // `prepare` must find the SDK initialised so that it can add listeners.
    engine::Program program{.hooks = {{AfterAssembliesLoaded, ZembrixSDK::Init},
                                      {AfterAssembliesLoaded, UserData::Init},
                                      {AfterAssembliesLoaded, ZembrixSessionTracking::RegisterSessionHandling},
                                      {AfterAssembliesLoaded, store},
                                      {AfterAssembliesLoaded, prepare},
                                      {BeforeSceneLoad, ZembrixCoroutineRunner::Init},
                                      {BeforeSceneLoad, ZembrixRuntime::Initialize},
                                      {BeforeSceneLoad, ZembrixBackgroundTracking::Initialize},
                                      {AfterSceneLoad, utilities::instanced::TouchTrackingUtility::Initialize}}};
    std::ranges::copy(ServiceStartupHooks(), std::back_inserter(program.hooks));
    // Set before `Launch`, so the ad client has its presenter from the first frame.
    Local().ads.SetPresenter(_ads);
    Launch(program);
    // Enough for clients that answer promptly. One with a latency of a second is still starting
    // when `Start` returns, which several tests rely on.
    RunFrames(10);
  }

  // The temporary stream closes at the end of the statement, so the text is in the file when this
  // returns.
  void Write(std::string_view name, std::string_view text) const { std::ofstream(_options.dataFolder / name) << text; }

  /// The lines of a client's file whose event begins with `prefix`.
  std::vector<Json> Lines(std::string_view file, std::string_view prefix) const {
    // Without the flush, events still waiting to be written would be missing from the result.
    engine::Files::Flush();
    std::vector<Json> lines;
    std::ifstream stream(_options.dataFolder / file);
    // A file that was never created gives an empty list, as the first read fails. An empty prefix
    // matches every line.
    for (std::string text; std::getline(stream, text);) {
      Json line = Json::parse(text);
      if (line["event"].get<std::string>().starts_with(prefix)) lines.push_back(std::move(line));
    }
    return lines;
  }
  std::vector<std::string> Names(std::string_view file, std::string_view prefix) const {
    std::vector<std::string> names;
    for (const Json& line : Lines(file, prefix)) names.push_back(line["event"]);
    return names;
  }
  // Matches by prefix too, so "AD_INT_START" also finds "AD_INT_START_IronSource". Without a match
  // the result is a null value, and a comparison on one of its keys fails instead of crashing.
  Json Last(std::string_view file, std::string_view event) const {
    const std::vector<Json> lines = Lines(file, event);
    return lines.empty() ? Json() : lines.back()["params"];
  }

  /// Collects the payloads of a bus event from now on.
  template <class Payload>
  void Collect(std::string_view event, std::vector<Payload>& into) {
    // The listener keeps a reference to `into`, so the vector has to outlive any further sending
    // of the event.
    ZembrixSDK::AddListener(event, &_owner, [&into](const Payload& payload) { into.push_back(payload); });
  }

  Dictionary _stored{{"USER_CONSENT", true}};  ///< What earlier runs left in the user data.
  UnseenAds _ads;
  engine::Tracked _owner;
};

}  // namespace testing_support
