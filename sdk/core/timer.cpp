/*
 * Measures unscaled time against a duration by polling: while subscribed, Update checks Elapsed
 * each frame, and the background events move time away into _totalStopDuration. Completion
 * unsubscribes and then runs the callbacks, the second of which may restart the countdown. A done
 * timer needs Restart, since Start alone leaves _isDone set and Update returns at once.
 */
#include "sdk/core/timer.h"

#include <deque>

#include "engine/core/time.h"
#include "sdk/core/event_bus.h"
#include "sdk/core/zembrix_event.h"

namespace com::zembrix::sdk {

using engine::Time;
using ZembrixEvent::BackgroundHandling::kOnBackground;
using ZembrixEvent::BackgroundHandling::kOnForeground;
using ZembrixEvent::Engine::kOnUpdate;

Timer& Timer::Create() {
  // Never freed; a deque, because emplace_back leaves earlier elements where they are, so
  // references handed out stay valid.
  static auto& timerCache = *new std::deque<Timer>;
  return timerCache.emplace_back().Start();
}

Timer& Timer::SetDuration(float duration) {
  _duration = duration;
  return *this;
}

Timer& Timer::AlterDuration(float newDuration) {
  _duration = newDuration;
  if (newDuration <= Elapsed()) return *this;
  _isDone = false;
  if (!_isPaused) Subscribe();
  return *this;
}

Timer& Timer::RetryOnFail() {
  _retryOnFail = true;
  return *this;
}

Timer& Timer::SetRetryDurationsOnFail(std::vector<int> timeIntervals) {
  _retryIntervals = std::move(timeIntervals);
  return RetryOnFail();
}

Timer& Timer::Start() {
  _startTime = Time::UnscaledNow();
  _isPaused = false;
  Subscribe();
  return *this;
}

Timer& Timer::Reset() {
  _stopTimestamp = _totalStopDuration = 0;
  _isDone = false;
  return *this;
}

Timer& Timer::Restart() { return Reset().Start(); }

Timer& Timer::PauseTimer() {
  if (std::exchange(_isPaused, true)) return *this;
  // Taken before the background time is zeroed, as Elapsed subtracts it. Started at 100, with 5 s
  // in the background and paused at 120, it saves 15; resuming at 200 moves the start to 185.
  _pausedElapsed = Elapsed();
  _totalStopDuration = 0;
  Unsubscribe();
  return *this;
}

Timer& Timer::ResumeTimer() {
  if (!std::exchange(_isPaused, false)) return *this;
  _startTime = Time::UnscaledNow() - _pausedElapsed;
  Subscribe();
  return *this;
}

float Timer::Elapsed() const { return static_cast<float>(Time::UnscaledNow() - _startTime - _totalStopDuration); }

void Timer::Update() {
  // A timer paused earlier in this frame is still on the frame's list.
  if (_isDone || !_isSubscribed || Elapsed() < _duration) return;
  Unsubscribe();
  _isDone = true;

  // The callbacks run as copies, since they may replace themselves or destroy the timer.
  const engine::Lifeline self = GetLifeline();
  if (const engine::Action onComplete = _onComplete) onComplete();
  if (!self.IsAlive() || !_retryOnFail) return;
  const std::function<bool()> hasSucceeded = _onCompleteBool;
  if (!hasSucceeded || hasSucceeded() || !self.IsAlive()) return;

  if (!_retryIntervals.empty()) {
    // With {5, 10, 20} the retries wait 10, 20, 5 and so on.
    _retryCount = (_retryCount + 1) % _retryIntervals.size();
    _duration = static_cast<float>(_retryIntervals[_retryCount]);
  }
  Restart();
}

void Timer::OnStop() { _stopTimestamp = Time::UnscaledNow(); }

// A timer started while in the background counts from its start: gone at 100, started at 105 and
// back at 130, it leaves out 25 s. Leaving out 30 would make Elapsed negative.
void Timer::OnResume() { _totalStopDuration += Time::UnscaledNow() - std::max(_stopTimestamp, _startTime); }

void Timer::Subscribe() {
  if (std::exchange(_isSubscribed, true)) return;
  OnStop();  // if this is the background already, the stop counts from here
  EventBus::AddListener(kOnUpdate, this, &Timer::Update);
  EventBus::AddListener(kOnBackground, this, &Timer::OnStop);
  EventBus::AddListener(kOnForeground, this, &Timer::OnResume);
}

void Timer::Unsubscribe() {
  if (!std::exchange(_isSubscribed, false)) return;
  for (const std::string_view name : {kOnUpdate, kOnBackground, kOnForeground}) EventBus::RemoveListeners(name, this);
}

}  // namespace com::zembrix::sdk
