#pragma once

#include <string_view>

#include "sdk/clients/fields.h"

namespace com::zembrix::sdk::clients {

/// Adds the line {"event": NAME, "params": {...}} to a file in the player's folder, which is rotated at 5 MB.
void AppendEvent(std::string_view fileName, std::string_view event, const Fields& parameters);

}  // namespace com::zembrix::sdk::clients
