#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The player's files. One worker thread does all the writing, in the order asked. Safe from any thread.
class Files {
 public:
  /// Nothing when the file is absent. One that is there but cannot be read is logged and set aside. A save
  /// that is still on its way to the disk reads as done.
  static std::optional<std::string> Read(const std::filesystem::path& file);
  /// Renames a file whose content makes no sense to NAME.damaged, and logs that as an error with the reason. The three
  /// copies before it are kept as NAME.damaged.1 (the latest of them) to NAME.damaged.3.
  static void SetAside(const std::filesystem::path& file, std::string_view reason);

  /// Writes a temporary file, syncs it and renames it, so a kill at any moment leaves the old content or the new. A
  /// later save of the same file replaces one still waiting. A failure is logged, keeps the old file, and is tried
  /// again.
  static void Save(const std::filesystem::path& file, std::string content);
  /// Adds to a log file, which becomes NAME.1 when it has grown past `rotateAtBytes`.
  static void Append(const std::filesystem::path& file, std::string text, size_t rotateAtBytes);
  /// Drops any save of it that is still waiting, and returns when the file is gone.
  static void Delete(const std::filesystem::path& file);
  /// Waits until everything asked so far has been written or has failed once more.
  static void Flush();
};

/// Files that came with the program.
class Resources {
 public:
  /// `name` is relative to the resources folder, with its extension. Nothing when absent.
  static std::optional<std::string> Find(std::string_view name);
  /// Throws an error that names it when absent.
  static std::string Load(std::string_view name);
};

}  // namespace engine
