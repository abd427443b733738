/*
 * Holds the two list helpers that need no template: the weighted pick behind the random choices,
 * and strict integer parsing.
 */
#include "game/core/utilities/extensions.h"

#include <numeric>
#include <stdexcept>

#include "engine/core/text.h"

namespace Utilities {

int Extensions::IndexAtShare(std::span<const float> weights, float share) {
  const int count = static_cast<int>(weights.size());
  const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
  // With no weight to go by, the pick is even: of 4 items, share .6 gives index 2, and share 1 is
  // capped at 3.
  if (total <= 0) return std::min(static_cast<int>(share * static_cast<float>(count)), count - 1);

  int picked = 0;
  float sum = 0;
  for (int index = 0; index < count; ++index) {
    sum += weights[index];
    // Skipping these keeps share 0 from picking a leading item of weight 0. With weights 1, 0, 3,
    // share .25 gives index 0 and share .5 gives index 2.
    if (weights[index] <= 0) continue;
    picked = index;
    if (sum >= share * total) break;
  }
  return picked;
}

std::vector<int> Extensions::ParseStringListValuesToInts(const std::vector<std::string_view>& list) {
  std::vector<int> values;
  for (const std::string_view text : list) {
    if (text.empty()) continue;
    const std::optional<int> value = engine::ParseNumber<int>(text);
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not an integer", text));
    values.push_back(*value);
  }
  return values;
}

}  // namespace Utilities
