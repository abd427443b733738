#pragma once

#include "engine/scene/component.h"

namespace Managers {

/// Asks the rate-us prompt to show at the end of every level, once the player has come far enough.
class RateUsManager : public engine::Component {
 public:
  void Initialize();

 private:
  void OnLevelSessionCompleted();
};

}  // namespace Managers
