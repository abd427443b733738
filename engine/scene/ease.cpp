/*
 * Maps linear progress to eased progress, storing one curve per family and deriving the other two
 * forms from it by mirroring.
 */
#include "engine/scene/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float OutBounce(float t) {
  // The four parabolas meet at height 1, and the later three dip to .75, .9375 and .984375 between
  // bounces.
  const auto arc = [t](float peak, float floor) { return 7.5625f * (t - peak) * (t - peak) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, .75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, .9375f);
  return arc(2.625f / 2.75f, .984375f);
}

// The `In` form of each family, in the order of the enumeration; the other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kTau / 3); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
  // Answers the ends exactly, since a curve such as 2^(10t - 10) does not reach 0 at t = 0.
  if (t <= 0) return 0;
  if (t >= 1) return ease == Ease::Shake || ease == Ease::Punch ? 0 : 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      return 0;
    case Ease::Shake:
      return std::sin(t * kTau);
    case Ease::Punch:
      return std::sin(t * 4 * kPi) * (1 - t) * (1 - t) * 1.28f;
    default:
      break;
  }
  // Relies on the enumeration listing In, Out and InOut together, in table order. `OutCubic` is 7
  // places after `InSine`: 7 / 3 picks entry 2, the cube, and remainder 1 mirrors it, so t = .5
  // gives .875.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < .5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
