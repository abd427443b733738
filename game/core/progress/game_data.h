#pragma once

#include "game/core/progress/stored.h"

namespace Managers::Data {

/// The player's progress. The keys are in players' saves: keep their spelling.
struct GameData {
  static constexpr std::string_view LEVELKEY = "__FISHLEVELSAVEKEY__";
  static constexpr std::string_view SCOREKEY = "__SCORESAVEKEY__";
  static constexpr std::string_view SECONDARYSCOREKEY = "__SECONDARYSCOREKEY__";
  static constexpr std::string_view REWARDEDKEYKEY = "__REWARDEDKEYKEY__";
  static constexpr std::string_view VIBRATIONKEY = "__VIBRATIONKEY__";
  static constexpr std::string_view REWARDEDSPINKEY = "__REWARDEDSPINKEY";

  Stored<int> CurrentLevel{LEVELKEY};  ///< The index of the next level to play.
  Stored<int> Score{SCOREKEY};
  Stored<int> SecondaryScore{SECONDARYSCOREKEY};
  Stored<int> CurrentKeyCount{REWARDEDKEYKEY};
  Stored<bool> Vibration{VIBRATIONKEY, true};
  Stored<int> RewardedSpinCount{REWARDEDSPINKEY};
};

}  // namespace Managers::Data
