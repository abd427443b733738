/*
 * Builds an animation from bound tracks and time-sorted events, through methods that return the
 * clip so that calls can be chained. The keyed setters all go through Track, which stores a
 * function of time beside the target's lifeline. Apply then runs those functions for one moment,
 * while FireEvents runs the actions lying between two moments, forwards or backwards.
 */
#include "engine/core/log.h"
#include "engine/motion/animator.h"

namespace engine {

Clip& Clip::Loop() {
  // A clip of no length never loops, because FireEvents divides by _seconds when it does.
  _loops = _seconds > 0;
  return *this;
}

Clip& Clip::Position(Object& target, Curve3 keys) {
  return Track(target, [&target, keys = std::move(keys)](float time) { target.SetLocalPosition(keys(time)); });
}

Clip& Clip::Rotation(Object& target, Curve3 keys) {
  return Track(target, [&target, keys = std::move(keys)](float time) { target.SetLocalEulerAngles(keys(time)); });
}

Clip& Clip::Scale(Object& target, Curve keys) {
  return Track(target, [&target, keys = std::move(keys)](float time) { target.SetLocalScale(keys(time)); });
}

Clip& Clip::Scale3(Object& target, Curve3 keys) {
  return Track(target, [&target, keys = std::move(keys)](float time) { target.SetLocalScale(keys(time)); });
}

Clip& Clip::Active(Object& target, std::vector<std::pair<float, bool>> keys) {
  return Track(target, [&target, keys = std::move(keys)](float time) {
    // Keys must be sorted by time. With keys at 0 and 2, a time of 1.5 takes the first and 2 takes
    // the second; before the first key the object is left as it is.
    const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, bool>::first);
    if (next != keys.begin()) target.SetActive(std::prev(next)->second);
  });
}

Clip& Clip::Track(const Tracked& target, std::function<void(float)> apply) {
  _tracks.push_back({target.GetLifeline(), std::move(apply)});
  return *this;
}

Clip& Clip::Event(float time, Action action) {
  time = std::clamp(time, 0.f, _seconds);  // a sum of key times may overshoot the end by a hair
  // Inserting after equal times keeps events of the same moment in the order they were added.
  _events.insert(std::ranges::upper_bound(_events, time, {}, &TimedEvent::time), {time, std::move(action)});
  return *this;
}

void Clip::Apply(float time) const {
  for (const BoundTrack& track : _tracks) {
    // The functions hold a plain reference to their target, so its lifeline has to be checked
    // first.
    if (track.target.IsAlive()) Guarded("an animation track", [&] { track.apply(time); });
  }
}

void Clip::FireEvents(double from, double to, bool includingFrom) const {
  if (_events.empty()) return;
  const auto loopAt = [this](double time) { return _loops ? static_cast<int64_t>(std::floor(time / _seconds)) : 0; };
  const int direction = to < from ? -1 : 1;
  // In a looping clip of 2 seconds, going from 1.5 to 4.5 visits loops 0, 1 and 2.
  for (int64_t loop = loopAt(from); loop != loopAt(to) + direction; loop += direction) {
    for (size_t i = 0; i < _events.size(); ++i) {
      const TimedEvent& event = _events[direction > 0 ? i : _events.size() - 1 - i];
      const double time = static_cast<double>(loop) * _seconds + event.time;
      const bool isCrossed = time == from ? includingFrom : time >= std::min(from, to) && time <= std::max(from, to);
      if (isCrossed) Guarded("an animation event", event.action);
    }
  }
}

}  // namespace engine
