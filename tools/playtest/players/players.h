#pragma once

#include "tools/playtest/hand.h"

namespace playtest {

engine::Routine PlayTunnelWash(Hand& hand);
engine::Routine PlayTyre(Hand& hand);
engine::Routine PlayVase(Hand& hand);

}  // namespace playtest
