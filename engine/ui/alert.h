#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine::ui {

struct AlertButton {
  std::string label;
  Action onChosen;
};

/// The system's own kind of dialog: drawn above everything, taking every touch, while frames go on. A second alert
/// waits for the first. The alert has closed by the time a button's action runs.
class Alert {
 public:
  /// One or two buttons; the last is the prominent one. `onDismissed` runs if it closes without either.
  static void Show(std::string title, std::string message, std::vector<AlertButton> buttons, Action onDismissed = {});
  static bool IsShowing();
  /// Closes it without a choice, as the Escape key does.
  static void Dismiss();
};

}  // namespace engine::ui
