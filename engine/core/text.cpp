/*
 * Trims, splits, changes case, and converts between UTF-8 and code points. Decoding and encoding
 * share IsCodePoint as their test and put kReplacement in place of what fails, so bad input never
 * stops them. Trim and Split copy no characters: the caller's text must outlive their results.
 */
#include "engine/core/text.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

bool IsCodePoint(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Needs a text that is not empty. It takes off at least the lead byte, so the loop in DecodeUtf8
// ends.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: 0xE2 is 11100010, so three bytes, and the mask 0x7F >> 3
  // keeps its low four bits.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t c = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that doesn't belong stays in the text and is read as the next lead, so 0xE2
    // followed by A gives U+FFFD and then A.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    c = c << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Rejects overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 where two bytes begin.
  constexpr char32_t kLeast[] = {0x80, 0x800, 0x10000};
  return c >= kLeast[length - 2] && IsCodePoint(c) ? c : kReplacement;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> items;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    items.push_back(text.substr(0, end));
  }
  // What follows the last separator, even if empty, so an empty text gives one empty item.
  items.push_back(text);
  return items;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  while (!text.empty()) result += TakeCodePoint(text);
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (char32_t c : text) {
    if (!IsCodePoint(c)) c = kReplacement;
    const int trailing = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    // U+20AC has two trailing bytes: 0xE0 | 0x2 gives 0xE2, then come 0x82 and 0xAC.
    result += static_cast<char>(kLeads[trailing] | c >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) result += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return result;
}

}  // namespace engine
