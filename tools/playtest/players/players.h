#pragma once

#include "tools/playtest/hand.h"

namespace playtest {

engine::Routine PlayDishwasher(Hand& hand);
engine::Routine PlayRoller(Hand& hand);
engine::Routine PlayTyre(Hand& hand);

}  // namespace playtest
