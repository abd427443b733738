/*
 * Converts the ad client's data into the SDK's records and reports each step of an ad's life. The
 * Record overloads start from the format's type and let the adapter fill in the rest, building on
 * one another. The sending methods pair a bus event with an analytics event whose name starts with
 * the format's prefix. Errors take their own route, with parameters attached.
 */
#include "sdk/services/ads/ad_reports.h"

#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/ads/zembrix_iron_source_adapter.h"

namespace com::zembrix::sdk {

using Adapter = ZembrixIronSourceAdapter;

ZembrixAdInfo AdReports::Record(const clients::AdInfo& ad) const {
  ZembrixAdInfo record = ZembrixAdInfo::New(_type);
  Adapter::Set(record, ad);
  return record;
}

ZembrixAdInfo AdReports::Record(const clients::AdInfo& ad, const clients::AdPlacement& placement) const {
  ZembrixAdInfo record = Record(ad);
  Adapter::Set(record, placement);
  return record;
}

ZembrixAdError AdReports::Record(const clients::AdError& error) const {
  ZembrixAdError record(_type, Adapter::KindOf(error));
  Adapter::Set(record, error);
  return record;
}

ZembrixAdError AdReports::Record(const clients::AdError& error, const clients::AdInfo& ad) const {
  ZembrixAdError record = Record(error);
  // Fills the record nested in the error, leaving the code and description set above.
  Adapter::Set(record.AdInfo, ad);
  return record;
}

void AdReports::SendAnalytics(std::string_view step) const {
  // No separator is added, so the prefix has to end with its own.
  ZembrixSDK::SendAnalyticEvent(fmt::format("{}{}", _prefix, step));
}

void AdReports::Send(std::string_view busEvent, const ZembrixAdInfo& record, std::string_view step) const {
  ZembrixSDK::SendSDKEvent(busEvent, record);
  SendAnalytics(step);
}

void AdReports::RequestLoad(std::string_view busEvent, const engine::Action& load) const {
  // Sent before loading, so listeners learn of the request ahead of any result. Nothing but the
  // type is known yet; the text fields stay "Undefined".
  ZembrixSDK::SendSDKEvent(busEvent, ZembrixAdInfo::New(_type));
  load();
  SendAnalytics("LOAD_REQUESTED");
}

void AdReports::SendErrorEvent(const clients::AdError& error, const clients::AdInfo* ad) const {
  // The code goes out under two keys, "code" and "error_code".
  Dictionary parameters{{"code", error.code}, {"description", error.description}, {"error_code", error.code}};
  if (ad) parameters["adNetwork"] = ad->adNetwork;
  // Whether an ad was passed decides both the name and the extra network parameter: with one it is
  // SHOW_ERROR, without one REQ_ERROR.
  ZembrixSDK::SendSDKEvent(ZembrixEvent::InternalAnalytics::kOnAdErrorEvent,
                           AnalyticsEvent{fmt::format("{}{}", _prefix, ad ? "SHOW_ERROR" : "REQ_ERROR"),
                                          std::make_shared<Dictionary>(std::move(parameters))});
}

void AdReports::CheckForNoFillError(const clients::AdError& error) const {
  // Other kinds of error send nothing here.
  if (Adapter::KindOf(error) == ZembrixAdErrorType::NoFill) SendAnalytics("NO_FILL");
}

}  // namespace com::zembrix::sdk
