/*
 * Collects the data of one attribution event: a token given at construction, then optional
 * revenue, identifiers and two lists of key-value pairs. A setter replaces the earlier value,
 * while the add methods append in call order. The readers for text and lists return references
 * into the event, so those must not outlive it.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/clients/attribution_client.h"
#include "sdk/core/ordered_map.h"

namespace com::zembrix::sdk {

/// One attribution event. Adding a key twice keeps both pairs.
class AppTrackingEvent {
 public:
  using Parameters = clients::AttributionEvent::Parameters;

  explicit AppTrackingEvent(std::string token) : eventToken(std::move(token)) {}

  // Amount and currency are set in one call, so a second call cannot leave a new amount beside an
  // old currency.
  void setRevenue(double amount, std::string currencyCode) {
    revenue = amount;
    currency = std::move(currencyCode);
  }
  void addCallbackParameter(std::string key, std::string value) {
    callbackList.emplace_back(std::move(key), std::move(value));
  }
  // Copies the pairs in the map's order behind those already in the list; the caller's map is
  // unchanged.
  void addCallbackParameters(const OrderedMap<std::string, std::string>& parameters) {
    callbackList.insert(callbackList.end(), parameters.begin(), parameters.end());
  }
  void addPartnerParameter(std::string key, std::string value) {
    partnerList.emplace_back(std::move(key), std::move(value));
  }
  void setTransactionId(std::string id) { transactionId = std::move(id); }
  void setCallbackId(std::string id) { callbackId = std::move(id); }

  const std::string& EventToken() const { return eventToken; }
  const std::string& Currency() const { return currency; }
  const std::string& TransactionId() const { return transactionId; }
  const std::string& CallbackId() const { return callbackId; }
  std::optional<double> Revenue() const { return revenue; }
  const Parameters& PartnerList() const { return partnerList; }
  const Parameters& CallbackList() const { return callbackList; }

 private:
  std::string currency;
  std::string eventToken;
  std::string callbackId;
  std::string transactionId;
  // Optional, so that a revenue of 0 differs from none. While it is unset, `currency` is empty.
  std::optional<double> revenue;
  Parameters partnerList;
  Parameters callbackList;
};

}  // namespace com::zembrix::sdk
