/*
 * Converts the text of a remote value on demand, leaving the choice of a fallback to the caller.
 */
#include "sdk/clients/remote_config_client.h"

#include <cmath>

#include "engine/core/text.h"

namespace com::zembrix::sdk::clients {

using namespace engine;

std::optional<double> RemoteValue::ToDouble() const {
  const auto number = ParseNumber<double>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int64_t> RemoteValue::ToLong() const { return ParseNumber<int64_t>(text); }

std::optional<bool> RemoteValue::ToBool() const {
  // " TRUE " gives true, while "yes" gives nothing, so an unknown word is not mistaken for false.
  const std::string word = ToLower(Trim(text));
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  return std::nullopt;
}

}  // namespace com::zembrix::sdk::clients
