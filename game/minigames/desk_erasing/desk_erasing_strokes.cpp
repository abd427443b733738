/*
 * Turns doodles into a field that tells how strongly a point is drawn on. The shape functions
 * return lists of points to be joined in order, and a shape that closes repeats its first point at
 * the end. Strokes::Add cuts the lines into segments and notes their indices in the grid cells
 * near them; Strokes::Level then searches the one cell its point falls in. Finish adding before
 * threads share the object, as Add can reallocate what Level reads.
 */
#include "game/minigames/desk_erasing/desk_erasing_strokes.h"

#include "art/noise.h"

namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts {

using namespace engine;

namespace {

constexpr float kCell = .1f;
constexpr int kRoundSteps = 40;

// The loop gives 41 points: on a full turn the last falls on the first, which closes the line.
std::vector<Vec2> Ring(Vec2 middle, Vec2 radius, float from = 0, float to = kTau) {
  std::vector<Vec2> ring;
  for (int i = 0; i <= kRoundSteps; ++i) {
    const float angle = from + (to - from) * static_cast<float>(i) / kRoundSteps;
    ring.push_back(middle + Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  return ring;
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  // This is the squared length. A segment of two equal points has 0 here and takes t = 0, which
  // measures to that point instead of dividing by zero.
  const float length = glm::dot(along, along);
  const float t = length > 0 ? std::clamp(glm::dot(point - a, along) / length, 0.f, 1.f) : 0;
  return glm::distance(point, a + along * t);
}

}  // namespace

// A partly covered cell counts whole: a half size of (.72, .48) gives 14.4 by 9.6, so 15 by 10
// cells and 150 buckets. `_buckets` is sized from `_cells` and must stay declared after it.
Strokes::Strokes(Vec2 half)
    : _half(half), _cells(glm::max(IVec2(glm::ceil(half * 2.f / kCell)), IVec2(1))), _buckets(_cells.x * _cells.y) {}

// Points outside the rectangle land in the nearest border cell, so the index built from the result
// stays within `_buckets`.
IVec2 Strokes::CellOf(Vec2 point) const {
  return glm::clamp(IVec2(glm::floor((point + _half) / kCell)), IVec2(0), _cells - 1);
}

// `halfWidth` must be above 0, as Level divides by it. A line of fewer than two points adds
// nothing.
void Strokes::Add(const Drawing& drawing, float halfWidth) {
  for (const auto& line : drawing) {
    for (size_t i = 1; i < line.size(); ++i) {
      const int index = static_cast<int>(_segments.size());
      _segments.push_back({line[i - 1], line[i], halfWidth});
      const Vec2 reach(halfWidth * 1.5f);
      const IVec2 low = CellOf(glm::min(line[i - 1], line[i]) - reach);
      const IVec2 high = CellOf(glm::max(line[i - 1], line[i]) + reach);
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) _buckets[static_cast<size_t>(y * _cells.x + x)].push_back(index);
      }
    }
  }
}

float Strokes::Level(Vec2 point) const {
  const IVec2 cell = CellOf(point);
  float level = 0;
  for (const int index : _buckets[static_cast<size_t>(cell.y * _cells.x + cell.x)]) {
    const Segment& segment = _segments[static_cast<size_t>(index)];
    const float distance = DistanceToSegment(point, segment.a, segment.b);
    // Taking the maximum keeps crossing lines from adding up. A point on the line gets 1.1, one a
    // half width away .5.
    level = std::max(level, 1.1f - distance / segment.halfWidth * .6f);
  }
  if (level <= 0) return 0;
  return level - art::Noise(point * 40.f, 2) * .25f;
}

Drawing Heart(Vec2 middle, float size) {
  std::vector<Vec2> heart;
  for (int i = 0; i <= kRoundSteps; ++i) {
    const float t = kTau * static_cast<float>(i) / kRoundSteps;
    const float x = 16 * std::pow(std::sin(t), 3.f);
    // At half a turn y is -13 - 5 + 2 - 1 = -17, so the division by 17 puts the lower tip `size`
    // below the middle.
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    heart.push_back(middle + Vec2(x, y) * (size / 17));
  }
  return {heart};
}

Drawing Star(Vec2 middle, float size, int points) {
  std::vector<Vec2> star;
  for (int i = 0; i <= points * 2; ++i) {
    // Even steps are tips and odd ones notches, and the quarter turn puts the first tip at +y.
    // Five points take 10 steps of 36 degrees; `points` must be at least 1.
    const float angle = kTau * static_cast<float>(i) / static_cast<float>(points * 2) + kTau / 4;
    const float radius = i % 2 ? size * .45f : size;
    star.push_back(middle + Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  return {star};
}

Drawing Sun(Vec2 middle, float size) {
  Drawing sun{Ring(middle, Vec2(size))};
  for (int i = 0; i < 9; ++i) {
    const float angle = kTau * static_cast<float>(i) / 9;
    const Vec2 way(std::cos(angle), std::sin(angle));
    sun.push_back({middle + way * size * 1.35f, middle + way * size * 1.8f});
  }
  return sun;
}

Drawing Smiley(Vec2 middle, float size) {
  return {Ring(middle, Vec2(size)), Ring(middle, Vec2(size * .6f), kTau * .6f, kTau * .9f),
          Ring(middle + Vec2(-.35f, .3f) * size, Vec2(size * .1f)),
          Ring(middle + Vec2(.35f, .3f) * size, Vec2(size * .1f))};
}

Drawing House(Vec2 middle, float size) {
  const Vec2 s(size);
  return {{middle + Vec2(-.8f, -.8f) * s, middle + Vec2(.8f, -.8f) * s, middle + Vec2(.8f, .2f) * s,
           middle + Vec2(0, .95f) * s, middle + Vec2(-.8f, .2f) * s, middle + Vec2(-.8f, -.8f) * s},
          {middle + Vec2(-.2f, -.8f) * s, middle + Vec2(-.2f, -.25f) * s, middle + Vec2(.2f, -.25f) * s,
           middle + Vec2(.2f, -.8f) * s},
          {middle + Vec2(.4f, -.1f) * s, middle + Vec2(.65f, -.1f) * s, middle + Vec2(.65f, .12f) * s,
           middle + Vec2(.4f, .12f) * s, middle + Vec2(.4f, -.1f) * s}};
}

Drawing Spiral(Vec2 middle, float size, float turns) {
  std::vector<Vec2> spiral;
  // 2.5 turns give 100 steps. Under 1/40 of a turn this is 0 and t becomes 0 / 0.
  const int steps = static_cast<int>(turns * kRoundSteps);
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float angle = t * turns * kTau;
    spiral.push_back(middle + Vec2(std::cos(angle), std::sin(angle)) * size * t);
  }
  return {spiral};
}

Drawing Zigzag(Vec2 from, Vec2 to, float height, int teeth) {
  const Vec2 along = to - from;
  const Vec2 up = glm::length(along) > 0 ? Vec2(-along.y, along.x) / glm::length(along) : Vec2(0, 1);
  std::vector<Vec2> zigzag;
  for (int i = 0; i <= teeth * 2; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(teeth * 2);
    zigzag.push_back(from + along * t + up * (i % 2 ? height : -height) * .5f);
  }
  return {zigzag};
}

Drawing Loops(Vec2 from, Vec2 to, float height, int loops) {
  const Vec2 along = to - from;
  const float length = glm::length(along);
  const Vec2 way = length > 0 ? along / length : Vec2(1, 0);
  const Vec2 up(-way.y, way.x);
  std::vector<Vec2> line;
  const int steps = loops * 16;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float angle = t * static_cast<float>(loops) * kTau;
    // The sine is 0 at both ends, so the line runs exactly from `from` to `to`. Between them it
    // pulls the pen back at the foot of each loop.
    const float forward = t * length - std::sin(angle) * height * .7f;
    line.push_back(from + way * forward + up * (1 - std::cos(angle)) * height * .5f);
  }
  return {line};
}

Drawing Hatching(Vec2 low, Vec2 high, int lines) {
  std::vector<Vec2> hatching;
  for (int i = 0; i <= lines; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(lines);
    hatching.push_back(i % 2 ? Vec2(glm::mix(low.x, high.x, t), high.y) : Vec2(low.x, glm::mix(low.y, high.y, t)));
  }
  return {hatching};
}

}  // namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts
