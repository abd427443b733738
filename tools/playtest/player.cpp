#include "tools/playtest/player.h"

#include "tools/playtest/players/players.h"

namespace playtest {

Player PlayerFor(MiniGameTypes type) {
  switch (type) {
    case MiniGameTypes::BlowClean:
      return PlayDustBlowing;
    case MiniGameTypes::BrushingDishes:
      return PlayDishBrushing;
    case MiniGameTypes::CarpetGame:
      return PlayCarpet;
    case MiniGameTypes::CheesyPuff:
      return PlayCheesePuff;
    case MiniGameTypes::CleanClassroom:
      return PlayDeskErasing;
    case MiniGameTypes::CollectGarbage:
      return PlayLeafSweeping;
    case MiniGameTypes::CompressorCleaner:
      return PlayCompressor;
    case MiniGameTypes::FanCleaning:
      return PlayFan;
    case MiniGameTypes::FitInTheDishwasher:
      return PlayDishwasher;
    case MiniGameTypes::GlassCleaning:
      return PlayWindow;
    case MiniGameTypes::Glimwashing:
      return PlayCarSeat;
    case MiniGameTypes::HandheldCleaner:
      return PlayHandVacuum;
    case MiniGameTypes::KeyboardCleaning:
      return PlayKeyboardSlime;
    case MiniGameTypes::LitterBox:
      return PlayLitterBox;
    case MiniGameTypes::MallCleaning:
      return PlayMall;
    case MiniGameTypes::MopUp:
      return PlayMopping;
    case MiniGameTypes::PhoneCleaning:
      return PlayPhonePort;
    case MiniGameTypes::PoolCleaning:
      return PlayPool;
    case MiniGameTypes::PumpTheSink:
      return PlaySink;
    case MiniGameTypes::RefrigeratorCleaning:
      return PlayFridge;
    case MiniGameTypes::RollAndClean:
      return PlayRoller;
    case MiniGameTypes::SteerWheelClean:
      return PlaySteeringWheel;
    case MiniGameTypes::StickerPeelAndClean:
      return PlayStickerPeel;
    case MiniGameTypes::TeddyBear:
      return PlayTeddyBear;
    case MiniGameTypes::TirvoSpotlume:
      return PlayShirtSoak;
    case MiniGameTypes::ToiletCleaning:
      return PlayToilet;
    case MiniGameTypes::TunnelWashing:
      return PlayTunnelWash;
    case MiniGameTypes::TyreCleaning:
      return PlayTyre;
    case MiniGameTypes::VaseClean:
      return PlayVase;
    case MiniGameTypes::WashingDishes:
      return PlayDishWashing;
    case MiniGameTypes::WheelOfFortune:
      return PlayWheel;
    default:
      return nullptr;
  }
}

}  // namespace playtest
