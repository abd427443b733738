#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/core/event.h"
#include "engine/input/pointer.h"

namespace engine {

class Object;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  Vec2 position;
  Vec2 delta;
  TouchPhase phase = TouchPhase::Began;
};

/// The keys that text editing needs.
enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End, Paste };

/// Touches and typing. The mouse is a finger. Main thread only.
class Input {
 public:
  /// The raw list for this frame, in the order pressed, whatever the fingers are on. A finger is listed one last time,
  /// as ended or cancelled, in the frame in which it lifts.
  static std::span<const Touch> Touches();
  /// When off, a finger that lands while another is down is ignored altogether.
  static void SetMultiTouch(bool enabled);
  static bool IsMultiTouch();

  /// The object whose handlers a press at that point would reach, or null.
  static Object* HandlerAt(Vec2 screenPoint);
  /// What lies under a point before its handlers are looked for. The application sets it, since the UI and the
  /// colliders that it asks lie above input.
  static void SetPicker(std::function<Object*(Vec2)> picker);
  /// The object that one of this frame's touches pressed, also in the frame in which it lifts, or null.
  static Object* PressedBy(const Touch& touch);
  /// Gives a finger that is down to another object, as a scroll view takes it from a button: the pressed object gets
  /// an up but no click, and `to` gets the drags and the up.
  static void HandOver(const Pointer& pointer, Object& to);

  /// Every frame, once `Touches` is up to date and before anything else has seen it.
  static Event<> TouchesSampled;
  static Event<std::string_view> TextTyped;
  static Event<Key> KeyPressed;
  /// A mouse wheel: where the mouse is, and by how many notches (up is positive).
  static Event<Vec2, float> WheelTurned;

  // What the window, a test or a tool feeds in. It takes effect in the next frame; a press and a lift that arrive
  // together take two frames, so that no tap is lost. `finger` becomes the pointer's id: never negative.

  static void FeedPress(int finger, Vec2 position);
  static void FeedMove(int finger, Vec2 position);
  static void FeedLift(int finger);
  static void FeedCancelAll();
  static void FeedText(std::string_view text);
  static void FeedKey(Key key);
  static void FeedWheel(Vec2 position, float notches);

  /// For the frame loop.
  static void Dispatch();
};

}  // namespace engine
