// Blocking file operations, internal to the platform layer. Each throws `std::system_error` when it fails.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::disk {

/// Nothing when the file is absent.
std::optional<std::string> Read(const std::filesystem::path& file);
/// All or nothing, also across a kill or a power cut.
void Replace(const std::filesystem::path& file, std::string_view content);
/// A failure leaves no half-written text behind.
void Append(const std::filesystem::path& file, std::string_view text, size_t rotateAtBytes);

inline std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix) { return file += suffix; }

}  // namespace engine::disk
