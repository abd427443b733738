/*
 * Turns SDL events into calls on `Input`, with positions in screen units. Touches and the left
 * mouse button share one table, `fingers`, which numbers whatever is held, so a mouse drag is fed
 * just as a finger's is. Movement counts only between a press and its lift; wheel, text and keys
 * bypass the table.
 */
#include <map>
#include <optional>

#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

std::optional<Key> ToKey(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    // A plain V is no key here, since typed letters come as text events; with Ctrl held it is a
    // paste.
    case SDLK_v:
      return key.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
    default:
      return std::nullopt;
  }
}

/// Gives the mouse and the system's touches, whose ids are arbitrary, the lowest free finger numbers.
class Fingers {
 public:
  using Source = std::pair<SDL_TouchID, SDL_FingerID>;
  static constexpr Source kMouse{SDL_MOUSE_TOUCHID, 0};

  void Press(Source source, Vec2 position) {
    Lift(source, position);  // in case the system lost the last release
    // Takes the lowest number not in use: with 0 and 2 held, the next press becomes 1. The lift
    // above has already freed this source's own number.
    int finger = 0;
    while (std::ranges::any_of(_down, [&](const auto& entry) { return entry.second == finger; })) ++finger;
    _down[source] = finger;
    Input::FeedPress(finger, position);
  }

  void Move(Source source, Vec2 position) {
    // A mouse moving with no button held has no entry, so hovering is not reported.
    if (_down.contains(source)) Input::FeedMove(_down[source], position);
  }

  void Lift(Source source, Vec2 position) {
    // The last position goes out before the lift, which carries none itself.
    Move(source, position);
    // Extracting an unknown source yields an empty node, so a stray release feeds nothing.
    if (const auto entry = _down.extract(source)) Input::FeedLift(entry.mapped());
  }

 private:
  std::map<Source, int> _down;
};

Fingers fingers;

void FeedTouch(const SDL_TouchFingerEvent& touch) {
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a trackpad moves the mouse
  const Fingers::Source source{touch.touchId, touch.fingerId};
  const Vec2 position = Window::ShareToScreen({touch.x, touch.y});
  if (touch.type == SDL_FINGERDOWN) fingers.Press(source, position);
  if (touch.type == SDL_FINGERMOTION) fingers.Move(source, position);
  if (touch.type == SDL_FINGERUP) fingers.Lift(source, position);
}

void FeedButton(const SDL_MouseButtonEvent& button, const Window& window) {
  if (button.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = window.PointToScreen(button.x, button.y);
  if (button.state == SDL_PRESSED) {
    fingers.Press(Fingers::kMouse, position);
  } else {
    fingers.Lift(Fingers::kMouse, position);
  }
}

}  // namespace

void FeedInputEvent(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedTouch(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedButton(event.button, window);
    case SDL_MOUSEMOTION:
      return fingers.Move(Fingers::kMouse, window.PointToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return Input::FeedWheel(window.PointToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_TEXTINPUT:
      return Input::FeedText(event.text.text);
    // SDL repeats this event while a key is held, and the repeats are passed on too.
    case SDL_KEYDOWN:
      if (const std::optional<Key> key = ToKey(event.key.keysym)) Input::FeedKey(*key);
  }
}

}  // namespace engine
