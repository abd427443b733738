#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/curve.h"

namespace engine {

/// Keyed curves over a length of time, bound to their targets. Times are in seconds; transforms are local. A track
/// whose target has been destroyed is skipped.
///
///     Clip(.5f).Scale(lid, {{0, 0}, {.5f, 1, Ease::OutBack}}).Event(.5f, [&chest] { chest.OnOpened(); })
class Clip {
 public:
  explicit Clip(float seconds = 0) : _seconds(seconds) {}

  Clip& Loop();
  Clip& Position(Object& target, Curve3 keys);
  /// Euler angles, blended as numbers: 0 to 720 is two turns.
  Clip& Rotation(Object& target, Curve3 keys);
  Clip& Scale(Object& target, Curve keys);
  Clip& Scale3(Object& target, Curve3 keys);
  /// Pairs of time and flag; the flag is left alone before the first.
  Clip& Active(Object& target, std::vector<std::pair<float, bool>> keys);
  /// Any float or colour field of a component: `Field(group, &ui::Group::_alpha, {{0, 0}, {1, 1}})`.
  template <class Target, class Base, class T>
  Clip& Field(Target& target, T Base::*field, std::type_identity_t<Keyed<T>> keys) {
    return Track(target, [&target, field, keys = std::move(keys)](float time) { target.*field = keys(time); });
  }
  /// Anything else, such as a blend weight: `apply` gets the clip's time for as long as `target` exists.
  Clip& Track(const Tracked& target, std::function<void(float time)> apply);
  /// Fires once each time playback crosses `time`: at 0, at the very end and on every loop too. Whatever `action` uses
  /// must live as long as the animator.
  Clip& Event(float time, Action action);

 private:
  friend class Animator;

  struct BoundTrack {
    Lifeline target;
    std::function<void(float)> apply;
  };
  struct TimedEvent {
    float time;
    Action action;
  };

  void Apply(float time) const;
  /// Fires what lies on the way, in the order met. Both times count on through loops.
  void FireEvents(double from, double to, bool includingFrom) const;

  float _seconds;
  bool _loops = false;
  std::vector<BoundTrack> _tracks;
  std::vector<TimedEvent> _events;
};

/// Plays one named state at a time. A clip that has ended writes its last pose once and then leaves its targets alone.
/// When its object is switched off, the animator forgets its state and parameters and begins again; when only the
/// component is disabled, it pauses.
class Animator : public Component {
 public:
  // Set by the scene.
  float _speed = 1;  ///< 0 holds the pose.
  bool _isUnscaled = false;

  /// A state that only `Play` or a transition reaches.
  Animator& AddState(std::string name, Clip clip);
  /// The state to begin in. Without one the animator idles until told otherwise.
  Animator& AddStartState(std::string name, Clip clip);
  /// A state that the trigger of the same name reaches from anywhere, itself included.
  Animator& AddTriggeredState(std::string name, Clip clip);

  // Transitions cut without blending, and are tried in the order added. An empty `from` means any state, or none.

  Animator& OnTrigger(std::string trigger, std::string from, std::string to);
  Animator& OnBool(std::string parameter, bool value, std::string from, std::string to);
  Animator& OnEnd(std::string from, std::string to);
  /// Multiplies the speed of one state by a float parameter.
  Animator& SpeedFrom(std::string state, std::string parameter);

  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  /// Starts a state from a share of its length, even if it is already playing. An unknown name logs an error.
  void Play(std::string_view state, float normalizedTime = 0);

  bool HasState(std::string_view name) const;
  /// Empty while idle.
  std::string_view CurrentState() const;
  /// 1 at the clip's end; goes on counting through loops.
  float NormalizedTime() const;

  /// For the frame loop.
  static void TickAll();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct State {
    std::string name;
    Clip clip;
    std::string speedParameter;
  };
  struct Transition {
    enum class Kind { Trigger, Bool, End } kind;
    std::string parameter;
    bool value;
    std::string from;
    std::string to;
  };

  State* FindState(std::string_view name);
  void Enter(const State* state, float normalizedTime);
  void ForgetIfSwitchedOff();
  bool IsDue(const Transition& transition) const;
  void TakeTransition();
  void Tick();

  std::list<State> _states;  // a list, since an event may add a state while another is playing
  std::vector<Transition> _transitions;
  std::map<std::string, float, std::less<>> _parameters;
  const State* _startState = nullptr;
  const State* _state = nullptr;
  double _time = 0;        // seconds into the state, counting on through loops
  bool _hasMoved = false;  // until then, an event at the very time that it started from is still to fire
  bool _hasEnded = false;
  bool _wasSwitchedOn = false;
};

}  // namespace engine
