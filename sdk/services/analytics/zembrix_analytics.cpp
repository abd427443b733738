/*
 * Turns each analytics request on the bus into a numbered event and sends it on under the names
 * that the platform wrappers listen to. `Init` subscribes the router; from then on
 * `OnEventOccured` copies the parameters, merges in the game's progress if the options ask for it,
 * adds the counters and chooses the outgoing events. `EventsFor` gives a wrapper the matching
 * names, so both sides must build them in the same way.
 */
#include "sdk/services/analytics/zembrix_analytics.h"

#include "sdk/core/session_tracking.h"
#include "sdk/core/user_data.h"
#include "sdk/core/user_session_data.h"
#include "sdk/core/utilities/collection_utilities.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/analytics/in_game_analytics_provider.h"

namespace com::zembrix::sdk {

using namespace ZembrixEvent;
using utilities::DictionaryUtilities;

namespace {

using Platforms = std::vector<std::string>;

std::string EventForOnly(std::string_view platform) {
  return fmt::format("{}{}", InternalAnalytics::kEventOccuredForPlatform, platform);
}

// `try_emplace` leaves an existing key as it is and reports that, so a request that brings its own
// "session_num" or "sequence_id" is refused with an exception instead of being overwritten.
void AddReserved(Dictionary& parameters, std::string_view name, int value) {
  if (parameters.try_emplace(name, value).second) return;
  throw std::invalid_argument(fmt::format("The analytics parameter \"{}\" is reserved", name));
}

void AddCounters(Dictionary& parameters) {
  const int count = UserSessionData::GetUserSessionValue(ZembrixSessionTracking::kEventCountKey, 0).As<int>();
  AddReserved(parameters, "session_num", UserData::LoadCount(ZembrixSessionTracking::kSessionCountKey, 0));
  AddReserved(parameters, "sequence_id", count);
  // Stored last, so a request refused above uses up no number. With a count of 7 the event carries
  // 7 and 8 is stored for the next one.
  UserSessionData::SetUserSessionValue(ZembrixSessionTracking::kEventCountKey, count + 1);
}

}  // namespace

void ZembrixAnalytics::InitOnAssemblyLoad() {
  ZembrixSDK::AddListener(
      ThirdParties::Firebase::kAnalyticsInitialized, +[] { ZembrixSDK::SendSDKEvent(Analytics::kInitialized); });
}

void ZembrixAnalytics::Init() {
  ZembrixSDK::AddListener(InternalAnalytics::kUserPropertyUpdated, UserPropertyUpdateCallback);
  ZembrixSDK::AddListener(InternalAnalytics::kEventOccured, OnEventOccured);
}

std::array<std::string, 2> ZembrixAnalytics::EventsFor(std::string_view platform) {
  return {std::string(InternalAnalytics::kEventOccuredForAllPlatforms), EventForOnly(platform)};
}

clients::FieldValue ZembrixAnalytics::ToField(const Value& value) {
  // Floating-point values are picked out first, because `ToLong` further down is meant for whole
  // numbers: 2.5 stays 2.5, and an int 7 becomes a long 7.
  if (value.Is<double>() || value.Is<float>()) return value.ToDouble();
  if (value.IsNumber()) return value.ToLong();
  return value.ToString();
}

void ZembrixAnalytics::UserPropertyUpdateCallback(const UserProperty& property) {
  UserData::Save(property.name, property.value);
}

void ZembrixAnalytics::OnEventOccured(const AnalyticsRequest& request) {
  // The request stays unchanged, as its parameters are copied. The copy is shared by everyone who
  // receives the event, so what one wrapper adds is visible to those after it.
  const AnalyticsEvent event{request.name, std::make_shared<Dictionary>(request.parameters)};
  if (InGameAnalyticsProvider::AsksForGameProgress(request.options)) {
    // SKIP lets the request's own parameters win over the game's progress under the same name.
    DictionaryUtilities::AddRange(*event.parameters, InGameAnalyticsProvider::GetGameProgressTracingParameters(),
                                  DictionaryUtilities::ConflictMode::SKIP);
  }
  const Platforms all{kAllPlatforms};
  const auto selected = request.options.find(AnalyticsOption::kSelectedPlatforms);
  const Platforms& platforms = selected == request.options.end() ? all : selected->second.As<Platforms>();
  // Comes after the merge, so the reserved names are guarded against the game's additional
  // analytics as well. It runs once per request, however many platforms are selected.
  AddCounters(*event.parameters);

  // Only a list that is exactly "All" takes this path. {"FIREBASE"} goes out under that platform's
  // name alone, and an empty list sends nothing although it has used a number.
  if (platforms == all) return ZembrixSDK::SendSDKEvent(InternalAnalytics::kEventOccuredForAllPlatforms, event);
  for (const std::string& platform : platforms) ZembrixSDK::SendSDKEvent(EventForOnly(platform), event);
}

}  // namespace com::zembrix::sdk
