/*
 * Declares stateless converters from the client's ad types, in which the `Set` overloads update a
 * record in place while the other two methods return a new value.
 */
#pragma once

#include "sdk/clients/ad_client.h"
#include "sdk/services/ads/ad_records.h"

namespace com::zembrix::sdk {

/// Fills the SDK's ad records from the client's.
class ZembrixIronSourceAdapter {
 public:
  // Does not touch the placement and reward fields, which the next overload fills.
  static void Set(ZembrixAdInfo& record, const clients::AdInfo& ad);
  static void Set(ZembrixAdInfo& record, const clients::AdPlacement& placement);
  static void Set(ZembrixAdError& record, const clients::AdError& error);
  static ZembrixAdErrorType KindOf(const clients::AdError& error);
  static ZembrixAdImpressionData ConvertToZembrixAdImpressionData(const clients::AdImpression& impression);
};

}  // namespace com::zembrix::sdk
