/*
 * Splits comma-separated text into lines and each line into fields, then files every keyed row in
 * a table. The first line gives the headers, which fix the key column and name the fields of the
 * rows below. Lines and fields are views into a local copy of the text, so that copy must outlive
 * the loop.
 */
#include "sdk/core/csv_parser.h"

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace com::zembrix::sdk {
namespace {

constexpr size_t kFewestHeaders = 3;

template <class Map>
void AddNew(Map& map, std::string_view key, typename Map::mapped_type value) {
  if (!map.emplace(key, std::move(value)).second) throw std::invalid_argument(fmt::format("\"{}\" is repeated", key));
}

}  // namespace

std::optional<CSVParser::Table> CSVParser::ParseAsCSV(std::string_view content) {
  if (content.empty()) {
    engine::Log::Error("Parse CSV Content failed! Content can not be empty!");
    return std::nullopt;
  }
  // A two-character line break becomes an extra empty line, and those are skipped.
  std::string text(content);
  std::ranges::replace(text, '\r', '\n');
  const std::vector<std::string_view> lines = engine::Split(text, '\n');

  const std::vector<std::string_view> headers = engine::Split(lines[0], ',');
  // An absent header makes `find` return the end, so the index equals the count: 4 for four
  // headers without it.
  const size_t keyColumn = std::ranges::find(headers, "Key Id") - headers.begin();
  if (headers.size() < kFewestHeaders || keyColumn == headers.size()) {
    engine::Log::Error("Missing Headers! Be sure Key Id header exist");
    return Table();
  }

  Table table;
  for (size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string_view> fields = engine::Split(lines[line], ',');
    // Passes over blank lines and rows without a key, which would otherwise reach the throwing
    // `at` below. Fields beyond the last header are ignored.
    if (fields.size() <= keyColumn || fields[keyColumn].empty()) continue;
    Row row;
    for (size_t i = 0; i < headers.size(); ++i) AddNew(row, headers[i], std::string(fields.at(i)));
    AddNew(table, fields[keyColumn], std::move(row));
  }
  return table;
}

std::string CSVParser::ReadAll(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("Could not open " + file.string());
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace com::zembrix::sdk
