#pragma once

#include "tools/playtest/hand.h"

namespace playtest {

engine::Routine PlayDishwasher(Hand& hand);
engine::Routine PlayFan(Hand& hand);
engine::Routine PlayHandVacuum(Hand& hand);
engine::Routine PlayLeafSweeping(Hand& hand);
engine::Routine PlayLitterBox(Hand& hand);
engine::Routine PlayMall(Hand& hand);
engine::Routine PlayPhonePort(Hand& hand);
engine::Routine PlayRoller(Hand& hand);
engine::Routine PlayShirtSoak(Hand& hand);
engine::Routine PlayStickerPeel(Hand& hand);
engine::Routine PlayTunnelWash(Hand& hand);
engine::Routine PlayTyre(Hand& hand);
engine::Routine PlayVase(Hand& hand);

}  // namespace playtest
