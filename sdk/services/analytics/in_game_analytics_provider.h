#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/core/global_data.h"
#include "sdk/core/value.h"

namespace com::zembrix::sdk {

/// Says where the player is in the game, for the events that ask. Main thread only.
class InGameAnalyticsProvider {
 public:
  /// In `GlobalData`: the level's number, counted from 1, and its tag. Each is published whenever it is read.
  static constexpr std::string_view kLevelIndexKey = "ZembrixLT_LevelIndex";
  static constexpr std::string_view kLevelTagKey = "ZembrixLT_LevelTag";

  /// The SDK cannot see the game, so the game supplies these. One that is missing or throws counts as having no value.
  struct GameHooks {
    std::function<std::optional<int>()> GetCurrentLevelIndex;
    std::function<std::optional<std::string>()> GetCurrentLevelTag;
    std::function<std::optional<Dictionary>()> GetAdditionalAnalytics;
  };

  static void SetGameHooks(GameHooks hooks);
  /// Start-up hook, after assemblies load.
  static void Initialize();

  /// -1 and "-1" before the first level.
  static int GetCurrentLevelIndex();
  static std::string GetCurrentLevelTag();
  static std::optional<Dictionary> GetAdditionalAnalytics();
  static Dictionary GetGameProgressTracingParameters();
  /// The four of those that attribution events carry.
  static Dictionary GetAttributionParameters();

  /// The options that have an event carry the game's progress, and whether given options do.
  static Dictionary WithGameProgress();
  static bool AsksForGameProgress(const Dictionary& options);

 private:
  static void OnFirstLevelBegin();
  static void OnAdChance();
  static void UpdateLastLevelIndexLocal(int levelIndex);
  static void OnTouchDownTracked();
  static void OnTouchUpTracked();

  static inline std::function<std::optional<int>()> _levelIndexGetter;
  static inline std::function<std::optional<std::string>()> _levelTagGetter;
  static inline std::function<std::optional<Dictionary>()> _additionalAnalyticsGetter;
  /// Where the level's number and tag are published: taken once, so that a listener finds the same entry.
  static inline const GlobalData::Entry _levelIndexObject = GlobalData::Get(kLevelIndexKey);
  static inline const GlobalData::Entry _levelTagObject = GlobalData::Get(kLevelTagKey);
  static inline std::string _manuallyTrackedName = "[NO_CLICKS_YET]";
  static inline int _lastLevelIndex = -1;
  static inline int _lastLevelIndexCache = -1;
};

}  // namespace com::zembrix::sdk
