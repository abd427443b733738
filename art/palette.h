// The game's colours. Keep things saturated and shade violet: grey reads as unfinished, or as mould.
#pragma once

#include <array>

#include "engine/core/color.h"

namespace art {

/// What a piece of a model is made of.
struct Paint {
  constexpr Paint(uint32_t hex, float glossiness = .8f, float metalness = 0, float selfLight = 0)
      : Paint(engine::Rgb(hex), glossiness, metalness, selfLight) {}
  constexpr Paint(engine::Color base, float glossiness = .8f, float metalness = 0, float selfLight = 0)
      : color(base), gloss(glossiness), metal(metalness), glow(selfLight) {}

  engine::Color color;
  float gloss;
  float metal;
  float glow;  ///< About .12 keeps whites white and yellows from turning to mustard in the blue shade.
};

namespace paint {

inline constexpr Paint kMilk{0xFFF9F2, .8f, 0, .12f};
inline constexpr Paint kSunny{0xFFCE1F, .95f, 0, .14f};
inline constexpr Paint kTangerine{0xFF7F1F, .9f};
inline constexpr Paint kCherry{0xFF2E44, 1};
inline constexpr Paint kCandyfloss{0xFF5C9E, .95f};
inline constexpr Paint kGrape{0x8A55F0, .85f};
inline constexpr Paint kLilac{0xC4A0FF};
inline constexpr Paint kAzure{0x1F9BFF, .95f};
inline constexpr Paint kLagoon{0x1FC9D6, .9f};
inline constexpr Paint kMint{0x3FDD96, .85f};
inline constexpr Paint kLeaf{0x4CC93A, .55f, 0, .06f};
inline constexpr Paint kInk{0x2B2A5C, .9f};
inline constexpr Paint kRubber{0x363C72, .7f};
inline constexpr Paint kWood{0xE9A85F, .35f, 0, .06f};
inline constexpr Paint kMud{0x6B4224, .1f};
inline constexpr Paint kChrome{0xF2F6FF, 1, .8f};
inline constexpr Paint kGold{0xFFCA1F, 1, .4f, .36f};
inline constexpr Paint kGlass{0x74D2FF, 1, .6f, .25f};
inline constexpr Paint kLather{0xFFFFFF, .55f};
inline constexpr Paint kGlint{0xFFFFFF, 0, 0, .6f};
/// Under a texture, or under a material's colour.
inline constexpr Paint kBlank{0xFFFFFF, 0};

}  // namespace paint

/// Confetti, cereal, sweets.
inline constexpr std::array kPartyColors{engine::Rgb(0xFF4F7B), engine::Rgb(0xFFD226), engine::Rgb(0x7BE03A),
                                         engine::Rgb(0xFF8A24), engine::Rgb(0xB56BFF), engine::Rgb(0x35C8FF)};

/// The colours of a button or a pill.
struct Candy {
  engine::Color top;
  engine::Color bottom;
  engine::Color lip;
  engine::Color outline;  ///< Of what is written on it.
};

namespace candy {

constexpr Candy Of(uint32_t top, uint32_t bottom, uint32_t lip, uint32_t outline) {
  return {engine::Rgb(top), engine::Rgb(bottom), engine::Rgb(lip), engine::Rgb(outline)};
}

inline constexpr Candy kBlue = Of(0x55C2FF, 0x2488F5, 0x1A5CC8, 0x1A5CC8);
inline constexpr Candy kGreen = Of(0x9BF03C, 0x3FC41E, 0x238C1C, 0x1C7A1A);
inline constexpr Candy kGold = Of(0xFFE352, 0xFFAE1E, 0xD9770F, 0xB85A0A);
inline constexpr Candy kViolet = Of(0xB583FF, 0x8348F0, 0x5829BE, 0x5829BE);
inline constexpr Candy kRed = Of(0xFF8A9B, 0xF5395A, 0xBE1F45, 0xA81A3E);
inline constexpr Candy kCream = Of(0xFFFFFF, 0xE3EEFF, 0xA3B6E8, 0x5F74C4);
/// What cannot be had yet.
inline constexpr Candy kMuted = Of(0xC5CDEB, 0x99A4D4, 0x707CB5, 0x5A66A3);

}  // namespace candy

inline constexpr engine::Color kNavy = engine::Rgb(0x27307E);
inline constexpr engine::Color kTrayBlue = engine::Rgb(0x4A56C4);

}  // namespace art
