/*
 * Moves values over time. The functions in `tween` put a state into one shared list and return a
 * weak handle, through which the chained calls edit that state while it is active. `Tick` advances
 * each active, unpaused tween once a frame: the delay runs out, `begin` reads the start value and
 * makes `apply`, and `apply` then sets the value on each step. A tween ends after its last leg,
 * when cancelled, when it throws, or when either owner is gone; `Tick` then removes it.
 */
#include "engine/scene/tween.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace engine {

struct TweenState {
  /// Takes the eased progress and the number of whole loops before it.
  using Apply = std::function<void(float progress, int loop)>;

  Lifeline owner;
  // The same as `owner` until `OwnedBy` replaces it.
  Lifeline secondOwner;
  std::function<Apply()> begin;  // reads the start value
  Apply apply;
  Action onLoop;
  std::vector<Action> completions;
  Ease ease = Ease::Linear;
  // Used instead of `ease` unless empty.
  Curve curve;
  float duration = 0;
  double delay = 0;
  double elapsed = 0;
  int64_t bornInFrame = 0;
  // A leg is one pass from start to end, or back. `leg` counts up to this number, so 0 or a
  // negative one repeats until the tween is cancelled.
  int legs = 1;
  int leg = 0;
  bool isPingPong = false;
  bool isUnscaled = false;
  bool isPaused = false;
  bool hasEnded = false;

  bool IsActive() const { return !hasEnded && owner.IsAlive() && secondOwner.IsAlive(); }
  bool BelongsTo(const Tracked& other) const {
    return owner == other.GetLifeline() || secondOwner == other.GetLifeline();
  }
};

namespace {

std::vector<std::shared_ptr<TweenState>>& Running() {
  static auto& running = *new std::vector<std::shared_ptr<TweenState>>;
  return running;
}

std::shared_ptr<TweenState> Launch(const Tracked& owner, float seconds) {
  auto state = std::make_shared<TweenState>();
  state->owner = state->secondOwner = owner.GetLifeline();
  state->duration = seconds;
  // `Tick` skips a tween in this frame, which lets the caller chain settings before the first
  // step.
  state->bornInFrame = Time::FrameCount();
  return Running().emplace_back(std::move(state));
}

Tween Launch(const Tracked& owner, float seconds, std::function<TweenState::Apply()> begin) {
  const auto state = Launch(owner, seconds);
  state->begin = std::move(begin);
  return Tween(state);
}

// Takes the shorter way round: a turn from 0 to 270 degrees goes 90 degrees backwards.
// `RotateAround` has no such limit.
Quat Between(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }
Color Between(Color from, Color to, float t) { return Lerp(from, to, t); }
template <class T>
T Between(T from, T to, float t) {
  return t == 1 ? to : LerpUnclamped(from, to, t);
}

template <class T, class Get, class Set>
Tween Drive(const Tracked& owner, T to, float seconds, Get get, Set set) {
  // The outer function runs once, after the delay, and reads `from`; the inner one runs on each
  // step.
  return Launch(owner, seconds, [=]() -> TweenState::Apply {
    return [=, from = T(get())](float progress, int) { set(Between(from, to, progress)); };
  });
}

template <class T>
Tween DriveProperty(Object& object, T to, float seconds, T (Object::*get)() const, Object& (Object::*set)(T)) {
  // Binding the raw pointer works because the object owns the tween, and `Tick` checks the owner
  // before each step.
  return Drive(object, to, seconds, std::bind_front(get, &object), std::bind_front(set, &object));
}

Tween DriveAxis(Object& object, int axis, float to, float seconds, Vec3 (Object::*get)() const,
                Object& (Object::*set)(Vec3)) {
  const auto read = [&object, get, axis] { return (object.*get)()[axis]; };
  const auto write = [&object, get, set, axis](float value) {
    // Read afresh on each step, so tweens on other axes of the same object can run at the same
    // time.
    Vec3 position = (object.*get)();
    position[axis] = value;
    (object.*set)(position);
  };
  return Drive(object, to, seconds, read, write);
}

template <class T>
Tween DriveValue(const Tracked& owner, T from, T to, float seconds, std::function<void(T)> apply) {
  const auto read = [from] { return from; };
  return Drive(owner, to, seconds, read, std::move(apply));
}

void Complete(TweenState& tween) {
  // Set first, so a completion finds the tween ended, and cancelling it from there does nothing.
  tween.hasEnded = true;
  for (const Action& action : std::exchange(tween.completions, {})) Guarded("the completion of a tween", action);
}

void Advance(TweenState& tween) {
  double seconds = tween.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
  // While time stands still, only a tween with neither duration nor delay goes on.
  if (seconds <= 0 && (tween.duration > 0 || tween.delay > 0)) return;
  if (tween.delay > 0) {
    tween.delay -= seconds;
    if (tween.delay > Time::kTolerance) return;
    // The rest of the frame goes to the motion: .1 left of the delay in a frame of .25 leaves .15.
    // A remainder within the tolerance counts as 0.
    seconds = std::max(0., -std::exchange(tween.delay, 0));
  }
  if (tween.begin) tween.apply = std::exchange(tween.begin, {})();

  tween.elapsed += seconds;
  // A duration of 0 is over at once, which also keeps it out of the division below.
  const bool legIsOver = tween.elapsed >= tween.duration - Time::kTolerance;
  if (tween.apply) {
    float t = legIsOver ? 1 : static_cast<float>(tween.elapsed / tween.duration);
    // Turned round before easing, so the way back retraces the way there: progress .25 on leg 1
    // gives .75.
    if (tween.isPingPong && tween.leg % 2 == 1) t = 1 - t;
    tween.apply(tween.curve.IsEmpty() ? Eased(tween.ease, t) : tween.curve(t), tween.isPingPong ? 0 : tween.leg);
  }
  // `apply` may have cancelled the tween or destroyed an owner; then no completion runs.
  if (!legIsOver || !tween.IsActive()) return;

  if (++tween.leg == tween.legs) return Complete(tween);
  // The excess carries over: 1.2 of 1 second leaves .2. One step ends at most one leg, so 2.5
  // leaves .5 and counts a single leg.
  tween.elapsed = tween.duration > 0 ? std::fmod(std::max(0., tween.elapsed - tween.duration), tween.duration) : 0;
  if (tween.onLoop) tween.onLoop();
}

// Leaves an ended tween alone and returns the handle either way, so a chain needs no checks.
template <class Change>
Tween Edit(const std::weak_ptr<TweenState>& handle, Change change) {
  if (const auto state = handle.lock(); state && state->IsActive()) change(*state);
  return Tween(handle);
}

}  // namespace

Tween Tween::Ease(engine::Ease ease) const {
  return Edit(_state, [&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Ease(Curve curve) const {
  return Edit(_state, [&](TweenState& tween) { tween.curve = std::move(curve); });
}

// Replaces what is left of the delay. A tween under way halts for that long, then goes on from
// where it was.
Tween Tween::Delay(float seconds) const {
  return Edit(_state, [&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::Unscaled(bool unscaled) const {
  return Edit(_state, [&](TweenState& tween) { tween.isUnscaled = unscaled; });
}

Tween Tween::Loop(int times) const {
  return Edit(_state, [&](TweenState& tween) { tween.legs = times; });
}

Tween Tween::PingPong(int times) const {
  // There and back is two legs, so 3 times makes 6.
  return Edit(_state, [&](TweenState& tween) { tween.legs = 2 * times, tween.isPingPong = true; });
}

Tween Tween::OnComplete(Action action) const {
  if (!action) return *this;
  return Edit(_state, [&](TweenState& tween) { tween.completions.push_back(std::move(action)); });
}

// The first owner stays; a second call replaces the one set here.
Tween Tween::OwnedBy(const Tracked& owner) const {
  return Edit(_state, [&](TweenState& tween) { tween.secondOwner = owner.GetLifeline(); });
}

bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && state->IsActive();
}

void Tween::Pause() const {
  Edit(_state, [](TweenState& tween) { tween.isPaused = true; });
}

void Tween::Resume() const {
  Edit(_state, [](TweenState& tween) { tween.isPaused = false; });
}

void Tween::SetDuration(float seconds) const {
  Edit(_state, [&](TweenState& tween) {
    // Keeps the progress: .5 of 2 seconds becomes 1 of 4. A duration of 0 cannot be divided by.
    if (tween.duration > 0) tween.elapsed *= seconds / tween.duration;
    tween.duration = seconds;
  });
}

void Tween::Cancel(bool runCompletion) const {
  Edit(_state, [&](TweenState& tween) {
    tween.hasEnded = true;
    // The value stays where it is; the end value is not applied.
    if (runCompletion) Complete(tween);
  });
}

namespace tween {

Tween Delay(const Tracked& owner, float seconds, Action action) {
  const auto state = Launch(owner, seconds);
  // Makes loops fire after each leg: with `Loop(3)`, twice from here and once as the completion.
  state->onLoop = action;
  return Tween(state).OnComplete(std::move(action));
}

Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return DriveValue(owner, from, to, seconds, std::move(apply));
}

Tween Value(const Tracked& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply) {
  return DriveValue(owner, from, to, seconds, std::move(apply));
}

Tween Value(const Tracked& owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
  return DriveValue(owner, from, to, seconds, std::move(apply));
}

Tween Move(Object& object, Vec3 to, float seconds) {
  return DriveProperty(object, to, seconds, &Object::Position, &Object::SetPosition);
}

// Follows the target as it moves. Once the target is gone, its last known position becomes the
// goal and the tween carries on.
Tween MoveTo(Object& object, Object& target, float seconds) {
  return Launch(object, seconds, [&object, target = Ref(target), to = target.Position()]() -> TweenState::Apply {
    return [&object, target, to = to, from = object.Position()](float progress, int) mutable {
      if (target) to = target->Position();
      object.SetPosition(Between(from, to, progress));
    };
  });
}

Tween MoveLocal(Object& object, Vec3 to, float seconds) {
  return DriveProperty(object, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween MoveAxis(Object& object, int axis, float to, float seconds) {
  return DriveAxis(object, axis, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween MoveLocalAxis(Object& object, int axis, float to, float seconds) {
  return DriveAxis(object, axis, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Rotate(Object& object, Quat to, float seconds) {
  return DriveProperty(object, to, seconds, &Object::Rotation, &Object::SetRotation);
}

Tween RotateLocal(Object& object, Quat to, float seconds) {
  return DriveProperty(object, to, seconds, &Object::LocalRotation, &Object::SetLocalRotation);
}

Tween RotateAround(Object& object, Vec3 localAxis, float degrees, float seconds) {
  return Launch(object, seconds, [&object, localAxis, degrees]() -> TweenState::Apply {
    return [&object, localAxis, degrees, from = object.LocalRotation()](float progress, int loop) {
      // Measured from the start rather than the last step, so errors do not add up. Loops keep
      // turning: 90 degrees at loop 2 and progress .5 gives 225.
      object.SetLocalRotation(from * AngleAxis(degrees * (static_cast<float>(loop) + progress), localAxis));
    };
  });
}

Tween Scale(Object& object, Vec3 to, float seconds) {
  return DriveProperty<Vec3>(object, to, seconds, &Object::LocalScale, &Object::SetLocalScale);
}

void CancelAll(const Tracked& owner) {
  // Only sets the flag, so no completions run.
  for (const auto& tween : Running()) tween->hasEnded |= tween->BelongsTo(owner);
}

// Covers the object and its components, but not its children.
void CancelAll(const Object& object) {
  CancelAll(static_cast<const Tracked&>(object));
  for (int i = 0; i < object.ComponentCount(); ++i) CancelAll(object.ComponentAt(i));
}

bool IsAnyActive(const Tracked& owner) {
  return std::ranges::any_of(Running(),
                             [&](const auto& tween) { return tween->IsActive() && tween->BelongsTo(owner); });
}

void Tick() {
  auto& running = Running();
  // A step may start tweens, which join the end of the list; their birth frame keeps them from
  // moving in this pass.
  for (size_t i = 0; i < running.size(); ++i) {
    TweenState& tween = *running[i];
    if (!tween.IsActive() || tween.isPaused || tween.bornInFrame == Time::FrameCount()) continue;
    try {
      Advance(tween);
    } catch (...) {
      tween.hasEnded = true;  // it would only throw again every frame
      Log::CurrentException("a tween");
    }
  }
  std::vector<std::shared_ptr<TweenState>> ended;  // freed last: what they hold may start or cancel tweens
  for (auto& tween : running) {
    if (!tween->IsActive()) ended.push_back(std::move(tween));
  }
  std::erase(running, nullptr);
}

}  // namespace tween
}  // namespace engine
