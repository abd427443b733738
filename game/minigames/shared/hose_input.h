#pragma once

#include "game/minigames/shared/dpad_input.h"

/// The dpad of a hose or a squeeze bottle: a wide radius of half the screen's width, pulled along, resuming.
class HoseInputManager : public DpadInput {
 public:
  HoseInputManager() : DpadInput({.radiusInScreenWidths = .5f}) {}
};
