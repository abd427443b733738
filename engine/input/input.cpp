/*
 * Queues what is fed in and plays it out frame by frame. The Feed methods only append; Dispatch
 * drops the fingers that lifted in the previous frame, readies the rest and takes in queued touch
 * input until something has to wait. It then publishes the touch list, lets the fingers call their
 * handlers, and runs the typing and wheel signals last.
 */
#include "engine/input/input.h"

#include <deque>
#include <list>
#include <string>

#include "engine/core/log.h"
#include "engine/input/finger.h"

namespace engine {
namespace {

struct Fed {
  enum class Kind { Press, Move, Lift, CancelAll } kind;
  int finger = 0;
  Vec2 position;
};

struct State {
  std::deque<Fed> fed;
  std::vector<Action> signals;  // typing and the wheel
  // A list, so that a finger stays at its address, with the Pointer that handlers may hold, while
  // others come and go.
  std::list<Finger> fingers;
  std::vector<Touch> touches;
  bool isMultiTouch = true;
};

State& GetState() {
  // Never destroyed, so it can still be used while other statics are torn down at exit.
  static State& state = *new State;
  return state;
}

Finger* FindFinger(int id) {
  for (Finger& finger : GetState().fingers) {
    if (finger.GetPointer().id == id) return &finger;
  }
  return nullptr;
}

/// False if it has to wait for the next frame: a finger's press has a frame to itself.
bool TakeIn(const Fed& fed) {
  State& state = GetState();
  if (fed.kind == Fed::Kind::CancelAll) {
    // Waits, so that a new finger is seen as Began before it is Canceled.
    if (std::ranges::any_of(state.fingers, &Finger::IsNew)) return false;
    for (Finger& finger : state.fingers) {
      if (finger.IsDown()) finger.End(TouchPhase::Canceled);
    }
    return true;
  }

  Finger* finger = FindFinger(fed.finger);
  if (!finger) {
    // A finger that has ended in this frame no longer counts, so with multi-touch off a lift and
    // another finger's press can share a frame. After a refused press, the finger's moves and lift
    // find no record and are dropped.
    const bool isWelcome = state.isMultiTouch || std::ranges::none_of(state.fingers, &Finger::IsDown);
    if (fed.kind == Fed::Kind::Press && isWelcome) state.fingers.emplace_back(fed.finger, fed.position);
    return true;
  }
  // Press, move and lift fed together take two frames: the press, then the other two. A new press
  // with the same id waits until Dispatch has removed the lifted finger.
  if (finger->IsNew() || !finger->IsDown()) return false;
  if (fed.kind == Fed::Kind::Lift) {
    finger->End(TouchPhase::Ended);
  } else {
    // A repeated press of a finger that is already down also lands here and counts as a move.
    finger->MoveTo(fed.position);
  }
  return true;
}

}  // namespace

Event<> Input::TouchesSampled;
Event<std::string_view> Input::TextTyped;
Event<Key> Input::KeyPressed;
Event<Vec2, float> Input::WheelTurned;

std::span<const Touch> Input::Touches() { return GetState().touches; }
void Input::SetMultiTouch(bool enabled) { GetState().isMultiTouch = enabled; }
bool Input::IsMultiTouch() { return GetState().isMultiTouch; }

Object* Input::PressedBy(const Touch& touch) {
  const Finger* finger = FindFinger(touch.id);
  return finger ? finger->LastPressed() : nullptr;
}

void Input::HandOver(const Pointer& pointer, Object& to) {
  if (Finger* finger = FindFinger(pointer.id)) finger->HandOver(to);
}

void Input::FeedPress(int finger, Vec2 position) { GetState().fed.push_back({Fed::Kind::Press, finger, position}); }
void Input::FeedMove(int finger, Vec2 position) { GetState().fed.push_back({Fed::Kind::Move, finger, position}); }
void Input::FeedLift(int finger) { GetState().fed.push_back({Fed::Kind::Lift, finger}); }
void Input::FeedCancelAll() { GetState().fed.push_back({Fed::Kind::CancelAll}); }

void Input::FeedText(std::string_view text) {
  // Copies the text, since the caller's view may be gone by the time Dispatch runs.
  GetState().signals.push_back([text = std::string(text)] { TextTyped(text); });
}

void Input::FeedKey(Key key) {
  GetState().signals.push_back([key] { KeyPressed(key); });
}

void Input::FeedWheel(Vec2 position, float notches) {
  GetState().signals.push_back([=] { WheelTurned(position, notches); });
}

void Input::Dispatch() {
  State& state = GetState();
  state.fingers.remove_if([](const Finger& finger) { return !finger.IsDown(); });
  // Ends the Began phase, which lets in what waited behind a press. The loop below stops at the
  // first item that must wait and leaves all behind it queued, so the order holds across fingers.
  for (Finger& finger : state.fingers) finger.BeginFrame();
  while (!state.fed.empty() && TakeIn(state.fed.front())) state.fed.pop_front();

  state.touches.clear();
  for (const Finger& finger : state.fingers) state.touches.push_back(finger.AsTouch());
  Guarded("a listener to the touch list", TouchesSampled);
  for (Finger& finger : state.fingers) finger.Deliver();
  // Swapped out first, so that what a listener feeds waits for the next frame and doesn't grow the
  // vector being walked.
  for (const Action& signal : std::exchange(state.signals, {})) Guarded("a listener to keys or the wheel", signal);
}

}  // namespace engine
