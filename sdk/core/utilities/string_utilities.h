#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace com::zembrix::sdk::utilities {

/// Texts go in and come out as UTF-8; lengths and mixing are in UTF-16 code units. Bad arguments throw
/// `std::invalid_argument`.
class StringUtilities {
 public:
  /// Dotted whole numbers. When one version begins with the other, the longer is the greater.
  static bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);
  static bool IsVersionLessThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);

  /// Mixes each character with the scrambler's, which repeats. The result's lie between "A" and "y".
  static std::string ScrambleBy(std::string_view source, std::string_view scrambler);
  /// Folds everything past `size` characters into the first ones.
  static std::string ShrinkWithBlending(std::string_view source, int size);
  /// Replaces the characters whose codes lie strictly between the two bounds.
  static std::string DoForAllCharsInRange(std::string_view source, int startIndex, int endIndex,
                                          const std::function<char16_t(char16_t)>& doFunc);

  /// What is malformed becomes U+FFFD.
  static std::u16string ToUtf16(std::string_view utf8);
  static std::string ToUtf8(std::u16string_view utf16);
  /// Nothing when a surrogate is unpaired.
  static std::optional<std::string> ToUtf8IfWellFormed(std::u16string_view utf16);
};

}  // namespace com::zembrix::sdk::utilities
