#pragma once

#include <vector>

#include "engine/platform/application.h"

namespace com::zembrix::sdk {

/// The start-up hooks of every service. Within each stage they belong after those of the SDK's core.
std::vector<engine::StartupHook> ServiceStartupHooks();

}  // namespace com::zembrix::sdk
