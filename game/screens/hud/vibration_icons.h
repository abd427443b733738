#pragma once

#include "engine/ui/rect.h"

namespace UI {

struct VibrationIcons {
  engine::Object& on;
  engine::Object& off;
};

/// The two round faces of the vibration switch, one on top of the other.
VibrationIcons AddVibrationIcons(engine::Object& parent, const engine::ui::Place& place);

}  // namespace UI
