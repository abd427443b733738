#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

/// nlohmann's parser takes a zero byte for the end of its input, so that "{}" followed by zeros, or by anything after a
/// zero, would read as a sound document. JSON has no raw zero byte anywhere: a text with one is not JSON.
bool MayBeJson(std::string_view text);

/// The JSON value that is the whole of `text`, surrounded by blanks at most; a discarded value (`is_discarded()`)
/// when there is none.
nlohmann::json ParseJson(std::string_view text);

}  // namespace engine
