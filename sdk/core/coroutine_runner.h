#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace com::zembrix::sdk {

/// Hosts routines for static code. What it starts lives until it ends or is stopped, so an action must not outlive
/// what it captures. An empty `onComplete` is allowed.
class ICoroutineRunner {
 public:
  virtual ~ICoroutineRunner() = default;

  virtual engine::RoutineHandle DoAfterSecondsRealtime(float time, engine::Action onComplete) = 0;
  virtual engine::RoutineHandle DoAfterSeconds(float time, engine::Action onComplete) = 0;
  /// Asks once a frame, from the next one on.
  virtual engine::RoutineHandle DoAfterCondition(std::function<bool()> condition, engine::Action onComplete) = 0;
  virtual engine::RoutineHandle StartCoroutine(engine::Routine routine) = 0;
  virtual void StopCoroutine(const engine::RoutineHandle& handle) = 0;
};

/// The one runner, on a persistent object. Reach it through `ZembrixSDK::CoroutineRunner`.
class ZembrixCoroutineRunner final : public ICoroutineRunner {
 public:
  /// Start-up hook, before the first scene loads.
  static void Init();
  /// Null until then.
  static ICoroutineRunner* GetRunnerInstance();

  engine::RoutineHandle DoAfterSecondsRealtime(float time, engine::Action onComplete) override;
  engine::RoutineHandle DoAfterSeconds(float time, engine::Action onComplete) override;
  engine::RoutineHandle DoAfterCondition(std::function<bool()> condition, engine::Action onComplete) override;
  engine::RoutineHandle StartCoroutine(engine::Routine routine) override;
  void StopCoroutine(const engine::RoutineHandle& handle) override;

 private:
  class ZembrixCoroutineRunnerBehaviour : public engine::Component {};

  ZembrixCoroutineRunner();

  engine::Ref<ZembrixCoroutineRunnerBehaviour> _runnerInstance;
};

}  // namespace com::zembrix::sdk
