/*
 * Works out the player's position in the game from hooks that the game supplies, and remembers
 * between events which control was touched last and at which level the previous ad opportunity
 * came. The listeners and touch callbacks registered in `Initialize` keep that memory current.
 * `GetGameProgressTracingParameters` joins it with fresh answers from the hooks, and the
 * attribution parameters are a selection from that result. Hooks may be set after `Initialize`,
 * since an empty one simply gives no value.
 */
#include "sdk/services/analytics/in_game_analytics_provider.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "sdk/core/utilities/collection_utilities.h"
#include "sdk/core/utilities/touch_tracking_utility.h"
#include "sdk/core/zembrix_sdk.h"

namespace com::zembrix::sdk {

using namespace engine;
using namespace ZembrixEvent;
using utilities::DictionaryUtilities;
using utilities::instanced::TouchTrackingUtility;

namespace {

// `Result` has to be an optional, because nullopt stands both for a hook that is not set and for
// one that throws a `std::exception`.
template <class Result>
Result Ask(const std::function<Result()>& hook) {
  try {
    return hook ? hook() : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

/// "Parent/Control" for the newest touch that is on a control; empty when none is. A button goes before any other
/// receiver of touches that lies within it.
std::string TouchedControlName() {
  const std::span<const Touch> touches = Input::Touches();
  for (auto touch = touches.rbegin(); touch != touches.rend(); ++touch) {
    const Object* pressed = Input::PressedBy(*touch);
    if (!pressed) continue;
    const auto* button = pressed->GetInParents<ui::Button>();
    const Object& control = button ? button->GetObject() : *pressed;
    return control.Parent() ? control.Parent()->Name() + '/' + control.Name() : control.Name();
  }
  return {};
}

}  // namespace

void InGameAnalyticsProvider::SetGameHooks(GameHooks hooks) {
  _levelIndexGetter = std::move(hooks.GetCurrentLevelIndex);
  _levelTagGetter = std::move(hooks.GetCurrentLevelTag);
  _additionalAnalyticsGetter = std::move(hooks.GetAdditionalAnalytics);
}

void InGameAnalyticsProvider::Initialize() {
  ZembrixSDK::AddListener(LevelTracking::kBeginTracking, OnFirstLevelBegin, {.order = 0});
  ZembrixSDK::AddListener(InternalAnalytics::kOnAdIntOpp, OnAdChance);
  ZembrixSDK::AddListener(InternalAnalytics::kOnAdRewOPP, OnAdChance);
  TouchTrackingUtility::TouchDownTracked.Add(OnTouchDownTracked);
  TouchTrackingUtility::TouchUpTracked.Add(OnTouchUpTracked);
}

int InGameAnalyticsProvider::GetCurrentLevelIndex() {
  const std::optional<int> index = Ask(_levelIndexGetter);
  // Publishes real answers only: when the hook has none, the entry keeps its earlier number
  // although the caller gets -1.
  if (index) _levelIndexObject->Set(*index);
  return index.value_or(-1);
}

std::string InGameAnalyticsProvider::GetCurrentLevelTag() {
  const std::optional<std::string> tag = Ask(_levelTagGetter);
  if (tag) _levelTagObject->Set(*tag);
  return tag.value_or("-1");
}

std::optional<Dictionary> InGameAnalyticsProvider::GetAdditionalAnalytics() { return Ask(_additionalAnalyticsGetter); }

Dictionary InGameAnalyticsProvider::GetGameProgressTracingParameters() {
  Dictionary parameters;
  std::string trigger = TouchedControlName();
  // A control under a finger right now wins. The cached name serves events sent when no touch is
  // on a control, and until the first touch it is "[NO_CLICKS_YET]".
  if (trigger.empty()) trigger = _manuallyTrackedName;
  if (!trigger.empty()) parameters["TriggerAction"] = trigger;
  if (const int index = GetCurrentLevelIndex(); index >= 0) parameters["LevelIndex"] = index;
  // Added without a test, so -1 is sent until an earlier level is known, whereas a negative
  // "LevelIndex" is left out.
  parameters["PrevOppLevelIndex"] = _lastLevelIndex;
  if (const std::string tag = GetCurrentLevelTag(); !tag.empty()) parameters["LevelTag"] = tag;
  if (const auto additional = GetAdditionalAnalytics()) {
    // Merged last and with OVERWRITE, so the game can replace any of the entries above,
    // "LevelIndex" included.
    DictionaryUtilities::AddRange(parameters, *additional, DictionaryUtilities::ConflictMode::OVERWRITE);
  }
  return parameters;
}

Dictionary InGameAnalyticsProvider::GetAttributionParameters() {
  // Selecting from the full set means that the game's replacements reach attribution events too,
  // and that all three hooks run even for these four names.
  return DictionaryUtilities::GetSubDictionary(GetGameProgressTracingParameters(),
                                               {"LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex"});
}

Dictionary InGameAnalyticsProvider::WithGameProgress() { return {{AnalyticsOption::kWithGameProgress, true}}; }

bool InGameAnalyticsProvider::AsksForGameProgress(const Dictionary& options) {
  const auto option = options.find(AnalyticsOption::kWithGameProgress);
  return option != options.end() && option->second.As<bool>();
}

void InGameAnalyticsProvider::OnFirstLevelBegin() {
  // Removing itself makes this a one-time step: later levels do not move the remembered indexes,
  // only ad opportunities do.
  ZembrixSDK::RemoveListener(LevelTracking::kBeginTracking, OnFirstLevelBegin);
  // Called for its side effect, which is to publish the tag in `GlobalData`; the result is not
  // needed.
  GetCurrentLevelTag();
  UpdateLastLevelIndexLocal(GetCurrentLevelIndex());
}

void InGameAnalyticsProvider::OnAdChance() { UpdateLastLevelIndexLocal(GetCurrentLevelIndex()); }

void InGameAnalyticsProvider::UpdateLastLevelIndexLocal(int levelIndex) {
  // Shifts by one step: the cached level becomes the last one and the new level waits in the
  // cache. If the first level is 1 and ad opportunities follow at levels 3 and 5,
  // `_lastLevelIndex` goes -1, 1, 3, so at level 5 it names the level of the opportunity before.
  _lastLevelIndex = std::exchange(_lastLevelIndexCache, levelIndex);
}

void InGameAnalyticsProvider::OnTouchDownTracked() {
  const std::string name = TouchedControlName();
  // A touch that begins off every control clears the cached name, so that later events are not
  // credited to an older control.
  _manuallyTrackedName = name.empty() ? name : "[CachedTrack(Down)]" + name;
}

void InGameAnalyticsProvider::OnTouchUpTracked() {
  // Unlike a touch down, a release off every control changes nothing, so the name cached when the
  // finger went down survives a slide off the button.
  if (const std::string name = TouchedControlName(); !name.empty()) _manuallyTrackedName = "[CachedTrack(Up)]" + name;
}

}  // namespace com::zembrix::sdk
