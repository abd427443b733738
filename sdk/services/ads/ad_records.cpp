/*
 * Filters an ad's revenue before use: absent, NaN and infinite values are logged and become
 * nothing.
 */
#include "sdk/services/ads/ad_records.h"

#include <cmath>

#include "engine/core/enum_names.h"
#include "sdk/core/sdk_log.h"

namespace com::zembrix::sdk {

std::optional<double> ZembrixAdInfo::CheckedRevenue() const {
  // Zero and negative amounts are finite and pass.
  if (Revenue && std::isfinite(*Revenue)) return Revenue;
  SdkLog::LogErrorFormat("An ad of type {} has no usable revenue", engine::EnumName(AdType));
  return std::nullopt;
}

}  // namespace com::zembrix::sdk
