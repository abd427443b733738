#pragma once

/// A value is the group of that game's `LevelIDs`. The names are part of saved keys and ad placements: never rename
/// one.
enum class MiniGameTypes {
  Glimwashing,                // A
  RollAndClean,               // B
  HandheldCleaner,            // C
  BlowClean,                  // D
  TeddyBear,                  // E
  TyreCleaning,               // F
  SteerWheelClean,            // G
  VaseClean,                  // H
  StickerPeelAndClean,        // I
  MallCleaning,               // J
  KeyboardCleaning,           // K
  FanCleaning,                // L
  ToiletCleaning,             // M
  GlassCleaning,              // N
  WashingDishes,              // O
  CompressorCleaner,          // P
  StickerPeelAndClean_Cloth,  // Q
  BrushingDishes,             // R
  TunnelWashing,              // S
  CollectGarbage,             // T
  CleanClassroom,             // U
  PhoneCleaning,              // V
  FitInTheDishwasher,         // W
  TirvoSpotlume,              // X
  PumpTheSink,                // Y
  WheelOfFortune,             // Z
  PoolCleaning,               // AA
  RefrigeratorCleaning,       // AB
  CarpetGame,                 // AC
  CheesyPuff,                 // AD
  MopUp,                      // AE
  LitterBox,                  // AF
};

inline constexpr int kMiniGameTypeCount = static_cast<int>(MiniGameTypes::LitterBox) + 1;
