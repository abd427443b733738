/*
 * Shows, hides and animates a button, and runs callbacks timed to its animator states. Activate
 * looks up the animator that Deactivate and ButtonClicked then use, so neither animates before it
 * has run. Playback goes through the longer PlayAnimationNamed, which starts WaitThrough on the
 * animator to watch the state.
 */
#include "game/meta/wheel/wheel_3d_button.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

using namespace engine;

namespace {

// The arguments come by value because the coroutine goes on after its caller has returned.
Routine WaitThrough(Ref<Animator> animator, std::string state, float fraction, Action atFraction, Action action) {
  co_await wait::Until([&] { return !animator || animator->CurrentState() == state; });
  bool isFractionDue = static_cast<bool>(atFraction);
  co_await wait::Until([&] {
    if (!animator || animator->CurrentState() != state) return true;  // replaced by another: it has had its turn
    const float played = std::abs(animator->NormalizedTime());
    if (isFractionDue && played >= fraction) {
      isFractionDue = false;
      atFraction();
    }
    return played >= 1;
  });
  // Still due when the wait ended early. With a fraction of .5 and a change of state at .3,
  // atFraction runs here, just before action.
  if (isFractionDue) atFraction();
  if (action) action();
}

}  // namespace

void Wheel3DButton::Activate() {
  _animator = GetObject().Get<Animator>();
  GetObject().SetActive(true);
  if (_animator) PlayAnimationNamed(EnableName, *_animator, {});
}

void Wheel3DButton::Deactivate() {
  // The Ref is tested when the state ends, by which time the button may be gone.
  const auto hide = [self = Ref(this)] {
    if (self) self->GetObject().SetActive(false);
  };
  if (_animator) {
    PlayAnimationNamed(DisableName, *_animator, hide);
  } else {
    hide();
  }
}

void Wheel3DButton::ButtonClicked() {
  if (_animator && _animator->IsRunning()) PlayAnimationNamed(OnClickAnimName, *_animator, {});
}

void Wheel3DButton::PlayAnimationNamed(std::string_view name, Animator& animator, Action action, float speed) {
  PlayAnimationNamed(name, animator, std::move(action), speed, 1, {});
}

void Wheel3DButton::PlayAnimationNamed(std::string_view name, Animator& animator, Action action, float speed,
                                       float fraction, Action atFraction) {
  if (name.empty() || !animator.HasState(name)) {
    if (atFraction) atFraction();
    if (action) action();
    return;
  }
  animator.SetFloat("Direction", speed);
  animator.Play(name);
  animator.StartRoutine(WaitThrough(animator, std::string(name), fraction, std::move(atFraction), std::move(action)));
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
