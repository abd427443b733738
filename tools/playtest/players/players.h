/*
 * Declares the coroutines that play one minigame apiece, sharing one signature so that a caller
 * can start them alike. They work through the `Hand` passed by reference, which must outlive the
 * suspended routine. Several loop for good, such as `PlayPool` and `PlayRoller`, so awaiting one
 * to its end would never resume the caller.
 */
#pragma once

#include "tools/playtest/hand.h"

namespace playtest {

engine::Routine PlayCarSeat(Hand& hand);
engine::Routine PlayCarpet(Hand& hand);
engine::Routine PlayCheesePuff(Hand& hand);
engine::Routine PlayCompressor(Hand& hand);
engine::Routine PlayDeskErasing(Hand& hand);
engine::Routine PlayDishBrushing(Hand& hand);
engine::Routine PlayDishWashing(Hand& hand);
engine::Routine PlayDishwasher(Hand& hand);
engine::Routine PlayDustBlowing(Hand& hand);
engine::Routine PlayFan(Hand& hand);
engine::Routine PlayFridge(Hand& hand);
engine::Routine PlayHandVacuum(Hand& hand);
engine::Routine PlayKeyboardSlime(Hand& hand);
engine::Routine PlayLeafSweeping(Hand& hand);
engine::Routine PlayLitterBox(Hand& hand);
engine::Routine PlayMall(Hand& hand);
engine::Routine PlayMopping(Hand& hand);
// Registered for `MiniGameTypes::PhoneCleaning`.
engine::Routine PlayPhonePort(Hand& hand);
engine::Routine PlayPool(Hand& hand);
engine::Routine PlayRoller(Hand& hand);
// Registered for `MiniGameTypes::TirvoSpotlume`, so a search by the enum's name will not lead
// here.
engine::Routine PlayShirtSoak(Hand& hand);
engine::Routine PlaySink(Hand& hand);
engine::Routine PlaySteeringWheel(Hand& hand);
engine::Routine PlayStickerPeel(Hand& hand);
engine::Routine PlayTeddyBear(Hand& hand);
engine::Routine PlayToilet(Hand& hand);
engine::Routine PlayTunnelWash(Hand& hand);
engine::Routine PlayTyre(Hand& hand);
engine::Routine PlayVase(Hand& hand);
engine::Routine PlayWheel(Hand& hand);
engine::Routine PlayWindow(Hand& hand);

}  // namespace playtest
