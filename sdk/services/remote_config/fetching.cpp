/*
 * Brings up the Firebase client and answers the SDK's remote-value queries from it. Control runs
 * from InitializeApp through the dependency check, the fetch and the activation, and two timers
 * move it on when a step does not answer. Each of these routes ends in the
 * kRemoteConfigInitialized event, which can come again when an answer arrives after its time-out.
 * The queries are first bound to functions that log an error and return the fallback, and later
 * rebound to getters that read the shared _activeConfig.
 */
#include "sdk/services/analytics/zembrix_firebase.h"

#include <cmath>

#include "engine/core/log.h"
#include "sdk/clients/clients.h"
#include "sdk/core/zembrix_sdk.h"

namespace com::zembrix::sdk {

using namespace ZembrixEvent::ThirdParties;
using clients::RemoteValue;
using engine::Log;
using Query = SDKQuery::RemoteConfig;

namespace {

// Used for the dependency check and again for the fetch, so a start in which both answer just in
// time may spend 12 + 12 seconds there and 3 more on activation, plus any wait for kOnAwake.
constexpr float kTimeOutSeconds = 12;
constexpr float kActivationTimeOutSeconds = 3;
constexpr char kNoTestGroup[] = "NOT_AVAILABLE_IN_FIREBASE";

std::optional<std::string> ToText(const RemoteValue& value) { return value.text; }

// A number outside the range of int, such as 3000000000, gives nothing rather than a wrapped
// value, so ReadValue logs it and returns the fallback.
std::optional<int> ToInt(const RemoteValue& value) {
  const auto number = value.ToLong();
  return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<float> ToFloat(const RemoteValue& value) {
  const auto number = value.ToDouble();
  // False for NaN too, since a comparison with NaN fails; 1e39 is refused because the largest
  // float is about 3.4e38.
  const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
  return fits ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

/// The key's value converted, or `fallback` when it is absent or does not convert.
Value ReadValue(const clients::RemoteValues& values, SDKQuery::Key query, const std::string& key, const Value& fallback,
                auto convert) {
  const auto found = values.find(key);
  // An absent key is ordinary and stays silent; only a value that is present but does not convert
  // is logged.
  if (found == values.end()) return fallback;
  if (const auto converted = std::invoke(convert, found->second)) return *converted;
  ZembrixSDK::LogErrorFormat("{} cannot read the remote value of \"{}\"", query, key);
  return fallback;
}

// The lambda keeps only a view of `complaint`, so callers must pass text that lives as long as the
// binding, as string constants do.
void BindTestGroup(std::string_view complaint) {
  FunctionBinder::Bind(Query::kGetTestGroup, [complaint] {
    Log::Error("{} : {}", complaint, Query::kGetTestGroup);
    return kNoTestGroup;
  });
}

}  // namespace

void ZembrixFirebase::BindRemoteConfigEarly() {
  for (const SDKQuery::Key query :
       {Query::kGetString, Query::kGetDouble, Query::kGetLong, Query::kGetBool, Query::kGetInt, Query::kGetFloat}) {
    FunctionBinder::Bind(query, [query](const std::string& key, const Value& fallback) {
      Log::Error("Called Before RC Callback : {}:{}", query, key);
      return fallback;
    });
  }
  BindTestGroup(kNoTestGroup);
}

void ZembrixFirebase::BindFireStoreEarly() {
  FunctionBinder::Bind(SDKQuery::RemoteDocument::kGetDoc, GetFirestoreDocument);
}

// No service holds remote documents.
void ZembrixFirebase::GetFirestoreDocument(const Value&, const Value&, const Value&) {}

void ZembrixFirebase::BindRemoteConfigFunctionsToSDK() {
  FunctionBinder::Bind(Query::kGetString, GetStringValue);
  FunctionBinder::Bind(Query::kGetDouble, GetDoubleValue);
  FunctionBinder::Bind(Query::kGetLong, GetLongValue);
  FunctionBinder::Bind(Query::kGetBool, GetBooleanValue);
  FunctionBinder::Bind(Query::kGetInt, GetIntValue);
  FunctionBinder::Bind(Query::kGetFloat, GetFloatValue);
  BindTestGroup("NOT AVAILABLE IN FIREBASE");
}

Value ZembrixFirebase::GetStringValue(const std::string& key, const Value& fallback) {
  return ReadValue(_activeConfig, Query::kGetString, key, fallback, ToText);
}

Value ZembrixFirebase::GetDoubleValue(const std::string& key, const Value& fallback) {
  return ReadValue(_activeConfig, Query::kGetDouble, key, fallback, &RemoteValue::ToDouble);
}

Value ZembrixFirebase::GetLongValue(const std::string& key, const Value& fallback) {
  return ReadValue(_activeConfig, Query::kGetLong, key, fallback, &RemoteValue::ToLong);
}

Value ZembrixFirebase::GetBooleanValue(const std::string& key, const Value& fallback) {
  return ReadValue(_activeConfig, Query::kGetBool, key, fallback, &RemoteValue::ToBool);
}

Value ZembrixFirebase::GetIntValue(const std::string& key, const Value& fallback) {
  return ReadValue(_activeConfig, Query::kGetInt, key, fallback, ToInt);
}

Value ZembrixFirebase::GetFloatValue(const std::string& key, const Value& fallback) {
  return ReadValue(_activeConfig, Query::kGetFloat, key, fallback, ToFloat);
}

void ZembrixFirebase::InitializeApp() {
  _answerTimeOutTimer.SetOnComplete(CompleteWithoutClient).SetDuration(kTimeOutSeconds).Start();
  clients::Installed().analyticsA->CheckDependencies(OnDependenciesChecked);
}

void ZembrixFirebase::OnDependenciesChecked(clients::DependencyStatus status) {
  _answerTimeOutTimer.PauseTimer();
  if (status == clients::DependencyStatus::Available) {
    ZembrixSDK::SendSDKEvent(Firebase::kInitialized);
    InitializeAuth();
    InitializeAnalytics();
    InitializeRemoteConfig();
  } else {
    ZembrixSDK::LogErrorFormat("Could not resolve all Firebase dependencies: {}", engine::EnumName(status));
    ZembrixSDK::SendSDKEvent(Firebase::kInitializationError);
    DropAnalytics();
    CompleteWithoutClient();
  }
}

void ZembrixFirebase::InitializeRemoteConfig() {
  ZembrixSDK::SendSDKEvent(Firebase::kRemoteConfigInitializationStarted);
  clients::Installed().remoteConfig->Fetch(0, OnFetchComplete);
  // The time-out counts from kOnAwake, which may come after the fetch has ended; StartFetchTimeOut
  // then sees _isFetchComplete and starts nothing.
  ZembrixSDK::DoIfOrWhenOccured(ZembrixEvent::Engine::kOnAwake, StartFetchTimeOut);
}

void ZembrixFirebase::StartFetchTimeOut() {
  if (!_isFetchComplete) _rcFetchTimeOutTimer.SetDuration(kTimeOutSeconds).SetOnComplete(Activate).Start();
}

void ZembrixFirebase::OnFetchComplete() {
  _rcFetchTimeOutTimer.PauseTimer();
  // Set before Activate, whose completion reads it to tell a finished fetch from a time-out. If
  // the time-out has already activated, this activates a second time and the event goes out again.
  _isFetchComplete = true;
  Activate();
}

void ZembrixFirebase::Activate() {
  // Reuses the timer from InitializeApp, whose CompleteWithoutClient callback is still set, so an
  // activation that stays silent is given up after 3 seconds.
  _answerTimeOutTimer.SetDuration(kActivationTimeOutSeconds).Restart();
  clients::Installed().remoteConfig->Activate(RemoteConfigFetchingAndActivationComplete);
}

void ZembrixFirebase::RemoteConfigFetchingAndActivationComplete(Activation activation) {
  _answerTimeOutTimer.PauseTimer();
  // After a time-out even a faulted activation binds the getters to whatever values are active.
  // The flag sent below is true only for a finished fetch with new values: a time-out followed by
  // NewValues still sends false.
  if (!_isFetchComplete || activation != Activation::Faulted) {
    BindRemoteConfigFunctionsToSDK();
    _activeConfig = clients::Installed().remoteConfig->ActiveValues();
  }
  ZembrixSDK::SendSDKEvent(Firebase::kRemoteConfigInitialized, _isFetchComplete && activation == Activation::NewValues);
}

// Leaves _activeConfig as it is; a key that is not in it reads as the fallback, without an error.
void ZembrixFirebase::CompleteWithoutClient() {
  BindRemoteConfigFunctionsToSDK();
  ZembrixSDK::SendSDKEvent(Firebase::kRemoteConfigInitialized, false);
}

}  // namespace com::zembrix::sdk
