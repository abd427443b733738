#pragma once

namespace RemoteSettings {

/// Copies remote configuration into `GameConfig` whenever it has been fetched, ahead of every other listener.
class RCClientSetup {
 public:
  /// Start-up hook, before the first scene loads.
  static void OnInit();
  /// A malformed value is logged and skipped; an empty text or a negative number means "not set".
  static void ApplySettingsOnApplicationStart();
};

}  // namespace RemoteSettings
