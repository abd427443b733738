#pragma once

#include <string>
#include <string_view>

#include "sdk/core/ordered_map.h"

namespace com::zembrix::sdk {

/// The source revisions that the build recorded.
class ProjectGitStatus {
 public:
  using Revisions = OrderedMap<std::string, std::string>;
  static constexpr std::string_view RESOURCE_PATH = "GitData/gitRevisions";

  /// By repository; the one entry "ERROR" when the build recorded none.
  static const Revisions& GitRevisions();
  /// Start-up hook, before the first scene loads: logs them, at error level so that every log carries them.
  static void(TEST)();  // in brackets, since the tests have a macro of this name
};

}  // namespace com::zembrix::sdk
