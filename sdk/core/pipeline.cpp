/*
 * Evaluates a set of conditions and runs either the success or the failure callbacks. Evaluation
 * happens when asked for, or on each engine update once bound through the event bus. While bound,
 * a shared pipeline owns itself, so it lives until it is unbound even if everyone else lets go.
 */
#include "sdk/core/pipeline.h"

#include "sdk/core/event_bus.h"
#include "sdk/core/zembrix_event.h"

namespace com::zembrix::sdk {
namespace {

bool Holds(const Pipeline::Condition& condition) { return condition(); }

void CallAll(const std::vector<engine::Action>& callbacks) {
  for (const engine::Action& callback : callbacks) {
    // Empty callbacks are skipped, but conditions get no such check and must be callable. A
    // callback must not add to the list being run, since growing the vector would invalidate this
    // loop.
    if (callback) callback();
  }
}

}  // namespace

std::shared_ptr<Pipeline> Pipeline::Create() { return std::make_shared<Pipeline>(); }

Pipeline& Pipeline::AddSuccessCondition(Condition preCondition) {
  _successPreconditions.push_back(std::move(preCondition));
  return *this;
}

Pipeline& Pipeline::AddSuccessCondition(std::function<bool(std::string_view)> preCondition) {
  _successStringInputPreconditions.push_back(std::move(preCondition));
  return *this;
}

Pipeline& Pipeline::AddFailCondition(Condition preCondition) {
  _failPreconditions.push_back(std::move(preCondition));
  return *this;
}

Pipeline& Pipeline::AddSuccessCallback(engine::Action onSuccessAction) {
  _successCallbacks.push_back(std::move(onSuccessAction));
  return *this;
}

Pipeline& Pipeline::AddFailCallback(engine::Action onFailAction) {
  _failCallbacks.push_back(std::move(onFailAction));
  return *this;
}

Pipeline& Pipeline::SetRunOnce() {
  _runOnce = true;
  return *this;
}

Pipeline& Pipeline::SetRunRepeatedly() {
  _runOnce = false;
  return *this;
}

Pipeline& Pipeline::BindEvaluationToEngineUpdate() {
  // Null for a pipeline that no shared pointer owns, such as a field; its owner then decides its
  // lifetime.
  _selfWhileBound = weak_from_this().lock();
  EventBus::AddListener(ZembrixEvent::Engine::kOnUpdate, this, &Pipeline::Evaluate);
  return *this;
}

void Pipeline::UnbindEvaluationFromEngineUpdate() {
  EventBus::RemoveListener(ZembrixEvent::Engine::kOnUpdate, this, &Pipeline::Evaluate);
  // Must stay last, because dropping this reference may destroy the pipeline. The removal above
  // throws if that event never had a listener.
  _selfWhileBound.reset();
}

void Pipeline::Evaluate() {
  if (_runOnce && _evaluated) return;
  const std::shared_ptr<Pipeline> keepAlive = _selfWhileBound;  // a callback may unbind it
  // A fail condition that holds settles it, and the success conditions are not asked. With no
  // conditions at all the evaluation succeeds.
  if (!CheckIfAnyFailPreconditionsTrue() && CheckIfAllSuccessPreconditionsTrue()) {
    // Set before the callbacks, so one that evaluates again in run-once mode returns at the top.
    _evaluated = true;
    CallSuccessCallbacks();
  } else {
    CallFailCallbacks();
    _evaluated = true;
  }
}

bool Pipeline::CheckIfAllSuccessPreconditionsTrue() const { return std::ranges::all_of(_successPreconditions, Holds); }

bool Pipeline::CheckIfAnyFailPreconditionsTrue() const { return std::ranges::any_of(_failPreconditions, Holds); }

void Pipeline::CallSuccessCallbacks() const { CallAll(_successCallbacks); }
void Pipeline::CallFailCallbacks() const { CallAll(_failCallbacks); }

}  // namespace com::zembrix::sdk
