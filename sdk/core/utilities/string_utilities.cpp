/*
 * Compares dotted versions, mixes and rewrites texts, and converts between UTF-8 and UTF-16. The
 * mixing methods turn UTF-8 into UTF-16 units, change those in place and encode them again, so
 * indexes and sizes count units, and a character past U+FFFF counts as two. Surrogates that mixing
 * leaves without a partner pass through the lenient `ToUtf8` and come out as U+FFFD.
 */
#include "sdk/core/utilities/string_utilities.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text.h"

namespace com::zembrix::sdk::utilities {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPairedCode = 0x10000;

bool IsIn(char32_t unit, char32_t surrogates) { return unit >= surrogates && unit < surrogates + kSurrogateCount; }

// The sum is computed as an `int`, so it cannot wrap. 'a' (97) and 'b' (98) give 195, which leaves
// 24 when divided by 57, and 'A' + 24 is 'Y'.
char16_t Blend(char16_t a, char16_t b) { return static_cast<char16_t>((a + b) % 57 + 'A'); }

int VersionPart(std::string_view text) {
  if (const auto number = engine::ParseNumber<int>(text)) return *number;
  throw std::invalid_argument("A part of a version is not a whole number");
}

// Parts compare as numbers, so "1.10" is above "1.9". The comparison stops at the first
// difference, and later parts are not checked for being numbers.
std::strong_ordering CompareVersions(std::string_view a, std::string_view b) {
  const auto aParts = engine::Split(a, '.'), bParts = engine::Split(b, '.');
  return std::lexicographical_compare_three_way(
      aParts.begin(), aParts.end(), bParts.begin(), bParts.end(),
      [](std::string_view x, std::string_view y) { return VersionPart(x) <=> VersionPart(y); });
}

/// False when a surrogate was unpaired; it becomes U+FFFD.
bool DecodeUtf16(std::u16string_view utf16, std::u32string& codes) {
  bool isWellFormed = true;
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char32_t unit = utf16[i];
    if (IsIn(unit, kHighSurrogates) && i + 1 < utf16.size() && IsIn(utf16[i + 1], kLowSurrogates)) {
      // D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200, which is U+1F600. The `++i` consumes the
      // low half, so the loop does not meet it again as unpaired.
      codes += kFirstPairedCode + (unit - kHighSurrogates) * kSurrogateCount + (utf16[++i] - kLowSurrogates);
    } else if (IsIn(unit, kHighSurrogates) || IsIn(unit, kLowSurrogates)) {
      codes += U'\uFFFD';
      isWellFormed = false;
    } else {
      codes += unit;
    }
  }
  return isWellFormed;
}

}  // namespace

bool StringUtilities::IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
  return CompareVersions(thisVersion, fromVersion) >= 0;
}

bool StringUtilities::IsVersionLessThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
  return CompareVersions(thisVersion, fromVersion) <= 0;
}

std::string StringUtilities::ScrambleBy(std::string_view source, std::string_view scrambler) {
  // An empty key would make the modulo below divide by zero.
  if (scrambler.empty()) throw std::invalid_argument("The scrambler is empty");
  const std::u16string key = ToUtf16(scrambler);
  std::u16string units = ToUtf16(source);
  for (size_t i = 0; i < units.size(); ++i) units[i] = Blend(units[i], key[i % key.size()]);
  return ToUtf8(units);
}

std::string StringUtilities::ShrinkWithBlending(std::string_view source, int size) {
  if (size <= 0) throw std::invalid_argument("The size is not positive");
  std::u16string units = ToUtf16(source);
  // With size 2, "abc" folds 'c' onto 'a' and becomes "Zb". A source of at most `size` units keeps
  // its characters.
  for (size_t i = size; i < units.size(); ++i) units[i % size] = Blend(units[i % size], units[i]);
  return ToUtf8(units.substr(0, size));
}

std::string StringUtilities::DoForAllCharsInRange(std::string_view source, int startIndex, int endIndex,
                                                  const std::function<char16_t(char16_t)>& doFunc) {
  std::u16string units = ToUtf16(source);
  for (char16_t& unit : units) {
    // Bounds 64 and 91 select 'A' to 'Z'.
    if (startIndex < unit && unit < endIndex) unit = doFunc(unit);
  }
  return ToUtf8(units);
}

std::u16string StringUtilities::ToUtf16(std::string_view utf8) {
  std::u16string units;
  for (const char32_t code : engine::DecodeUtf8(utf8)) {
    if (code < kFirstPairedCode) {
      units += static_cast<char16_t>(code);
    } else {
      units += static_cast<char16_t>(kHighSurrogates + (code - kFirstPairedCode) / kSurrogateCount);
      units += static_cast<char16_t>(kLowSurrogates + (code - kFirstPairedCode) % kSurrogateCount);
    }
  }
  return units;
}

std::string StringUtilities::ToUtf8(std::u16string_view utf16) {
  std::u32string codes;
  DecodeUtf16(utf16, codes);
  return engine::EncodeUtf8(codes);
}

std::optional<std::string> StringUtilities::ToUtf8IfWellFormed(std::u16string_view utf16) {
  std::u32string codes;
  if (!DecodeUtf16(utf16, codes)) return std::nullopt;
  return engine::EncodeUtf8(codes);
}

}  // namespace com::zembrix::sdk::utilities
