#pragma once

namespace com::zembrix::sdk {

/// The platform's watchdog for an application that has stopped responding.
class WatchdogClient {
 public:
  virtual ~WatchdogClient() = default;
  virtual void Create() = 0;
  virtual void Start() = 0;
};

/// On a desktop the window manager watches for a hung window, which leaves nothing to do here.
class LocalWatchdogClient final : public WatchdogClient {
 public:
  void Create() override {}
  void Start() override {}
};

}  // namespace com::zembrix::sdk
