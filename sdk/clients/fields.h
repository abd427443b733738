#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace com::zembrix::sdk::clients {

/// What an outside client takes as the value of a parameter: nothing, a text or a number.
using FieldValue = std::variant<std::monostate, std::string, int64_t, double>;
/// Named values, in the order added.
using Fields = std::vector<std::pair<std::string, FieldValue>>;

}  // namespace com::zembrix::sdk::clients
