// The phone lies screen up on the desk with its bottom edge at z = 0, facing the viewer; it is `kPhoneSize` big, its
// near bottom corner at x = -width / 2. Sticks point along +y with the middle of their head at the origin.
#pragma once

#include <vector>

#include "art/shapes/model.h"

namespace Minigame::CleanPhone {

inline constexpr engine::Vec3 kPhoneSize{2.6f, .9f, 5.4f};
/// Of the bottom edge, where the openings are.
inline constexpr float kEdgeMiddle = .45f;

/// What sets one phone apart from another.
struct PhoneLook {
  art::Paint shell;
  art::Paint bumper;
  engine::Color wallpaperTop;
  engine::Color wallpaperBottom;
  bool hasJack;  ///< A headphone socket on the left in place of the left speaker.
};

art::Model Phone(const PhoneLook& look);
/// Points on the bottom edge, in the phone's space, where its openings are.
std::vector<engine::Vec3> SpeakerHoles(bool left, bool right);
engine::Vec3 PortMiddle();
engine::Vec3 JackMiddle();

/// A wad of lint or a crumb, about `size` across.
art::Model Fluff(float size, int seed);
art::Model Crumb(float size, int seed);

art::Model CottonSwab(art::Paint shaft);
art::Model SpiralBrush(art::Paint handle, art::Paint bristles);

}  // namespace Minigame::CleanPhone
