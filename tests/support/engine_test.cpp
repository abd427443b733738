/*
 * Runs the engine without a display, on the test's own clock and in a fresh temporary folder, so
 * that tests are repeatable and leave nothing behind. The constructor prepares the options and
 * captures the log, `Launch` starts the program, and the run and touch helpers step it frame by
 * frame. Captured messages are guarded by a mutex, since they may be logged from other threads.
 */
#include "tests/support/engine_test.h"

#include <stdlib.h>

#include <thread>

#include "engine/input/input.h"

namespace testing_support {

using namespace engine;

EngineTest::EngineTest() {
  std::string folder = std::filesystem::temp_directory_path() / "glimwash-test-XXXXXX";
  // `mkdtemp` writes the final name over the X's, so it needs the string's own writable buffer.
  _options = {.display = Display::None, .dataFolder = mkdtemp(folder.data()), .seed = 1, .clock = &_clock};
  _logCallback = Log::AddCallback([this](std::string_view message, std::string_view, LogType type) {
    const std::lock_guard lock(_logMutex);
    _logged.emplace_back(type, message);
  });
}

void EngineTest::TearDown() {
  // Shuts down while the log is still captured, so an exception logged on the way out also fails
  // the test. The folder goes last, when the engine no longer uses it.
  if (_isLaunched) Application::Shutdown();
  Log::RemoveCallback(_logCallback);
  for (const std::string& message : TakeLogged(LogType::Exception)) ADD_FAILURE() << "Logged exception: " << message;
  std::error_code ignored;
  std::filesystem::remove_all(_options.dataFolder, ignored);
}

void EngineTest::Launch(const Program& program) {
  Application::Start(program, _options);
  _isLaunched = true;
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so the frame sees a full step.
    _clock.Advance(kFrame);
    Application::RunFrame(false);
  }
}

// Rounds because the quotient is seldom exact: 65.9999 has to give 66 frames, not 65.
void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

// Tests the condition before the first frame, so one that already holds costs no time.
bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (const double end = _clock.Seconds() + seconds; !condition(); RunFrames()) {
    if (_clock.Seconds() >= end) return false;
  }
  return true;
}

// For work done on other threads: real time passes while the test's clock stands still.
bool EngineTest::RunUntilInRealTime(const std::function<bool()>& condition, double seconds) {
  using namespace std::chrono;
  for (const auto end = steady_clock::now() + duration<double>(seconds); !condition(); Application::RunFrame(false)) {
    if (steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

void EngineTest::Press(Vec2 point, int finger) {
  Input::FeedPress(finger, point);
  RunFrames();
}

void EngineTest::MoveFinger(Vec2 point, int finger) {
  Input::FeedMove(finger, point);
  RunFrames();
}

void EngineTest::Lift(int finger) {
  Input::FeedLift(finger);
  RunFrames();
}

void EngineTest::Tap(Vec2 point) {
  Press(point);
  Lift();
}

std::vector<std::string> EngineTest::TakeLogged(LogType type) {
  const std::lock_guard lock(_logMutex);
  std::vector<std::string> messages;
  // The predicate also collects what it removes, in the order logged, so a second call returns
  // only newer messages.
  std::erase_if(_logged, [&](const auto& entry) {
    if (entry.first == type) messages.push_back(entry.second);
    return entry.first == type;
  });
  return messages;
}

}  // namespace testing_support
