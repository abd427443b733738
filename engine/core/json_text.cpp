/*
 * Turns away text with a zero byte before nlohmann sees it; that and a syntax error both yield a
 * discarded value.
 */
#include "engine/core/json_text.h"

#include <nlohmann/json.hpp>

namespace engine {

bool MayBeJson(std::string_view text) { return text.find('\0') == std::string_view::npos; }

nlohmann::json ParseJson(std::string_view text) {
  if (!MayBeJson(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace engine
