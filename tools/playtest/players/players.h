#pragma once

#include "tools/playtest/hand.h"

namespace playtest {

engine::Routine PlayHandVacuum(Hand& hand);
engine::Routine PlayLitterBox(Hand& hand);
engine::Routine PlayTyre(Hand& hand);

}  // namespace playtest
