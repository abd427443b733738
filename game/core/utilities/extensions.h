#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Utilities {

/// List operations. The picks draw from the game's random source.
class Extensions {
 public:
  template <class T>
  using Weight = std::type_identity_t<std::function<float(const T&)>>;

  /// Uniform without weights. An empty list logs an error and gives `T()`.
  template <class T>
  static T PickRandom(const std::vector<T>& itemList, const Weight<T>& probabilityGetterFunction = {}) {
    return HasItems(itemList) ? itemList[PickIndex(itemList, probabilityGetterFunction)] : T();
  }
  template <class T>
  static T PickRandom(std::vector<T>& itemList, bool shouldItemBeRemoved,
                      const Weight<T>& probabilityGetterFunction = {}) {
    if (!HasItems(itemList)) return T();
    const auto picked = itemList.begin() + PickIndex(itemList, probabilityGetterFunction);
    T item = *picked;
    if (shouldItemBeRemoved) itemList.erase(picked);
    return item;
  }

  /// Never an item of weight 0, unless all are: then any.
  template <class T>
  static int PickRandomIndexWithProbability(const std::vector<T>& itemList,
                                            const Weight<T>& probabilityGetterFunction) {
    std::vector<float> weights;
    for (const T& item : itemList) weights.push_back(probabilityGetterFunction(item));
    return IndexAtShare(weights, engine::Random().Value());
  }
  /// The item at `share`, 0 to 1, of the way through the total weight.
  static int IndexAtShare(std::span<const float> weights, float share);

  /// Takes a random item out of `tempList`, which is first refilled from `originalList` if it is empty.
  template <class T>
  static T PickRandomNoRepeat(const std::vector<T>& originalList, std::vector<T>& tempList,
                              const std::vector<T>& excludedItemsForRefill = {}) {
    if (tempList.empty()) {
      tempList = originalList;
      for (const T& excluded : excludedItemsForRefill) {
        if (const auto found = std::ranges::find(tempList, excluded); found != tempList.end()) tempList.erase(found);
      }
    }
    return PickRandom(tempList, true);
  }

  template <class T>
  static int CheckCountOfItem(const std::vector<T>& itemList, const T& item) {
    return static_cast<int>(std::ranges::count(itemList, item));
  }

  template <class Enum>
  static std::vector<Enum> ConvertIntegerListValuesToEnum(const std::vector<int>& list) {
    return CastEach<Enum>(list);
  }
  template <class Enum>
  static std::vector<int> ConvertListValuesToInt(const std::vector<Enum>& list) {
    return CastEach<int>(list);
  }
  /// Skips empty strings; throws `std::invalid_argument` for any other that is no integer.
  static std::vector<int> ParseStringListValuesToInts(const std::vector<std::string_view>& list);

 private:
  template <class T>
  static bool HasItems(const std::vector<T>& itemList) {
    if (itemList.empty()) engine::Log::Error("PickRandom() --> There is no item in the list!");
    return !itemList.empty();
  }

  template <class T>
  static int PickIndex(const std::vector<T>& itemList, const Weight<T>& weightOf) {
    return weightOf ? PickRandomIndexWithProbability(itemList, weightOf)
                    : engine::Random().Int(0, static_cast<int>(itemList.size()));
  }

  template <class To, class From>
  static std::vector<To> CastEach(const std::vector<From>& list) {
    std::vector<To> result;
    for (const From value : list) result.push_back(static_cast<To>(value));
    return result;
  }
};

}  // namespace Utilities
