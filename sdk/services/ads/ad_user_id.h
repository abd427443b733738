#pragma once

#include <string>

namespace com::zembrix::sdk {

/// The 64 letters by which the ad client knows this installation: the stored ones, or new ones, which are stored.
std::string LoadOrMakeAdUserId();

}  // namespace com::zembrix::sdk
