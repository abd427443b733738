#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace com::zembrix::sdk {

/// Conditions with callbacks for success and for failure, evaluated on demand or every frame. It decides once unless
/// told otherwise. Keep one as a field, or use `Create` for one that keeps itself alive while bound to the frame.
/// Main thread only.
class Pipeline : public engine::Tracked, public std::enable_shared_from_this<Pipeline> {
 public:
  using Condition = std::function<bool()>;

  static std::shared_ptr<Pipeline> Create();

  Pipeline& AddSuccessCondition(Condition preCondition);
  /// Kept, but never asked: an evaluation has no text to give it.
  Pipeline& AddSuccessCondition(std::function<bool(std::string_view)> preCondition);
  Pipeline& AddFailCondition(Condition preCondition);
  Pipeline& AddSuccessCallback(engine::Action onSuccessAction);
  Pipeline& AddFailCallback(engine::Action onFailAction);
  Pipeline& SetRunOnce();
  Pipeline& SetRunRepeatedly();
  Pipeline& BindEvaluationToEngineUpdate();
  /// Safe from the pipeline's own callbacks.
  void UnbindEvaluationFromEngineUpdate();

  /// Succeeds when no fail condition holds and every success condition does.
  void Evaluate();

 private:
  bool CheckIfAllSuccessPreconditionsTrue() const;
  bool CheckIfAnyFailPreconditionsTrue() const;
  void CallSuccessCallbacks() const;
  void CallFailCallbacks() const;

  std::shared_ptr<Pipeline> _selfWhileBound;
  std::vector<Condition> _successPreconditions;
  std::vector<std::function<bool(std::string_view)>> _successStringInputPreconditions;
  std::vector<Condition> _failPreconditions;
  std::vector<engine::Action> _successCallbacks;
  std::vector<engine::Action> _failCallbacks;
  bool _runOnce = true;
  bool _evaluated = false;
};

}  // namespace com::zembrix::sdk
