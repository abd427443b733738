#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/value.h"

namespace com::zembrix::sdk::utilities {

class SerializingUtility {
 public:
  /// On one line. Malformed UTF-8 becomes U+FFFD.
  static std::string ToJson(const Value& object);
  /// A record is written as what its `Dictionary Fields() const` gives.
  template <class Record>
  requires requires(const Record& record) { record.Fields(); }
  static std::string ToJson(const Record& record) { return ToJson(Value(record.Fields())); }
  /// Nothing when the text is not JSON, or nests too deep (see `Value::FromJson`).
  static std::optional<Value> FromJson(std::string_view text);
};

/// The language has no reflection, so a record lists its own fields: `Dictionary Fields() const`.
class ReflectionUtilities {
 public:
  static Dictionary GetFields(const auto& record) { return record.Fields(); }
  /// Silent unless the build defines ZEMBRIX_DEBUGLOG.
  static void LogAllFields(const auto& record, std::string_view typeName) { LogFields(GetFields(record), typeName); }

 private:
  static void LogFields(const Dictionary& fields, std::string_view typeName);
};

}  // namespace com::zembrix::sdk::utilities
