/*
 * Decides when each kind of transition ends. The fade keeps its cover up until told to leave,
 * particles close after a computed time, and the animation closes when its clip reports the end.
 * The first two run on real time, so a changed game speed doesn't stretch them.
 */
#include "game/screens/transitions/transitions.h"

namespace UI::Transition {

using namespace engine;

namespace {

constexpr float kCoveringAlpha = 230.f / 255;
constexpr float kFadeSeconds = .3f;

}  // namespace

void AlphaTweenTransitionUI::OnAfterOpen(const std::any&) {
  Fade(0, kCoveringAlpha, [this] { ImageShown(); });
}

void AlphaTweenTransitionUI::CloseYourself() {
  Fade(kCoveringAlpha, 0, [this] { Close(); });
}

void AlphaTweenTransitionUI::Fade(float from, float to, Action onComplete) {
  const auto setAlpha = [this](float alpha) { _image->_color.a = alpha; };
  setAlpha(from);
  _alphaTween.Cancel(false);
  _alphaTween = tween::Value(*this, from, to, kFadeSeconds, setAlpha).Unscaled().OnComplete(std::move(onComplete));
}

void TransitionParticleUI::OnAfterOpen(const std::any&) {
  _tweenWrapper = AfterRealSeconds(MaxParticleLifeTime(), [this] { Close(); });
}

void TransitionAnimationUI::OnBeforeOpen(const std::any&) {
  // Added at each opening and removed at each closing, so reopening doesn't pile up handlers that
  // would each call `Close`.
  _animEventTriggerDetector->AnimEventOccured.Add(this, [this](std::string_view name) {
    if (name == "AnimFinish") Close();
  });
}

void TransitionAnimationUI::OnAfterOpen(const std::any&) { _animator->SetTrigger("Play"); }

void TransitionAnimationUI::OnBeforeClose() { _animEventTriggerDetector->AnimEventOccured.RemoveAll(this); }

}  // namespace UI::Transition
