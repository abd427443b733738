#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The key-value store, "preferences.json". The changes of one frame are saved together at its end, off the main
/// thread. A key of another type reads as the fallback. Main thread only.
class Preferences {
 public:
  static bool Has(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void Delete(std::string_view key);
  static void DeleteAll();
  /// Deletes the file too, and saves nothing more in this run, so that nothing set on the way out brings it back.
  static void Wipe();

  // For the application.

  static void Load();
  static void SaveIfChanged();
};

}  // namespace engine
