/*
 * Converts an AdInfo to a JSON object and back. Both directions walk the same two tables of keys
 * and members, so a new field needs only an entry there to be written and read alike.
 */
#include "sdk/clients/ad_client.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"

namespace com::zembrix::sdk::clients {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::pair<const char*, std::string AdInfo::*> kTexts[] = {
    {"auctionId", &AdInfo::auctionId},       {"adUnit", &AdInfo::adUnit},
    {"country", &AdInfo::country},           {"ab", &AdInfo::ab},
    {"segmentName", &AdInfo::segmentName},   {"adNetwork", &AdInfo::adNetwork},
    {"instanceName", &AdInfo::instanceName}, {"instanceId", &AdInfo::instanceId},
    {"precision", &AdInfo::precision},       {"encryptedCPM", &AdInfo::encryptedCPM}};
constexpr std::pair<const char*, std::optional<double> AdInfo::*> kAmounts[] = {
    {"revenue", &AdInfo::revenue}, {"lifetimeRevenue", &AdInfo::lifetimeRevenue}};

}  // namespace

std::string AdInfo::ToJson() const {
  Json json;
  for (const auto& [key, text] : kTexts) json[key] = this->*text;
  // An unset amount is written as null, which is no number when read back and so stays unset,
  // distinct from an amount of 0.
  for (const auto& [key, amount] : kAmounts) json[key] = this->*amount ? Json(*(this->*amount)) : Json();
  // With the replace handler, invalid UTF-8 in a text is substituted instead of making dump throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<AdInfo> AdInfo::FromJson(std::string_view text) {
  nlohmann::json json = engine::ParseJson(text);
  if (!json.is_object()) return std::nullopt;
  AdInfo info;
  for (const auto& [key, field] : kTexts) {
    // Indexing the non-const object adds null for a missing key, so the member just keeps its
    // default.
    if (json[key].is_string()) info.*field = json[key];
  }
  for (const auto& [key, field] : kAmounts) {
    if (json[key].is_number()) info.*field = json[key].get<double>();
  }
  return info;
}

}  // namespace com::zembrix::sdk::clients
