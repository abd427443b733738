/*
 * Derives version, build number and package name from the engine's program record, and sizes from
 * the screen's density.
 */
#include "sdk/core/utilities/native_utilities.h"

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"

namespace com::zembrix::sdk::utilities {

using namespace engine;

std::string NativeUtilities::AppVersion() { return Application::GetProgram().version; }

std::string NativeUtilities::BuildNumber() {
  int64_t code = 0;
  for (const std::string_view part : Split(Application::GetProgram().version, '.')) {
    const std::optional<int> number = ParseNumber<int>(part);
    if (!number) return {};
    // "1.2.3" runs 1, 102, 10203; the order of versions holds while parts after the first stay
    // below 100.
    code = code * 100 + *number;
  }
  return std::to_string(code);
}

std::string NativeUtilities::PackageIdentifier() {
  return fmt::format("com.{}.{}", Application::GetProgram().company, Application::GetProgram().name);
}

// 160 dp come out as exactly `kDpi` units.
float ScreenSizeUtils::DPToPixels(float dp) { return Screen::kDpi * dp / 160; }

}  // namespace com::zembrix::sdk::utilities
