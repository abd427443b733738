#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/core/value.h"

namespace com::zembrix::sdk::utilities {

/// For `Dictionary`, any other `OrderedMap`, and the standard maps.
class DictionaryUtilities {
 public:
  enum class ConflictMode { SKIP, OVERWRITE };

  template <class Map>
  static void AddRange(Map& dest, const Map& source, ConflictMode mode) {
    for (const auto& [key, value] : source) {
      if (mode == ConflictMode::OVERWRITE) dest[key] = value;
      if (mode == ConflictMode::SKIP) dest.try_emplace(key, value);
    }
  }

  /// Skips the keys that `dest` lacks. Throws `std::invalid_argument` for one that is asked for twice.
  template <class Map, class Keys = std::initializer_list<typename Map::key_type>>
  static Map GetSubDictionary(const Map& dest, const Keys& subSet) {
    Map result;
    for (const auto& key : subSet) {
      if (dest.contains(key) && !result.try_emplace(key, dest.at(key)).second) {
        throw std::invalid_argument("A key of the sub-set is repeated");
      }
    }
    return result;
  }

  /// The merger takes the value of `dict2` and then that of `dict1`, with or without the key before them.
  template <class Map, class Merger>
  static Map MergeDictionariesIntoNewOne(Map dict1, const Map& dict2, Merger onConflictMergeValues) {
    for (const auto& [key, value] : dict2) {
      const auto [entry, isNew] = dict1.try_emplace(key, value);
      if (isNew) continue;
      if constexpr (std::is_invocable_v<Merger&, decltype(key), decltype(value), decltype(value)>) {
        entry->second = onConflictMergeValues(key, value, entry->second);
      } else {
        entry->second = onConflictMergeValues(value, entry->second);
      }
    }
    return dict1;
  }

  /// "a,b,c". It logs nothing.
  static std::string LogKeys(const auto& dict) {
    return Join(dict, ',', [](const auto& entry) { return Value(entry.first).ToString(); });
  }
  /// A line "key : value" for each entry.
  static std::string ToPairedString(const auto& dict) {
    return Join(dict, '\n', [](const auto& entry) {
      return fmt::format("{} : {}", Value(entry.first).ToString(), Value(entry.second).ToString());
    });
  }

 private:
  static std::string Join(const auto& dict, char separator, auto describe) {
    std::string text;
    for (const auto& entry : dict) text += describe(entry) + separator;
    if (!text.empty()) text.pop_back();
    return text;
  }
};

class ArrayUtilities {
 public:
  /// Each element once, in order of first occurrence.
  template <class T>
  static std::vector<T> MergeDistinctAsNew(const std::vector<T>& thisArray, const std::vector<T>& otherArray) {
    std::vector<T> merged;
    for (const std::vector<T>* array : {&thisArray, &otherArray}) {
      for (const T& element : *array) {
        if (std::ranges::find(merged, element) == merged.end()) merged.push_back(element);
      }
    }
    return merged;
  }
  template <class T>
  static void MergeDistinct(std::vector<T>& thisArray, const std::vector<T>& newValueSet) {
    thisArray = MergeDistinctAsNew(thisArray, newValueSet);
  }
};

class StructureUtilities {
 public:
  /// A box for sharing one value by reference.
  template <class T>
  struct AsRefWrapped {
    AsRefWrapped(T value) : Value(std::move(value)) {}
    operator T() const { return Value; }
    void Set(T value) { Value = std::move(value); }

    T Value;
  };
};

}  // namespace com::zembrix::sdk::utilities
