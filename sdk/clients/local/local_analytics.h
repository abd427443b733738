#pragma once

#include "sdk/clients/analytics_clients.h"
#include "sdk/clients/local/local_client.h"

namespace com::zembrix::sdk::clients {

/// Writes what it receives to "analytics-a.jsonl". Failing, it does not pass its check.
class LocalAnalyticsA : public AnalyticsClientA, public LocalClient {
 public:
  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void EnableCollection() override;
  /// At `Debug` and below, each event's name goes to the log too.
  void SetLogLevel(LogLevel level) override { _logLevel = level; }
  void LogEvent(std::string_view name, const Fields& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

 private:
  LogLevel _logLevel = LogLevel::Info;
};

/// Writes what it receives to "analytics-b.jsonl". Failing or silent, it loses it.
class LocalAnalyticsB : public AnalyticsClientB, public LocalClient {
 public:
  void Initialize() override { _isInitialized = true; }
  void EnableEventSubmission() override { _submitsEvents = true; }
  void FollowImpressions(AdClient& ads) override;
  void SendDesignEvent(std::string_view name, const Fields& customFields) override;
  void SendAdEvent(const AdEvent& event) override;

 private:
  bool _isInitialized = false;
  bool _submitsEvents = false;
};

}  // namespace com::zembrix::sdk::clients
