#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"

namespace testing_support {

/// The engine on a manual clock, with a fresh data folder. An exception that reaches the log fails the test unless
/// `TakeLogged` claims it.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1. / 60;

  EngineTest();
  /// Starts an empty program. Override it to prepare files or options first, then call `Launch`.
  void SetUp() override { Launch(); }
  void TearDown() override;

  void Launch(const engine::Program& program = {});

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// False if it has not come true within that much time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
  /// The same for what other threads bring about: frames run while the game's clock stands still.
  [[nodiscard]] bool RunUntilInRealTime(const std::function<bool()>& condition, double seconds = 30);

  /// Each of these runs the frames that it takes.
  void Press(engine::Vec2 point, int finger = 0);
  void MoveFinger(engine::Vec2 point, int finger = 0);
  void Lift(int finger = 0);
  void Tap(engine::Vec2 point);

  /// The messages of that type since the last call.
  std::vector<std::string> TakeLogged(engine::LogType type);

  engine::ManualClock _clock;
  engine::LaunchOptions _options;

 private:
  std::mutex _logMutex;
  std::vector<std::pair<engine::LogType, std::string>> _logged;
  int _logCallback;
  bool _isLaunched = false;
};

}  // namespace testing_support
