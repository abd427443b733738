// The state of the analytics events window and of the frame-rate box, apart from their drawing.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "debug/sdk/screen_drawer.h"
#include "engine/core/ref.h"
#include "sdk/core/value.h"

namespace com::zembrix::sdk::Internal {

/// "hh:mm:ss" of whole seconds.
std::string EventTimeText(double seconds);

/// Every analytics event sent while it is open, newest first, with a name filter.
class AnalyticEventsWindow {
 public:
  struct Entry {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::string time;
  };

  /// Makes the touch blocker and the drawer, and listens to the router.
  void Open();
  void Close();

  /// An event from the router; anything but an analytics event is ignored.
  void Receive(const Value& payload);
  /// The entries whose names contain it, in order, or all of them while it is empty. Case matters.
  void SetFilter(std::string filter);
  const std::vector<Entry>& Shown() const { return _filter.empty() ? _shown : _filtered; }
  bool IsHidden() const { return _hidden; }

 private:
  static bool Matches(const std::string& name, const std::string& filter);
  void Draw();

  std::vector<Entry> _shown;
  std::vector<Entry> _filtered;
  std::string _filter;
  std::array<char, 256> _filterBuffer{};
  bool _hidden = false;
  float _backgroundAlpha = .75f;
  float _textAlpha = 1;
  float _fontSize = 26;
  float _screenMin = 0;
  engine::Ref<engine::Object> _blocker;
  std::unique_ptr<ScreenDrawer> _drawer;
  engine::Tracked _listener;
};

/// Averages the frame rate over ten frames.
struct FpsSampler {
  static constexpr int kFrames = 10;

  void Sample(float frameSeconds);

  float sum = 0;
  int counter = 0;
  float average = 0;
  engine::Tracked owner;
};

}  // namespace com::zembrix::sdk::Internal
