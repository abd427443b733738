#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"

namespace com::zembrix::sdk {

/// A countdown in unscaled seconds that leaves out time in the background. It is made idle, checks itself every frame
/// while it runs, and stops when destroyed. Main thread only.
class Timer : public engine::Tracked {
 public:
  /// A started timer that lives for the rest of the run.
  static Timer& Create();

  Timer& SetDuration(float duration);
  /// Also revives a timer whose new duration has not passed yet, measured from its old start.
  Timer& AlterDuration(float newDuration);
  /// Takes an action, or a check that returns whether it succeeded. A timer may have one of each.
  template <class Callback>
  Timer& SetOnComplete(Callback callback) {
    if constexpr (std::is_same_v<std::invoke_result_t<Callback&>, bool>) {
      _onCompleteBool = std::move(callback);
    } else {
      _onComplete = std::move(callback);
    }
    return *this;
  }
  /// Runs the check on completion, and starts again whenever it fails.
  Timer& RetryOnFail();
  /// The same, going round these durations from the second one on.
  Timer& SetRetryDurationsOnFail(std::vector<int> timeIntervals);

  Timer& Start();
  /// Forgets that it was done, and any time in the background.
  Timer& Reset();
  Timer& Restart();
  Timer& PauseTimer();
  Timer& ResumeTimer();

  bool IsDone() const { return _isDone; }
  float Duration() const { return _duration; }
  /// Keeps growing while paused; resuming takes the pause out again.
  float Elapsed() const;
  float ElapsedTime() const { return Elapsed(); }

 private:
  void Update();
  void OnStop();
  void OnResume();
  void Subscribe();
  void Unsubscribe();

  float _duration = 0;
  double _pausedElapsed = 0;
  double _stopTimestamp = 0;
  double _totalStopDuration = 0;
  double _startTime = 0;
  std::vector<int> _retryIntervals;
  size_t _retryCount = 0;
  bool _isDone = false;
  bool _retryOnFail = false;
  bool _isPaused = false;
  bool _isSubscribed = false;
  engine::Action _onComplete;
  std::function<bool()> _onCompleteBool;
};

}  // namespace com::zembrix::sdk
