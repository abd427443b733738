/*
 * Copies the ad client's structures field by field into the SDK's own records and holds no state.
 * Each `Set` overload writes only the fields its source knows and leaves the rest of the record
 * alone, so one record can be built up by several calls, for example one for the ad and one for
 * the placement. The impression conversion builds a new record instead of updating a given one.
 */
#include "sdk/services/ads/zembrix_iron_source_adapter.h"

namespace com::zembrix::sdk {

void ZembrixIronSourceAdapter::Set(ZembrixAdInfo& record, const clients::AdInfo& ad) {
  record.AuctionID = ad.auctionId;
  record.AdUnit = ad.adUnit;
  record.Country = ad.country;
  record.AB = ad.ab;
  record.SegmentName = ad.segmentName;
  record.AdNetwork = ad.adNetwork;
  record.InstanceName = ad.instanceName;
  record.InstanceId = ad.instanceId;
  record.Precision = ad.precision;
  record.EncryptedCPM = ad.encryptedCPM;
  // A revenue that tests false leaves the record's earlier figure standing, so filling a record
  // again without revenue does not wipe what it had.
  if (ad.revenue) record.Revenue = ad.revenue;
  if (ad.lifetimeRevenue) record.LifetimeRevenue = ad.lifetimeRevenue;
}

void ZembrixIronSourceAdapter::Set(ZembrixAdInfo& record, const clients::AdPlacement& placement) {
  record.AdPlacement = placement.name;
  record.RewardName = placement.rewardName;
  record.RewardAmount = placement.rewardAmount;
}

void ZembrixIronSourceAdapter::Set(ZembrixAdError& record, const clients::AdError& error) {
  record.Error = std::to_string(error.code);
  record.Description = error.description;
}

// The error overload of `Set` writes only the code and the text, so a caller that needs the kind
// has to take it from here as well.
ZembrixAdErrorType ZembrixIronSourceAdapter::KindOf(const clients::AdError& error) {
  switch (error.code) {
    case clients::AdError::kNoAdsToShow:
    case clients::AdError::kNoFillFromServer:
      return ZembrixAdErrorType::NoFill;
    case clients::AdError::kNoConnection:
      return ZembrixAdErrorType::NoConnection;
    // Every code not listed above ends as Custom, so a new client code needs a case only if it
    // should be told apart.
    default:
      return ZembrixAdErrorType::Custom;
  }
}

ZembrixAdImpressionData ZembrixIronSourceAdapter::ConvertToZembrixAdImpressionData(
    const clients::AdImpression& impression) {
  const clients::AdInfo& ad = impression.ad;
  // Both revenues are copied without the test that `Set` makes, because a new record has no
  // earlier figure to keep. Designated initializers must stay in the order in which the struct
  // declares its fields.
  return {.AuctionId = ad.auctionId,
          .AdUnit = ad.adUnit,
          .Country = ad.country,
          .AB_group = ad.ab,
          .SegmentName = ad.segmentName,
          .Placement = impression.placement,
          .AdNetwork = ad.adNetwork,
          .InstanceName = ad.instanceName,
          .InstanceId = ad.instanceId,
          .Revenue = ad.revenue,
          .Precision = ad.precision,
          .LifetimeRevenue = ad.lifetimeRevenue,
          .EncryptedCPM = ad.encryptedCPM,
          .ConversionValue = impression.conversionValue,
          .AllData = impression.allData};
}

}  // namespace com::zembrix::sdk
