#pragma once

#include "engine/core/enum_names.h"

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

/// Counted from the enum, so that a type added at its end has its levels at once.
inline constexpr int kMiniGameTypeCount = engine::EnumCount<MiniGameTypes>();
static_assert(engine::IsEnumWithoutGaps<MiniGameTypes>(),
              "MiniGameTypes skips a value: every value is a group of level IDs, and kMiniGameTypeCount counts the "
              "types only up to the gap");
