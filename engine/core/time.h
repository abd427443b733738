#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using UtcTime = std::chrono::system_clock::time_point;

/// Where time comes from.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Since launch; never goes back, and counts time in the background.
  virtual double Seconds() const = 0;
  virtual UtcTime Utc() const = 0;
};

/// Stands still until told otherwise: the clock of tests and tools. It counts whole ticks, so that sixty frames are
/// one second exactly and a scripted time means what it says.
class ManualClock : public Clock {
 public:
  /// A frame of 1/60 s, a millisecond and a microsecond are each a whole number of these.
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 60'000'000>>;

  /// To the nearest tick.
  void Advance(double seconds);
  void Advance(Ticks ticks) { _elapsed += ticks; }
  double Seconds() const override { return std::chrono::duration<double>(_elapsed).count(); }
  UtcTime Utc() const override;

 private:
  Ticks _elapsed{0};
};

/// Game time, which follows the time scale, and unscaled time, which does not. All in seconds. Main thread only.
class Time {
 public:
  static constexpr float kPhysicsStep = .02f;
  /// Game time never advances by more than this in a frame, so a hitch slows the game and breaks nothing.
  static constexpr float kLongestFrame = .1f;
  /// Frame times are floats, so sixty of them may fall this much short of a second.
  static constexpr double kTolerance = 1e-6;

  /// Game time since the last frame; `kPhysicsStep` inside a physics step.
  static float Delta();
  /// Includes any time spent in the background.
  static float UnscaledDelta();
  /// At the start of this frame.
  static double Now();
  static double UnscaledNow();
  /// The clock itself, which also moves within a frame.
  static double RealNow();
  static UtcTime UtcNow();
  static int64_t FrameCount();

  static float Scale();
  /// Takes effect from the next frame. At 0 frames, input and unscaled motion go on; physics does not.
  static void SetScale(float scale);
  /// Stops game time whatever the scale, and leaves the scale to the game: for what covers it, such as an ad.
  static void SetHeld(bool isHeld);

  // For the frame loop.

  /// `clock` must outlive its use; null means the system's.
  static void UseClock(const Clock* clock);
  static void BeginFrame();
  /// Brings `UnscaledNow` up to date between frames.
  static void RefreshUnscaled();
  /// Enters the next physics step that is due in this frame, if there is one.
  static bool NextPhysicsStep();
  /// How far game time has gone from the last physics step to the next, from 0 to 1.
  static float PhysicsStepShare();
};

}  // namespace engine
