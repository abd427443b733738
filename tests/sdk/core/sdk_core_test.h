#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "sdk/core/session_tracking.h"
#include "sdk/core/user_data.h"
#include "sdk/core/zembrix_runtime.h"
#include "sdk/core/zembrix_sdk.h"
#include "tests/support/engine_test.h"

namespace testing_support {

/// The SDK's core without any service. A test may prepare files before it calls `LaunchSdk`.
class SdkCoreTest : public EngineTest {
 protected:
  void SetUp() override { LaunchSdk(); }

  void LaunchSdk() {
    using enum engine::LoadStage;
    Launch({.hooks = {{AfterAssembliesLoaded, sdk::ZembrixSDK::Init},
                      {AfterAssembliesLoaded, UserData::Init},
                      {AfterAssembliesLoaded, sdk::ZembrixSessionTracking::RegisterSessionHandling},
                      {BeforeSceneLoad, sdk::ZembrixCoroutineRunner::Init},
                      {BeforeSceneLoad, sdk::ZembrixRuntime::Initialize},
                      {BeforeSceneLoad, sdk::ZembrixBackgroundTracking::Initialize}}});
  }

  void StayInBackground(double seconds) {
    engine::Application::SetBackground(true);
    _clock.Advance(seconds);
    engine::Application::SetBackground(false);
  }

  void WriteFile(std::string_view name, std::string_view bytes) const {
    std::ofstream(_options.dataFolder / name, std::ios::binary) << bytes;
  }

  /// A callback that adds `letter` to `_trace`.
  auto Note(char letter) {
    return [this, letter] { _trace += letter; };
  }
  std::string TakeTrace() { return std::exchange(_trace, {}); }

  std::string _trace;
  engine::Tracked _owner;
};

}  // namespace testing_support
