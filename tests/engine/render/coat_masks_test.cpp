#include "engine/render/gl/coat_masks.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// A ramp along x, and a row of full texels along the top: every field moves, and the edges clamp.
TEST(CoatMasks, EachTexelHoldsItsLevelTheMeanAroundAndTheRiseAcross) {
  const IVec2 size{4, 3};
  const std::vector<uint8_t> mask = {0,   40,  80,  120,  //
                                     0,   40,  80,  120,  //
                                     255, 255, 255, 255};
  const std::vector<uint8_t> texels = gl::Surroundings(mask, size, 1, {IVec2(0, 1), IVec2(4, 2)});
  ASSERT_EQ(texels.size(), 16u);
  const auto texel = [&](int x) { return std::vector<int>(texels.begin() + x * 4, texels.begin() + x * 4 + 4); };
  EXPECT_EQ(texel(1), (std::vector<int>{40, (80 + 0 + 255 + 40 + 2) / 4, 128 + 40, 128 + 107}));
  // Beyond the left edge the mask goes on as its last column.
  EXPECT_EQ(texel(0), (std::vector<int>{0, (40 + 0 + 255 + 0 + 2) / 4, 128 + 20, 128 + 127}));
  EXPECT_EQ(texel(3), (std::vector<int>{120, (120 + 80 + 255 + 120 + 2) / 4, 128 + 20, 128 + 67}));
  // A fall reads below a half.
  const std::vector<uint8_t> top = gl::Surroundings(mask, size, 1, {IVec2(0, 0), IVec2(1, 1)});
  EXPECT_EQ(top[3], 128);  // rows 0 and 1 agree
  const std::vector<uint8_t> falling = gl::Surroundings(std::vector<uint8_t>{255, 0}, {2, 1}, 1, {{0, 0}, {1, 1}});
  EXPECT_LT(falling[2], 128);
}

}  // namespace
