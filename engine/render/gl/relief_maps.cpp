/*
 * Computes two tiling textures on the CPU from seeded random lattices. `MakeGrimeMap` and
 * `MakeBubbleMap` each give `MakeRelief` a function from a point to a `Texel`, mixed from the
 * noise and domes of several `Lattice`s. `MakeRelief` runs it for every texel, then derives slopes
 * from neighbouring bumps and packs the result into a bitmap. Every step wraps at the borders,
 * which is what makes the pictures tile.
 */
#include "engine/render/gl/relief_maps.h"

#include "engine/core/jobs.h"
#include "engine/core/random.h"

namespace engine::gl {
namespace {

constexpr int kSize = 512;

/// Random numbers on a square grid that wraps; `period` is a power of two.
class Lattice {
 public:
  // Each cell holds four numbers that the two readers use differently: `Noise` takes x and y as a
  // gradient, while `Domes` takes x and y as a centre, z for the radius and w for whether a dome
  // stands there.
  Lattice(int period, uint64_t seed) : _period(period), _values(period * period) {
    Rng rng(seed);
    for (Vec4& value : _values) value = {rng.Value(), rng.Value(), rng.Value(), rng.Value()};
  }

  /// Gradient noise about a half.
  float Noise(Vec2 uv) const {
    const Vec2 point = uv * static_cast<float>(_period);
    // Truncation equals rounding down here only because `uv` is not negative.
    const IVec2 cell(point);
    const Vec2 within = point - Vec2(cell);
    // This curve is flat at 0 and 1, so no crease shows where one cell meets the next.
    const Vec2 blend = within * within * (3.f - 2.f * within);
    const auto corner = [&](int x, int y) {
      // The stored 0 to 1 becomes a gradient of -1 to 1, multiplied by the offset from that
      // corner. At a corner itself the offset is zero, so the noise is exactly a half there.
      return glm::dot(Vec2(At(cell + IVec2(x, y))) * 2.f - 1.f, within - Vec2(x, y));
    };
    return .5f + glm::mix(glm::mix(corner(0, 0), corner(1, 0), blend.x), glm::mix(corner(0, 1), corner(1, 1), blend.x),
                          blend.y);
  }

  struct Dome {
    float height = 0;   ///< In cells; 0 where there is none.
    float outward = 0;  ///< From its centre, in radii.
  };
  /// The highest of the domes that stand in a share `chance` of the cells.
  Dome Domes(Vec2 uv, float smallest, float largest, float chance) const {
    const Vec2 point = uv * static_cast<float>(_period);
    Dome highest;
    // A dome's centre lies within its cell but its edge may reach over the border, so the eight
    // cells around are searched too. That suffices for radii up to 1.
    for (int i = 0; i < 9; ++i) {
      const IVec2 cell = IVec2(point) + IVec2(i % 3 - 1, i / 3 - 1);
      const Vec4 random = At(cell);
      if (random.w > chance) continue;
      const float radius = glm::mix(smallest, largest, random.z);
      const Vec2 away = point - Vec2(cell) - Vec2(random);
      const float squared = radius * radius - glm::dot(away, away);
      // Outside a dome `squared` is negative and never wins, so the root is taken of positive
      // numbers only. A radius of .3 at a distance of .18 gives .09 - .0324 = .0576: a height of
      // .24 at .6 radii from the centre.
      if (squared > highest.height * highest.height) highest = {std::sqrt(squared), glm::length(away) / radius};
    }
    return highest;
  }

 private:
  // Masking wraps negative cells too: with a period of 8, -1 & 7 is 7. This is what needs the
  // power of two.
  Vec4 At(IVec2 cell) const { return _values[(cell.y & (_period - 1)) * _period + (cell.x & (_period - 1))]; }

  int _period;
  std::vector<Vec4> _values;
};

struct Texel {
  float height;
  float bump;  ///< What the slope is taken from.
  float pattern;
};

template <class Source>
TexturePtr MakeRelief(float slopeGain, Source source) {
  std::vector<Texel> texels(kSize * kSize);
  // Each index writes its own texel and `source` is only read, so the ranges can run side by side.
  // The slopes wait for a second pass because they need finished neighbours.
  ParallelFor(kSize * kSize, [&](int first, int end) {
    for (int i = first; i < end; ++i) texels[i] = source((Vec2(i % kSize, i / kSize) + .5f) / float{kSize});
  });
  const auto at = [&](int x, int y) { return texels[(y & (kSize - 1)) * kSize + (x & (kSize - 1))]; };
  Bitmap bitmap{IVec2(kSize)};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Vec2 slope(at(x + 1, y).bump - at(x - 1, y).bump, at(x, y + 1).bump - at(x, y - 1).bump);
      // A level spot has a slope of .5, stored as .5 * 255 + .5 = 128; steeper ones are clipped at
      // 0 or 1, so a larger `slopeGain` trades range for precision.
      const Vec4 value(at(x, y).height, slope * slopeGain + .5f, at(x, y).pattern);
      // Row 0 goes into the bitmap's last row, 511. The added half rounds to the nearest byte
      // instead of down.
      bitmap.At(x, kSize - 1 - y) = glm::clamp(value, 0.f, 1.f) * 255.f + .5f;
    }
  }
  return std::make_shared<Texture>(std::move(bitmap), TextureOptions{.repeats = true, .hasMipmaps = false});
}

}  // namespace

TexturePtr MakeGrimeMap() {
  const Lattice broad(8, 1), medium(16, 2), fine(32, 3), finest(64, 4), stones(32, 5), sand(128, 6);
  return MakeRelief(9, [&](Vec2 uv) {
    // The weights add up to 1, so `earth` stays centred on a half, which the contrast below relies
    // on: an `earth` of .6 without grit becomes .5 + .1 * 1.7 = .67.
    const float earth =
        .5f * broad.Noise(uv) + .3f * medium.Noise(uv) + .14f * fine.Noise(uv) + .06f * finest.Noise(uv);
    const float grit = stones.Domes(uv, .14f, .36f, .25f).height;
    const float height = .5f + (earth - .5f) * 1.7f + grit * .22f;
    return Texel{height, height, .2f + .5f * sand.Noise(uv) + grit * 1.3f};
  });
}

TexturePtr MakeBubbleMap() {
  const Lattice heaps(8, 7), large(16, 8), small(32, 9);
  return MakeRelief(3, [&](Vec2 uv) {
    Lattice::Dome dome = large.Domes(uv, .2f, .45f, .5f);
    // Small bubbles fill only the gaps between large ones. Their heights are in cells half as
    // wide, so halving them brings both to one scale.
    if (dome.height == 0) {
      dome = small.Domes(uv, .25f, .55f, .8f);
      dome.height /= 2;
    }
    const float heap = heaps.Noise(uv);
    // The rim rises from 0 at .55 radii to 1 at the edge, being a half at .775. Gaps get a
    // constant .25.
    const float rim = dome.height > 0 ? SmoothStep(.55f, 1, dome.outward) : .25f;
    return Texel{.38f + (heap - .5f) * .7f + dome.height * .9f, dome.height + heap * 1.5f, rim};
  });
}

}  // namespace engine::gl
