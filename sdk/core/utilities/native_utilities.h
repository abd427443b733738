#pragma once

#include <string>

namespace com::zembrix::sdk::utilities {

class NativeUtilities {
 public:
  /// Empty when the program has no version.
  static std::string AppVersion();
  /// The version as one rising number, two digits a part: "1.2.3" is "10203". Empty when there is none.
  static std::string BuildNumber();
  /// The name that a store knows the application by.
  static std::string PackageIdentifier();
};

class ScreenSizeUtils {
 public:
  /// In the screen's units, of which it is 1080 wide.
  static float DPToPixels(float dp);
};

}  // namespace com::zembrix::sdk::utilities
