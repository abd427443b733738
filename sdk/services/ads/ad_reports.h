#pragma once

#include <string_view>

#include "sdk/clients/ad_client.h"
#include "sdk/services/ads/ad_records.h"

namespace com::zembrix::sdk {

/// Makes the records of one ad format, and sends its bus and analytics events.
class AdReports {
 public:
  /// `analyticsPrefix` begins the name of each of the format's analytics events.
  constexpr AdReports(ZembrixAdType type, std::string_view analyticsPrefix) : _type(type), _prefix(analyticsPrefix) {}

  ZembrixAdInfo Record(const clients::AdInfo& ad) const;
  ZembrixAdInfo Record(const clients::AdInfo& ad, const clients::AdPlacement& placement) const;
  ZembrixAdError Record(const clients::AdError& error) const;
  ZembrixAdError Record(const clients::AdError& error, const clients::AdInfo& ad) const;

  void SendAnalytics(std::string_view step) const;
  /// The bus event with its record, then the analytics event.
  void Send(std::string_view busEvent, const ZembrixAdInfo& record, std::string_view step) const;
  /// Runs `load` between the bus event and the analytics event of a load request.
  void RequestLoad(std::string_view busEvent, const engine::Action& load) const;
  /// A failed load, or with `ad` a failed show.
  void SendErrorEvent(const clients::AdError& error, const clients::AdInfo* ad = nullptr) const;
  void CheckForNoFillError(const clients::AdError& error) const;

 private:
  ZembrixAdType _type;
  std::string_view _prefix;
};

}  // namespace com::zembrix::sdk
