/*
 * Answers questions about the machine and its user, and hands requests that need a desktop to SDL.
 * Calls that touch the window system check the display mode first, so runs without a window do not
 * reach it: the clipboard is then a string in this process, and opening a web address only raises
 * the event. The online answer is cached, and an override, while set, wins over the cache.
 */
#include "engine/core/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"

namespace engine {
namespace {

constexpr auto kReachabilityInterval = std::chrono::seconds(1);

std::optional<bool> onlineOverride;
std::string ownClipboard;  // for runs without a window

bool HasWindow() { return Application::GetDisplay() == Display::Window; }

bool IsAnyInterfaceUp() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool isUp = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    // Masking with three flags and comparing with two demands UP and RUNNING and forbids LOOPBACK
    // in one test, so the loopback interface, with all three set, does not count.
    isUp |= (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
  }
  freeifaddrs(interfaces);
  return isUp;
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

Event<std::string_view> Device::UrlOpened;

bool Device::IsOnline() {
  if (onlineOverride) return *onlineOverride;
  static bool isOnline = false;
  static std::chrono::steady_clock::time_point nextCheck;
  // `nextCheck` starts at the clock's epoch, so the first call looks for itself; calls in the
  // second after it reuse its answer.
  if (const auto now = std::chrono::steady_clock::now(); now >= nextCheck) {
    isOnline = IsAnyInterfaceUp();
    nextCheck = now + kReachabilityInterval;
  }
  return isOnline;
}

void Device::OverrideOnline(std::optional<bool> online) { onlineOverride = online; }

std::string Device::Clipboard() {
  if (!HasWindow()) return ownClipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Device::SetClipboard(std::string_view text) {
  ownClipboard = text;
  if (HasWindow() && SDL_SetClipboardText(ownClipboard.c_str()) != 0) {
    Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
  }
}

void Device::OpenUrl(std::string_view url) {
  // Lowered for the test alone: an upper-case scheme passes, while the address goes on with its
  // own capitals, which can matter in a path.
  const std::string lowered = ToLower(url);
  if (!lowered.starts_with("https://") && !lowered.starts_with("http://")) {
    return Log::Warning("Did not open \"{}\": not a web address", url);
  }
  if (HasWindow() && SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Warning("Could not open {}: {}", url, SDL_GetError());
  }
  UrlOpened(url);
}

void Device::SetTextInput(bool isTyping) {
  if (HasWindow()) isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string Device::UserName() {
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_name : "";
}

std::string Device::MachineName() { return SystemNames().nodename; }

std::string Device::Model() {
  std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
  std::string model;
  std::getline(file, model);
  return std::string(Trim(model));
}

std::string Device::OperatingSystem() {
  const utsname names = SystemNames();
  return std::string(Trim(fmt::format("{} {}", names.sysname, names.release)));
}

int Device::MemoryMegabytes() { return SDL_GetSystemRAM(); }

}  // namespace engine
