#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace playtest {

/// One finger, no faster than a person's: the only way in which a player acts. Screen units, origin bottom left.
class Hand {
 public:
  static constexpr float kTopSpeed = 3000;  ///< Units a second.

  explicit Hand(int finger = 0) : _finger(finger) {}

  engine::Routine Press(engine::Vec2 point);
  engine::Routine MoveTo(engine::Vec2 point, float speed = 900);
  engine::Routine Lift();
  engine::Routine Tap(engine::Vec2 point);

  /// Lifts at once, for when a player is stopped in mid-stroke.
  void Release();
  bool IsDown() const { return _isDown; }
  engine::Vec2 Position() const { return _position; }

  /// A player says when its work is about half done, which is the moment for a picture.
  void MarkMidway() { Midway(); }
  engine::Event<> Midway;

 private:
  int _finger;
  engine::Vec2 _position;
  bool _isDown = false;
};

}  // namespace playtest
