#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace com::zembrix::sdk {

/// The 64 letters by which the ad client knows this installation: the stored ones, or new ones, which are stored.
std::string LoadOrMakeAdUserId();

/// 64 letters from "A" to "y", made from `ticks` (100 ns since the year 1, marked as UTC) mixed with each of `keys` in
/// turn. An empty key, such as a name the system does not give, is left out.
std::string MixAdUserId(uint64_t ticks, std::span<const std::string> keys);

}  // namespace com::zembrix::sdk
