#pragma once

#include <functional>
#include <optional>

#include "engine/core/event.h"
#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "tools/playtest/options.h"

namespace playtest {

/// The real game on a virtual clock: launched by the constructor, and closed like a window by the destructor. One per
/// process. Times are seconds on that clock, and points are in screen units.
class Driver {
 public:
  static constexpr double kFrame = 1. / 60;

  struct FrameCost {
    double logicMilliseconds;
    double totalMilliseconds;  ///< With drawing finished, if the frame was drawn.
  };

  Driver(const Options& options, engine::Display display);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  /// Raised after every frame.
  engine::Event<const FrameCost&> Stepped;

  double Now() const { return _clock.Seconds(); }
  void Step();
  void Wait(double seconds);
  /// False if it has not come true in that time.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);
  void StayInBackground(double seconds);
  /// Leaves the game to the person at the window, until they close it.
  void HandOverToWindow();

  // One finger. Each of these runs the frames that it takes.

  void Press(engine::Vec2 point);
  /// At an even speed, slowed to a person's top speed if need be. Throws unless the finger is down.
  void MoveTo(engine::Vec2 point, double seconds);
  void Lift();
  void Tap(engine::Vec2 point);

 private:
  /// Removed again at the end; empty when the player's folder was given.
  struct TemporaryFolder {
    std::filesystem::path path;
    ~TemporaryFolder();
  };

  TemporaryFolder _temporary;
  engine::ManualClock _clock;
  bool _drawsEveryFrame;
  std::optional<engine::Vec2> _finger;
};

/// Takes a screenshot and saves it, making the file's folder if need be.
engine::Bitmap SaveShot(const std::filesystem::path& file);

}  // namespace playtest
