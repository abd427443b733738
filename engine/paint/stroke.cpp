#include "engine/paint/stroke.h"

namespace engine {
namespace {

/// A turn is followed in chords of this many radians, which stray from the arc by a thousandth of its radius.
constexpr float kChordRadians = .09f;
/// Copies of a capsule this share of its radius apart leave ripples of 2% of the radius.
constexpr float kCapsuleSpacing = .4f;
constexpr float kMostSteps = 512;

/// The painter's axis as the surface sees it, a share `t` of the way.
Segment AxisAt(const Encounter& before, const Encounter& now, float t) {
  const Quat toSurface = glm::conjugate(Slerp(before.surfaceRotation, now.surfaceRotation, t));
  const Vec3 offset =
      Lerp(before.painterPosition - before.surfacePosition, now.painterPosition - now.surfacePosition, t);
  const Vec3 reach = Lerp(before.painterReach, now.painterReach, t);
  return {toSurface * (offset - reach), toSurface * (offset + reach)};
}

int StepCount(float needed) { return needed > 1 ? static_cast<int>(std::ceil(std::min(needed, kMostSteps))) : 1; }

}  // namespace

std::vector<Segment> Sweep(const Encounter& before, const Encounter& now, float radius) {
  const float turn = 2 * std::acos(Clamp01(std::abs(glm::dot(before.surfaceRotation, now.surfaceRotation))));
  const int chords = StepCount(turn / kChordRadians);
  const bool isCapsule = now.painterReach != Vec3(0);

  std::vector<Segment> segments;
  Segment last = AxisAt(before, now, 0);
  if (isCapsule) segments.push_back(last);
  for (int chord = 1; chord <= chords; ++chord) {
    const Segment next = AxisAt(before, now, static_cast<float>(chord) / static_cast<float>(chords));
    segments.push_back({last.from, next.from});
    if (isCapsule) {
      segments.push_back({last.to, next.to});
      const float travel = std::max(glm::distance(last.from, next.from), glm::distance(last.to, next.to));
      const int copies = StepCount(travel / (radius * kCapsuleSpacing));
      for (int copy = 1; copy <= copies; ++copy) {
        const float t = static_cast<float>(copy) / static_cast<float>(copies);
        segments.push_back({Lerp(last.from, next.from, t), Lerp(last.to, next.to, t)});
      }
    }
    last = next;
  }
  return segments;
}

}  // namespace engine
