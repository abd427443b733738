/*
 * Plays clips as the states of a small machine steered by named parameters. TickAll goes through
 * the created animators; for a running one, Tick takes at most one transition, moves the time on,
 * writes the pose and fires the events on the way. Triggers, bools and floats live in one map of
 * floats. Pointers to states stay valid because the list of them only grows.
 */
#include "engine/motion/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::vector<Ref<Animator>>& Created() {
  static auto& created = *new std::vector<Ref<Animator>>;
  return created;
}

}  // namespace

Animator& Animator::AddState(std::string name, Clip clip) {
  _states.push_back({std::move(name), std::move(clip)});
  return *this;
}

Animator& Animator::AddStartState(std::string name, Clip clip) {
  AddState(std::move(name), std::move(clip));
  _startState = &_states.back();
  // Entered at once, so CurrentState answers before the first Tick. A later call replaces the
  // start state and jumps to the new one.
  Enter(_startState, 0);
  return *this;
}

Animator& Animator::AddTriggeredState(std::string name, Clip clip) {
  return AddState(name, std::move(clip)).OnTrigger(name, "", name);
}

Animator& Animator::OnTrigger(std::string trigger, std::string from, std::string to) {
  // Transitions keep names and look the target up when taken, so they may name states that are
  // added later.
  _transitions.push_back({Transition::Kind::Trigger, std::move(trigger), true, std::move(from), std::move(to)});
  return *this;
}

Animator& Animator::OnBool(std::string parameter, bool value, std::string from, std::string to) {
  _transitions.push_back({Transition::Kind::Bool, std::move(parameter), value, std::move(from), std::move(to)});
  return *this;
}

Animator& Animator::OnEnd(std::string from, std::string to) {
  _transitions.push_back({Transition::Kind::End, "", true, std::move(from), std::move(to)});
  return *this;
}

Animator& Animator::SpeedFrom(std::string state, std::string parameter) {
  // Unlike a transition, this needs the state to exist already; otherwise it logs an error and
  // changes nothing.
  if (State* found = FindState(state)) found->speedParameter = std::move(parameter);
  return *this;
}

void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }
void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }
// One name is one value, whichever setter wrote it: SetFloat with 0.5 also sets a trigger of that
// name.
void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }
void Animator::SetFloat(std::string_view name, float value) { _parameters[std::string(name)] = value; }

float Animator::GetFloat(std::string_view name) const {
  const auto found = _parameters.find(name);
  // Unset reads as 0, so an OnBool that waits for false is due from the start, and a state whose
  // speed parameter is unset stands still.
  return found == _parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (const State* found = FindState(state)) Enter(found, normalizedTime);
}

bool Animator::HasState(std::string_view name) const {
  return std::ranges::any_of(_states, [&](const State& state) { return state.name == name; });
}

std::string_view Animator::CurrentState() const { return _state ? _state->name : std::string_view(); }

float Animator::NormalizedTime() const {
  if (!_state) return 0;
  // A clip without length can't be divided by, so it reports 0 until it has ended and 1 after.
  return _state->clip._seconds > 0 ? static_cast<float>(_time / _state->clip._seconds) : _hasEnded;
}

Animator::State* Animator::FindState(std::string_view name) {
  const auto found = std::ranges::find(_states, name, &State::name);
  if (found != _states.end()) return &*found;
  Log::Error("The animator of {} has no state \"{}\"", GetObject().Path(), name);
  return nullptr;
}

void Animator::Enter(const State* state, float normalizedTime) {
  _state = state;
  // In a 2 s clip, 1.25 starts a loop at 2.5 s but clamps a single run to 2 s. Since _hasEnded is
  // cleared even there, the next Tick still writes the last pose.
  _time = state ? (state->clip._loops ? normalizedTime : Clamp01(normalizedTime)) * state->clip._seconds : 0;
  _hasMoved = _hasEnded = false;
}

void Animator::OnCreate() { Created().push_back(this); }
void Animator::OnEnable() { _wasSwitchedOn = true; }
void Animator::OnDisable() { ForgetIfSwitchedOff(); }

void Animator::ForgetIfSwitchedOff() {
  // The order matters: the flag is cleared only once the object is inactive, so a mere disabling
  // keeps the state, and a switch-off resets just once however often TickAll asks.
  if (GetObject().IsActiveInHierarchy() || !std::exchange(_wasSwitchedOn, false)) return;
  _parameters.clear();
  Enter(_startState, 0);
}

bool Animator::IsDue(const Transition& transition) const {
  if (!transition.from.empty() && transition.from != CurrentState()) return false;
  // Tested ahead of the check below, so that a trigger can restart the state that is playing.
  if (transition.kind == Transition::Kind::Trigger) return GetBool(transition.parameter);
  // A condition that lasts would otherwise restart its own state in every frame.
  if (transition.from.empty() && transition.to == CurrentState()) return false;
  if (transition.kind == Transition::Kind::End) return _hasEnded;
  return GetBool(transition.parameter) == transition.value;
}

void Animator::TakeTransition() {
  const auto due = std::ranges::find_if(_transitions, [this](const Transition& each) { return IsDue(each); });
  if (due == _transitions.end()) return;
  // Only the trigger that was used is cleared; others stay set for a later Tick.
  if (due->kind == Transition::Kind::Trigger) ResetTrigger(due->parameter);
  Play(due->to);
}

void Animator::Tick() {
  TakeTransition();
  if (!_state) return;
  // Goes on naming this state's clip even if an event below enters another state.
  const Clip& clip = _state->clip;
  const double length = clip._seconds;
  const float speed = _speed * (_state->speedParameter.empty() ? 1 : GetFloat(_state->speedParameter));
  const double step = speed * (_isUnscaled ? Time::UnscaledDelta() : Time::Delta());
  // A finished clip is left alone unless a negative speed runs it backwards.
  if (_hasEnded && !clip._loops && step >= 0) return;

  const double from = _time;
  double to = from + step;
  // Sixty float steps may sum to just under 1 s; snapping to the length ends the clip in that
  // frame and not one later. Backwards, it stops at 0.
  if (!clip._loops) to = step > 0 && to >= length - Time::kTolerance ? length : std::max(0., to);
  // A clip without length counts as moving even in a still frame, or it would never end at speed
  // 0.
  const bool moves = step != 0 || length == 0;
  // The flag is touched only when time moves, so paused frames don't use up the first move, which
  // includes events at the starting time.
  const bool isFirstMove = moves && !std::exchange(_hasMoved, true);
  _time = to;
  // A loop counts as ended after its first full pass, which is when OnEnd can leave it.
  _hasEnded = moves ? to >= length : _hasEnded;

  // Last, since tracks and events may play another state or switch the object off.
  clip.Apply(static_cast<float>(clip._loops ? to - length * std::floor(to / length) : to));
  // Gets the times unwrapped: going from 0.9 to 1.1 in a 1 s loop poses at 0.1, yet the range
  // still contains an event at 1.
  if (moves) clip.FireEvents(from, to, isFirstMove);
}

void Animator::TickAll() {
  auto& created = Created();
  std::erase_if(created, [](const Ref<Animator>& animator) { return !animator; });
  // By index, with the size read anew each round, because OnCreate may add to the vector and move
  // its storage.
  for (size_t i = 0; i < created.size(); ++i) {  // those that an event creates are posed before they are drawn
    Animator& animator = *created[i];
    if (animator.IsRunning()) {
      animator.Tick();
    } else {
      animator.ForgetIfSwitchedOff();  // no hook tells a disabled component
    }
  }
}

}  // namespace engine
