#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace com::zembrix::sdk {

/// Comma-separated text with a header line of at least three fields, one of them "Key Id". Quotes mean nothing.
class CSVParser {
 public:
  using Row = std::map<std::string, std::string>;  ///< By header.
  using Table = std::map<std::string, Row>;        ///< By the "Key Id" field.

  /// Empty content is logged and gives nothing; bad headers are logged and give an empty table. Throws
  /// `std::out_of_range` for a short row, and `std::invalid_argument` for a repeated key or header.
  static std::optional<Table> ParseAsCSV(std::string_view content);
  /// Throws `std::runtime_error` too, when the file cannot be opened.
  static std::optional<Table> ParseAsCSV(const std::same_as<std::filesystem::path> auto& file) {
    return ParseAsCSV(ReadAll(file));
  }

 private:
  static std::string ReadAll(const std::filesystem::path& file);
};

}  // namespace com::zembrix::sdk
