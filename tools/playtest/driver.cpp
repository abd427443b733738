/*
 * Runs the game one fixed frame at a time on a clock that the driver itself moves, so that waits
 * and gestures are counted in frames and not in real time. Waiting, pressing, moving and lifting
 * all come down to Step, which advances the clock, runs the logic, draws if asked to, and then
 * raises Stepped. The finger's place is kept between calls, since a move starts from where the
 * last one ended.
 */
#include "tools/playtest/driver.h"

#include <stdlib.h>

#include <utility>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "tools/playtest/game_under_test.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/measurements.h"
#include "tools/playtest/stand_ins.h"

namespace playtest {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kFinger = 0;
constexpr double kTapSeconds = .05;

// Rounds to the nearest frame: .05 s is 3 frames, and less than half a frame is none.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Driver::kFrame)); }

fs::path MakeTemporaryFolder() {
  std::string name = fs::temp_directory_path() / "glimwash-playtest-XXXXXX";
  // Fills in the X's within `name` itself, which is why the string must be writable, and creates
  // the folder.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Could not make " + name);
  return name;
}

}  // namespace

Driver::TemporaryFolder::~TemporaryFolder() {
  // With an error code to fill, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  if (!path.empty()) fs::remove_all(path, ignored);
}

Driver::Driver(const Options& options, Display display)
    : _temporary{options.data.empty() ? MakeTemporaryFolder() : fs::path()}, _drawsEveryFrame(options.draw) {
  // Both come before the start, so that they already hold while the game launches.
  KeepOffTheNetwork();
  Device::OverrideOnline(true);
  Application::Start(GameProgram(), {.display = display,
                                     .windowSize = options.size,
                                     .dataFolder = options.data.empty() ? _temporary.path : options.data,
                                     .resourcesFolder = options.resources,
                                     .seed = options.seed,
                                     .clock = &_clock});
}

Driver::~Driver() {
  // Done in the body, while the clock and the temporary folder still exist; members go only after
  // it.
  Application::Shutdown();
  Time::UseClock(nullptr);
}

void Driver::Step() {
  _clock.Advance(kFrame);
  const Stopwatch stopwatch;
  Application::RunFrame(false);
  // Read before drawing, so that the logic's share leaves drawing out; the second reading below
  // covers both.
  const double logic = stopwatch.Milliseconds();
  if (_drawsEveryFrame) {
    Guarded("drawing", Graphics::DrawFrame);
    Graphics::Finish();
  }
  Stepped({logic, stopwatch.Milliseconds()});
}

void Driver::Wait(double seconds) {
  for (int i = FramesIn(seconds); i > 0; --i) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is asked before the deadline is checked: one that already holds costs no frame,
  // and one that comes true on the last frame still counts.
  for (const double end = Now() + seconds; !condition(); Step()) {
    if (Now() >= end) return false;
  }
  return true;
}

void Driver::StayInBackground(double seconds) {
  Application::SetBackground(true);
  _finger.reset();  // going away cancels every touch
  // The whole absence passes in one jump, without a frame being run.
  _clock.Advance(seconds);
  Application::SetBackground(false);
}

void Driver::HandOverToWindow() {
  for (Stopwatch frame; Application::PollEvents(); Application::WaitForNextFrame()) {
    // The exchange restarts the stopwatch and yields the real time since the last frame, so here
    // the virtual clock keeps pace with the person.
    _clock.Advance(std::exchange(frame, {}).Milliseconds() / 1000);
    Application::RunFrame(true);
  }
}

void Driver::Press(Vec2 point) {
  Lift();
  _finger = point;
  Input::FeedPress(kFinger, point);
  Step();
}

void Driver::MoveTo(Vec2 point, double seconds) {
  if (!_finger) throw std::runtime_error("No finger is down");
  // No faster than a person, however short the time asked for.
  const auto slowest = static_cast<int>(std::ceil(glm::distance(*_finger, point) / (Hand::kTopSpeed * kFrame)));
  // A stroke of 990 units at 50 a frame needs 20 frames, even if .1 s, or 6 frames, was asked for.
  // The 1 makes sure that a move to the same point is still fed once.
  for (int left = std::max({FramesIn(seconds), slowest, 1}); left > 0; --left) {
    // Covers an equal part of what remains: with 4 frames left a quarter, then a third, a half and
    // all of it. The steps come out even, and the last lands on the point.
    _finger = Lerp(*_finger, point, 1 / static_cast<float>(left));
    Input::FeedMove(kFinger, *_finger);
    Step();
  }
}

void Driver::Lift() {
  // With no finger down this feeds nothing and runs no frame, so Press can call it every time.
  if (!std::exchange(_finger, std::nullopt)) return;
  Input::FeedLift(kFinger);
  Step();
}

void Driver::Tap(Vec2 point) {
  Press(point);
  Wait(kTapSeconds);
  Lift();
}

Bitmap SaveShot(const fs::path& file) {
  fs::create_directories(fs::absolute(file).parent_path());
  Bitmap shot = Graphics::Screenshot();
  shot.SavePng(file);
  return shot;
}

}  // namespace playtest
