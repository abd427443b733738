#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

/// The machine around the game. Main thread only.
class Device {
 public:
  /// While a network interface other than loopback is up. Cheap enough to ask every frame.
  static bool IsOnline();
  /// For tests and tools; nothing gives the question back to the machine.
  static void OverrideOnline(std::optional<bool> online);

  static std::string Clipboard();
  static void SetClipboard(std::string_view text);

  /// Hands an http or https address to the browser, never through a shell. A run without a window only raises
  /// `UrlOpened`.
  static void OpenUrl(std::string_view url);
  static Event<std::string_view> UrlOpened;

  /// Shows the on-screen keyboard where there is one, and lets typed text through.
  static void SetTextInput(bool isTyping);

  /// Each is empty when the system does not say.
  static std::string UserName();
  static std::string MachineName();
  static std::string Model();
  static std::string OperatingSystem();
  static int MemoryMegabytes();
};

}  // namespace engine
