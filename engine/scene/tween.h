#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/curve.h"

namespace engine {

class Object;
struct TweenState;

/// A handle on a running tween; dropping the handle does not stop it. Every operation is harmless on an empty handle
/// and once the tween has ended.
///
/// A tween is linear and on game time unless told otherwise. It first moves in the frame after the one that made it,
/// takes its start value when its delay ends, runs while its owner is inactive, and ends with its owner.
///
///     tween::MoveLocal(lid, open, .3f).Ease(Ease::OutBack).OnComplete([this] { Pay(); });
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

  Tween Ease(engine::Ease ease) const;
  /// A curve over [0, 1].
  Tween Ease(Curve curve) const;
  Tween Delay(float seconds) const;
  Tween Unscaled(bool unscaled = true) const;
  /// Plays `times` times in all. A repeating `tween::Delay` calls its action every time.
  Tween Loop(int times = kForever) const;
  /// There and back again, `times` times.
  Tween PingPong(int times = kForever) const;
  /// Adds to what runs at the end, after the final value has been written.
  Tween OnComplete(Action action) const;
  /// Ends with `owner` too, and counts as its own for `tween::CancelAll`. For a tween on one object whose completion
  /// uses another.
  Tween OwnedBy(const Tracked& owner) const;

  /// Still to finish, even if paused or waiting for its delay.
  bool IsActive() const;
  void Pause() const;
  void Resume() const;
  /// Keeps the share already played.
  void SetDuration(float seconds) const;
  /// Leaves the value where it is.
  void Cancel(bool runCompletion = false) const;

 private:
  std::weak_ptr<TweenState> _state;
};

namespace tween {

/// A delay of 0 fires on the next tick.
Tween Delay(const Tracked& owner, float seconds, Action action);

Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween Value(const Tracked& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);
Tween Value(const Tracked& owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

// These are owned by the object that they move.

Tween Move(Object& object, Vec3 to, float seconds);
/// Follows `target` if that moves meanwhile.
Tween MoveTo(Object& object, Object& target, float seconds);
Tween MoveLocal(Object& object, Vec3 to, float seconds);
/// One coordinate only (0 is x), leaving the others to whoever else moves them.
Tween MoveAxis(Object& object, int axis, float to, float seconds);
Tween MoveLocalAxis(Object& object, int axis, float to, float seconds);
/// The short way round.
Tween Rotate(Object& object, Quat to, float seconds);
Tween RotateLocal(Object& object, Quat to, float seconds);
/// By any angle about one of its own axes; loops add up.
Tween RotateAround(Object& object, Vec3 localAxis, float degrees, float seconds);
Tween Scale(Object& object, Vec3 to, float seconds);

void CancelAll(const Tracked& owner);
/// Those of the object and of its components.
void CancelAll(const Object& object);
bool IsAnyActive(const Tracked& owner);

/// For the frame loop.
void Tick();

}  // namespace tween
}  // namespace engine
