#pragma once

#include "engine/core/event.h"
#include "engine/scene/routine.h"

namespace com::zembrix::sdk::clients {

enum class Conduct {
  Working,
  Failing,  ///< Answers, with whatever counts as an error for it.
  Silent,   ///< Holds every answer back for as long as it stays so.
};

/// Base of the clients that need no account. Tests and tools may turn its knobs at any time.
class LocalClient : public engine::Tracked {
 public:
  Conduct _conduct = Conduct::Working;
  float _latencySeconds = 0;  ///< Real time; an answer takes at least a frame.

 protected:
  bool IsWorking() const { return _conduct == Conduct::Working; }
  /// Runs `answer` when the knobs allow.
  void Reply(engine::Action answer) const;

 private:
  engine::Routine AwaitTurn(engine::Action answer) const;
};

}  // namespace com::zembrix::sdk::clients
