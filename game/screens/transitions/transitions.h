// The three ways in which a transition can be made: a fade, particles, or an animation.
#pragma once

#include "engine/motion/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/core/utilities/tween_wrapper.h"
#include "game/screens/base_ui.h"

namespace UI::Transition {

class TweenTrasitionUI : public TransitionUI {
 public:
  /// A tween has no animation events: for a scene that relays them all the same.
  virtual void OnAnimEventOccured(std::string_view /*name*/) {}

 protected:
  TweenTrasitionUI() = default;
};

/// Fades in, and covers the screen until `CloseYourself`.
class AlphaTweenTransitionUI : public TweenTrasitionUI {
 public:
  // Set by the scene.
  engine::Ref<engine::ui::Image> _image;

  /// The fade-in has finished.
  engine::Event<> ImageShown;

  void CloseYourself();

 private:
  void OnAfterOpen(const std::any& parameters) override;
  void Fade(float from, float to, engine::Action onComplete);

  Utilities::TweenWrapper _alphaTween;
};

/// Closes when its last particle has died.
class TransitionParticleUI : public TransitionUI {
 public:
  /// In seconds from the opening.
  virtual float MaxParticleLifeTime() const = 0;

 private:
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override { _tweenWrapper.Cancel(false); }

  Utilities::TweenWrapper _tweenWrapper;
};

class MinigameTransitionParticleUI : public TransitionParticleUI {
 public:
  // Set by the scene.
  engine::Ref<engine::Particles> _particleSystem;  ///< The one that lasts longest.

  float MaxParticleLifeTime() const override { return _particleSystem->_duration + _particleSystem->_lifetime.max; }
};

/// Triggers "Play", and closes at the event "AnimFinish".
class TransitionAnimationUI : public TransitionUI {
 public:
  // Set by the scene.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

 private:
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override;
};

}  // namespace UI::Transition
