#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.h"
#include "sdk/core/value.h"

/// The SDK's persistent key-value store, "playerData.bin". It loads on first use and answers from memory. The changes
/// of one frame are written together after it, by the engine's writer thread; losing focus, pausing and quitting wait
/// for the write. Main thread only.
class UserData {
 public:
  /// Start-up hook, after assemblies load.
  static void Init();
  static std::filesystem::path GetDataPath();

  static bool HasKey(std::string_view key);
  /// The stored value converted to `T`: a bool, a number, a text, a vector of those, or `sdk::Value` for the value as
  /// it is. A stored value that does not convert is damaged (see `Discard`), and reads as the default.
  template <class T>
  static T Load(std::string_view key, T defaultValue) {
    const sdk::Value* stored = Find(key);
    if (!stored) return defaultValue;
    try {
      return Convert<T>(*stored);
    } catch (const sdk::InvalidCastError& error) {
      Discard(key, error.what());
      return defaultValue;
    }
  }
  static std::string Load(std::string_view key, const char* defaultValue) {
    return Load<std::string>(key, defaultValue);
  }
  /// A count, which only grows from 0: a stored negative one is damaged too, and reads as the default.
  template <std::integral T>
  static T LoadCount(std::string_view key, T defaultValue) {
    const T count = Load(key, defaultValue);
    if (count >= 0 || !HasKey(key)) return count;
    Discard(key, std::to_string(count) + " is not a count");
    return defaultValue;
  }
  /// Throws `std::out_of_range` for a missing key.
  template <class T>
  static T Load(std::string_view key) {
    if (!HasKey(key)) throw std::out_of_range("No user data under " + std::string(key));
    return Find(key)->As<T>();
  }
  /// With the flag, a missing value is taken over from the engine's preferences.
  static int Load(std::string_view key, int defaultValue, bool tryKeyValueStoreFirst);
  static float Load(std::string_view key, float defaultValue, bool tryKeyValueStoreFirst);
  static std::string Load(std::string_view key, std::string_view defaultValue, bool tryKeyValueStoreFirst);

  /// Stores the value, then calls the key's callbacks with it.
  static void Save(std::string_view key, sdk::Value value);
  /// For a stored value that makes no sense: logs it, and drops it without calling the callbacks, so that it reads as
  /// absent from now on and is gone from the file after the next write.
  static void Discard(std::string_view key, std::string_view reason);

  /// Takes an owner and a handler, or a function, as `engine::Event` does. It is given the new `const sdk::Value&`.
  template <class... Listener>
  static void AddAlteringCallback(std::string_view key, Listener... listener) {
    Altered(key).Add(std::move(listener)...);
  }
  template <class... Listener>
  static void RemoveAlteringCallback(std::string_view key, Listener... listener) {
    Altered(key).Remove(listener...);
  }

  /// Returns once the file has been written.
  static void ForceSyncSaveData();
  /// Wipes this store and the engine's preferences, and quits: the next run is a first run.
  static void DeleteUserData();

 private:
  static const sdk::Value* Find(std::string_view key);
  static engine::Event<const sdk::Value&>& Altered(std::string_view key);

  template <class T>
  static T Convert(const sdk::Value& value) {
    if constexpr (std::same_as<T, bool>) {
      return value.ToBool();
    } else if constexpr (std::integral<T>) {
      if (!std::in_range<T>(value.ToLong())) throw sdk::InvalidCastError("A stored number is out of range");
      return static_cast<T>(value.ToLong());
    } else if constexpr (std::floating_point<T>) {
      return static_cast<T>(value.ToDouble());
    } else if constexpr (std::same_as<T, std::string>) {
      return value.ToString();
    } else if constexpr (requires(T list) { list.emplace_back(); }) {
      if (value.Is<T>()) return value.As<T>();
      T items;
      for (const sdk::Value& item : value.Or(sdk::List())) items.push_back(Convert<typename T::value_type>(item));
      return items;
    } else {
      return value.As<T>();
    }
  }
};
