#pragma once

#include "engine/scene/component.h"
#include "game/core/progress/stored.h"

namespace Managers {

/// Asks the rate-us prompt to show at the end of every level, once the player has come far enough.
class RateUsManager : public engine::Component {
 public:
  /// Requests counted on the other store's cadence; kept for the save's sake, and read by nothing here.
  static constexpr Data::Stored<int> RateUsIosAttemptCount{"__RATEUSIOSATTEMPTCOUNT__"};

  void Initialize();

 private:
  void OnLevelSessionCompleted();
};

}  // namespace Managers
