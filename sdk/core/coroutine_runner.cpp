/*
 * Keeps one runner for static code and hosts its routines on a component of a persistent object.
 * `Init` creates the runner, whose constructor adds that component and binds the query for it, and
 * then announces that it is ready. Delayed and conditional actions go through
 * `CoroutineUtilities`, with the component as their host.
 */
#include "sdk/core/coroutine_runner.h"

#include "engine/scene/scene.h"
#include "sdk/core/utilities/coroutine_utilities.h"
#include "sdk/core/zembrix_sdk.h"

namespace com::zembrix::sdk {

using namespace engine;
using utilities::CoroutineUtilities;

namespace {

std::unique_ptr<ICoroutineRunner> runnerInterfaceInstance;

}  // namespace

void ZembrixCoroutineRunner::Init() {
  // The constructor is private, which rules out `std::make_unique`.
  runnerInterfaceInstance.reset(new ZembrixCoroutineRunner);
  // Sent only after the pointer is stored, so a listener that asks for the runner right away does
  // not get null.
  ZembrixSDK::SendSDKEvent(ZembrixEvent::Engine::CoroutineRunner::kOnReady);
}

ICoroutineRunner* ZembrixCoroutineRunner::GetRunnerInstance() { return runnerInterfaceInstance.get(); }

ZembrixCoroutineRunner::ZembrixCoroutineRunner()
    : _runnerInstance(Scene::AddPersistent("ZembrixCoroutineRunner").Add<ZembrixCoroutineRunnerBehaviour>()) {
  // Binds the static getter rather than `this`, so each query reads the pointer as it is at that
  // moment. During the first `Init` that is still null here.
  FunctionBinder::Bind(SDKQuery::Coroutines::kGetCoroutineRunner, &GetRunnerInstance);
}

RoutineHandle ZembrixCoroutineRunner::DoAfterSecondsRealtime(float time, Action onComplete) {
  return CoroutineUtilities::DoAfterSecondsRealtime(*_runnerInstance, time, std::move(onComplete));
}

RoutineHandle ZembrixCoroutineRunner::DoAfterSeconds(float time, Action onComplete) {
  return CoroutineUtilities::DoAfterSeconds(*_runnerInstance, time, std::move(onComplete));
}

RoutineHandle ZembrixCoroutineRunner::DoAfterCondition(std::function<bool()> condition, Action onComplete) {
  return CoroutineUtilities::DoAfterCondition(*_runnerInstance, std::move(condition), std::move(onComplete));
}

RoutineHandle ZembrixCoroutineRunner::StartCoroutine(Routine routine) {
  return _runnerInstance->StartRoutine(std::move(routine));
}

void ZembrixCoroutineRunner::StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }

}  // namespace com::zembrix::sdk
