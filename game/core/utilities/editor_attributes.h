// Notes on fields, for an editor to read. They change nothing at run time.
#pragma once

#include <string_view>

namespace Utilities::Attributes {

/// Shows a field only while the flag `FieldName` has the value `TargetState`.
struct ConditionalShowInInspectorAttribute {
  std::string_view FieldName;
  bool TargetState = true;
};

/// Shows a button that calls a method.
struct InspectorButtonAttribute {
  constexpr InspectorButtonAttribute(std::string_view methodName, bool useAsValue, std::string_view customName = {})
      : MethodName(methodName), UseAsValue(useAsValue), Name(customName.empty() ? methodName : customName) {}

  std::string_view MethodName;
  bool UseAsValue;
  std::string_view Name;
};

}  // namespace Utilities::Attributes
