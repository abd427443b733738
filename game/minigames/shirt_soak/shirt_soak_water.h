// The soak: a timer that counts while the shirt is under water, and the points of the bucket that the shirt touches.
#pragma once

#include <optional>

#include "engine/render/deformers.h"
#include "engine/render/particles.h"
#include "game/core/utilities/tween_wrapper.h"

namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts {

/// Counts down, and says so once when it reaches zero. One made with 0 seconds never does.
class Timer {
 public:
  explicit Timer(float seconds) : RemainingSeconds(seconds) {}

  float RemainingSeconds;
  engine::Event<> OnTimerEnd;

  void Tick(float deltaTime);
  void CheckForTimerEnd();
};

/// The soak timer: counts while `_run`, and after its end gives the player 4 s to lift the shirt before the game ends
/// by itself.
class TimerBehaviour : public engine::Component {
 public:
  static constexpr float kLateEndSeconds = 4;

  // Set by the scene.
  float _duration = 3;  ///< Seconds under water in all; must be positive.
  engine::Event<> _onTimerEnd;
  engine::Event<> _onTimerLateEnd;

  bool TimerEnd = false;
  bool _run = false;

  /// Sets `_run`.
  void Set(bool val) { _run = val; }
  void HandleTimerEnd();
  /// Stops it for good. The component stays, as the shirt's contacts may still reach it.
  void DestroyTimer();

  /// For the picture: how much of the soak is done, from 0 to 1.
  float SoakedShare() const;

 private:
  void OnStart() override;
  void OnFrame() override;

  std::optional<Timer> _timer;
  bool _isDestroyed = false;
};

/// A stain of the shirt, which drips while the shirt is in the water that this point marks.
class DirtPoint : public engine::Component {
 public:
  static constexpr float kDripRate = 200;  ///< A second.

  // Set by the scene.
  engine::Ref<engine::Particles> ParticleSystem;

  bool Dripped = false;
};

/// The body of water, which wobbles the shirt while it is in.
class NoisePoint : public engine::Component {
 public:
  static constexpr float kWobble = .09f;

  // Set by the scene.
  engine::Ref<engine::NoiseDeformer> _deformer;

  void Activate();
  void Deactivate();

 private:
  Utilities::TweenWrapper _wobble;
  bool _active = false;
};

/// The water's surface, which splashes as the shirt goes in.
class SplashPoint : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _splash;

  void Activate() { _splash->SetActive(true); }
};

/// On the shirt's trigger, beside the soak timer: tells the timer, the stains and the water what the shirt touches.
class TirvoBehaviour : public engine::Component {
 private:
  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Ref<TimerBehaviour> _timerBehaviour;
};

}  // namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts
