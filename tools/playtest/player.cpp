#include "tools/playtest/player.h"

#include "tools/playtest/players/players.h"

namespace playtest {

Player PlayerFor(MiniGameTypes type) {
  switch (type) {
    case MiniGameTypes::CollectGarbage:
      return PlayLeafSweeping;
    case MiniGameTypes::FanCleaning:
      return PlayFan;
    case MiniGameTypes::FitInTheDishwasher:
      return PlayDishwasher;
    case MiniGameTypes::HandheldCleaner:
      return PlayHandVacuum;
    case MiniGameTypes::LitterBox:
      return PlayLitterBox;
    case MiniGameTypes::MallCleaning:
      return PlayMall;
    case MiniGameTypes::PhoneCleaning:
      return PlayPhonePort;
    case MiniGameTypes::RollAndClean:
      return PlayRoller;
    case MiniGameTypes::StickerPeelAndClean:
      return PlayStickerPeel;
    case MiniGameTypes::TirvoSpotlume:
      return PlayShirtSoak;
    case MiniGameTypes::TunnelWashing:
      return PlayTunnelWash;
    case MiniGameTypes::TyreCleaning:
      return PlayTyre;
    case MiniGameTypes::VaseClean:
      return PlayVase;
    default:
      return nullptr;
  }
}

}  // namespace playtest
