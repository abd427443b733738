#pragma once

#include <vector>

#include "sdk/clients/analytics_clients.h"
#include "sdk/clients/remote_config_client.h"
#include "sdk/core/payloads.h"
#include "sdk/core/timer.h"
#include "sdk/services/ads/ad_records.h"

namespace com::zembrix::sdk {

/// The wrapper of client A, which takes analytics and serves the remote configuration. Whatever the client does, and
/// also when it does nothing, the configuration completes: the game's start waits for that. Main thread only.
class ZembrixFirebase {
 public:
  // Start-up hooks, after assemblies load.
  static void BindAnalyticsEarly();
  static void BindRemoteConfigEarly();
  static void BindFireStoreEarly();
  /// Start-up hook, before the first scene loads.
  static void InitializeApp();

 private:
  using Activation = clients::RemoteConfigClient::Activation;

  static void OnDependenciesChecked(clients::DependencyStatus status);
  /// No sign-in service: nothing to start.
  static void InitializeAuth() {}

  // Analytics. Events and properties wait in queues until the client has passed its check.

  static void InitializeAnalytics();
  static void DropAnalytics();
  static void QueueEvent(const AnalyticsEvent& event);
  static void UpdateUserProperty(const std::string& property, const Value& value);
  static void OnAnalyticEventReceivedForSending(const AnalyticsEvent& event);
  static void OnROASTracking(const ZembrixAdInfo& adInfo);

  // Remote configuration.

  static void InitializeRemoteConfig();
  static void StartFetchTimeOut();
  static void OnFetchComplete();
  static void Activate();
  static void RemoteConfigFetchingAndActivationComplete(Activation activation);
  static void CompleteWithoutClient();
  static void BindRemoteConfigFunctionsToSDK();
  // The getters bound at completion: the key's value in `_activeConfig` converted, else `fallback`.
  static Value GetStringValue(const std::string& key, const Value& fallback);
  static Value GetDoubleValue(const std::string& key, const Value& fallback);
  static Value GetLongValue(const std::string& key, const Value& fallback);
  static Value GetBooleanValue(const std::string& key, const Value& fallback);
  static Value GetIntValue(const std::string& key, const Value& fallback);
  static Value GetFloatValue(const std::string& key, const Value& fallback);
  static void GetFirestoreDocument(const Value& pathParts, const Value& onCompleted, const Value& forceServer);

  static inline std::vector<UserProperty> _propertyUpdateQueue;
  static inline std::vector<AnalyticsEvent> _eventQueue;

  static inline Timer _rcFetchTimeOutTimer;
  static inline Timer _answerTimeOutTimer;  // runs while a check or an activation is unanswered
  static inline bool _isFetchComplete = false;
  static inline clients::RemoteValues _activeConfig;
};

}  // namespace com::zembrix::sdk
