#include "art/shapes/primitives.h"

#include <numeric>

namespace art {

using namespace engine;

namespace {

float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

template <class Point>
void AppendRoundedCorner(std::vector<Point>& out, Point before, Point corner, Point after, float radius, int steps) {
  const auto toward = [&](Point other) {
    return Lerp(corner, other, std::min(.48f, radius / glm::distance(corner, other)));
  };
  for (int step = 0; step <= steps; ++step) {
    const float t = Share(step, steps);
    out.push_back(Lerp(Lerp(toward(before), corner, t), Lerp(corner, toward(after), t), t));
  }
}

template <class Point>
std::vector<Point> FilletLine(const std::vector<Point>& line, float radius, int steps) {
  std::vector<Point> out{line.front()};
  for (size_t i = 1; i + 1 < line.size(); ++i)
    AppendRoundedCorner(out, line[i - 1], line[i], line[i + 1], radius, steps);
  out.push_back(line.back());
  return out;
}

/// Long edges outweigh short ones, so a flat face stays flat up to its bevel.
Vec2 OutwardNormal(Vec2 before, Vec2 after) { return Normalize(Vec2(after.y - before.y, before.x - after.x)); }

bool TurnsLeft(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0; }

/// Fills an anticlockwise ring of vertices by clipping its ears.
void FillRing(Model& model, uint32_t first, int count) {
  std::vector<uint32_t> ring(count);
  std::iota(ring.begin(), ring.end(), first);
  const auto at = [&](uint32_t index) { return Vec2(model.vertices[index].position); };
  for (size_t i = 0, misses = 0; ring.size() > 2; i %= ring.size()) {
    const uint32_t a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
    const auto isInside = [&](uint32_t p) {
      return TurnsLeft(at(a), at(b), at(p)) && TurnsLeft(at(b), at(c), at(p)) && TurnsLeft(at(c), at(a), at(p));
    };
    const bool isEar = TurnsLeft(at(a), at(b), at(c)) && std::ranges::none_of(ring, isInside);
    if (isEar || ++misses > ring.size()) {  // an outline that crosses itself still has to end
      model.AddTriangle(a, b, c);
      ring.erase(ring.begin() + static_cast<long>(i));
      misses = 0;
    }
    ++i;
  }
}

/// A row of a lathe's profile, and how far along the profile its uv lies.
struct ProfileRow {
  Vec2 point;
  float along = 0;
};

bool IsOnAxis(Vec2 point) { return point.x < 1e-4f; }

/// A cap that lies flat (within about two degrees) from its edge in to the axis.
bool IsFlatCap(Vec2 edge, Vec2 pole) {
  return IsOnAxis(pole) && !IsOnAxis(edge) && std::abs(edge.y - pole.y) < .03f * edge.x;
}

/// Rings laid on a flat cap from its edge inward, `beyond` being the profile's point before the edge. Caps too small to
/// be seen closely are left bare.
std::vector<ProfileRow> CapRings(Vec2 beyond, ProfileRow edge, ProfileRow pole, float radiansPerSide) {
  constexpr float kLeastRadius = .1f;         ///< of a cap worth a ring, in the units of the profile
  constexpr float kLeastShadedRadius = .25f;  ///< of a cap worth holding baked shade inside: a few voxels of it
  constexpr float kMostLean = .05f;           ///< sine of the lean of the edge's normal that a cap may take from it
  constexpr float kInset = .08f;              ///< of the cap's radius, at most
  constexpr float kLongest = 3;               ///< how many times longer than wide a triangle at the edge may be
  const float radius = edge.point.x;
  std::vector<float> at;  // shares of the way from the edge to the pole
  if (radius < kLeastRadius) return {};
  // A sharp corner, or a long bevel step, gives the edge a normal that leans far from the cap's: a ring just inside it
  // keeps that lean to the bevel, or the whole cap leans with it and shades as a shallow cone.
  const float lean = std::abs(OutwardNormal(beyond, pole.point).x);
  if (lean > kMostLean) at.push_back(std::min(glm::distance(beyond, edge.point), radius * kInset) / radius);
  // Shade baked into vertices, which on a bare fan of long thin triangles runs from a dark spot on the edge all the way
  // to the middle, a blade of a pinwheel.
  if (radius >= kLeastShadedRadius) {
    const int inner = std::clamp(static_cast<int>(std::ceil(1 / (kLongest * radiansPerSide))) - 1, 0, 2);
    for (int ring = 1; ring <= inner; ++ring) at.push_back(Share(ring, inner + 1));
  }
  std::vector<ProfileRow> rings;
  for (const float t : at) rings.push_back({Lerp(edge.point, pole.point, t), Lerp(edge.along, pole.along, t)});
  return rings;
}

/// The profile, with rings on its flat caps. The profile's own points keep the uv they had without them.
std::vector<ProfileRow> SpinRows(const std::vector<Vec2>& profile, float radiansPerSide) {
  const int last = static_cast<int>(profile.size()) - 1;
  std::vector<ProfileRow> rows;
  for (int i = 0; i <= last; ++i) rows.push_back({profile[i], Share(i, last)});
  if (last < 2) return rows;
  if (IsFlatCap(profile[last - 1], profile[last])) {
    const auto rings = CapRings(profile[last - 2], rows[last - 1], rows[last], radiansPerSide);
    rows.insert(rows.end() - 1, rings.begin(), rings.end());
  }
  if (IsFlatCap(profile[1], profile[0])) {
    const auto rings = CapRings(profile[2], rows[1], rows[0], radiansPerSide);
    rows.insert(rows.begin() + 1, rings.rbegin(), rings.rend());
  }
  return rows;
}

}  // namespace

std::vector<Vec2> Fillet(const std::vector<Vec2>& line, float radius, int steps) {
  return FilletLine(line, radius, steps);
}
std::vector<Vec3> Fillet(const std::vector<Vec3>& line, float radius, int steps) {
  return FilletLine(line, radius, steps);
}

Model Spin(const std::vector<Vec2>& profile, int sides, float degrees) {
  const std::vector<ProfileRow> rows = SpinRows(profile, glm::radians(degrees) / static_cast<float>(sides));
  const int last = static_cast<int>(rows.size()) - 1;
  Model model;
  model.AddPatch(sides + 1, last + 1, [&](int side, int row) {
    const Vec2 point = rows[row].point;
    const Vec2 around = Polar(glm::radians(degrees) * Share(side, sides));
    Vec2 normal = OutwardNormal(rows[std::max(row - 1, 0)].point, rows[std::min(row + 1, last)].point);
    if (IsOnAxis(point)) normal = {0, normal.y < 0 ? -1 : 1};
    return Vertex{{around.x * point.x, point.y, around.y * point.x},
                  {around.x * normal.x, normal.y, around.y * normal.x}};
  });
  for (size_t i = 0; i < model.vertices.size(); ++i) model.vertices[i].uv.y = rows[i / (sides + 1)].along;
  return model;
}

Model Lathe(const std::vector<Vec2>& profile, float bevel, int sides, int steps) {
  return Spin(Fillet(profile, bevel, steps), sides);
}

Model Puck(float radius, float halfHeight, float bevel, int sides) {
  return Lathe({{0, -halfHeight}, {radius, -halfHeight}, {radius, halfHeight}, {0, halfHeight}}, bevel, sides);
}

Model Sphere(float radius, int sides) {
  std::vector<Vec2> profile;
  for (int row = 0; row <= sides / 2; ++row) profile.push_back(Polar(kPi * (Share(row, sides / 2) - .5f), radius));
  return Spin(profile, sides);
}

Model Torus(float radius, float thickness, int sides, int ringSides) {
  return std::move(Model().AddPatch(sides + 1, ringSides + 1, [&](int side, int row) {
    const Vec2 around = Polar(kTau * Share(side, sides));
    const Vec2 ring = Polar(kTau * Share(row, ringSides));
    const Vec3 normal(around.x * ring.x, ring.y, around.y * ring.x);
    return Vertex{Vec3(around.x, 0, around.y) * radius + normal * thickness, normal};
  }));
}

Model RoundBox(Vec3 halfSize, float radius, int steps) {
  radius = std::min({radius, halfSize.x, halfSize.y, halfSize.z});
  const Vec3 core = halfSize - radius;
  const auto stop = [&](int axis, int i) {
    return i <= steps ? radius * Share(i, steps) - halfSize[axis] : core[axis] + radius * Share(i - steps - 1, steps);
  };
  Model box;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      box.AddPatch(2 * steps + 2, 2 * steps + 2, [&](int column, int row) {
        const int across = (axis + 1) % 3, along = (axis + 2) % 3;
        Vec3 sharp;
        sharp[axis] = side * halfSize[axis], sharp[across] = stop(across, column), sharp[along] = stop(along, row);
        const Vec3 inner = glm::clamp(sharp, -core, core);
        const Vec3 normal = Normalize(sharp - inner);
        return Vertex{inner + normal * radius, normal};
      });
    }
  }
  return box;
}

Model Tube(const std::vector<Vec3>& path, float radius, int sides) { return TaperedTube(path, radius, radius, sides); }

Model TaperedTube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides) {
  const int capRows = sides > 6 ? 3 : 2;
  const int last = static_cast<int>(path.size()) - 1;
  Vec3 across = kTubeAcross;
  return std::move(Model().AddPatch(sides + 1, last + 1 + 2 * capRows, [&](int side, int row) {
    const int i = std::clamp(row - capRows, 0, last);
    const Vec3 tangent = Normalize(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
    across = Normalize(across - tangent * glm::dot(across, tangent));
    const Vec2 around = Polar(kTau * Share(side, sides));
    const Vec2 cap = Polar(kPi / 2 * Share(row - capRows - i, capRows));
    const Vec3 normal = (across * around.x + glm::cross(tangent, across) * around.y) * cap.x + tangent * cap.y;
    return Vertex{path[i] + normal * Lerp(startRadius, endRadius, Share(i, last)), normal};
  }));
}

Model BentTube(const std::vector<Vec3>& corners, float bend, float radius, int sides) {
  return Tube(Fillet(corners, bend, 6), radius, sides);
}

Model Sheet(Vec3 corner, Vec3 u, Vec3 v, IVec2 cells) {
  return Surface(cells, [&](Vec2 uv) { return corner + u * uv.x + v * uv.y; });
}

Model Surface(IVec2 cells, const std::function<Vec3(Vec2)>& pointAt) {
  const Vec2 step = .25f / Vec2(cells);
  const auto slope = [&](Vec2 uv, Vec2 by) {
    return pointAt(glm::min(uv + by, 1.f)) - pointAt(glm::max(uv - by, 0.f));
  };
  return std::move(Model().AddPatch(cells.x + 1, cells.y + 1, [&](int column, int row) {
    const Vec2 uv = Vec2(column, row) / Vec2(cells);
    const Vec2 inside = glm::clamp(uv, step * .1f, 1.f - step * .1f);  // an edge may be pinched to a point
    return Vertex{pointAt(uv), Normalize(glm::cross(slope(inside, {step.x, 0}), slope(inside, {0, step.y})))};
  }));
}

Model Slab(const std::vector<Vec2>& outline, float halfDepth, float bevel, int steps) {
  const int count = static_cast<int>(outline.size());
  const int rows = 2 * steps + 2;
  bevel = std::min(bevel, halfDepth);
  Model slab;
  slab.AddPatch(count + 1, rows, [&](int column, int row) {
    const Vec2 out = OutwardNormal(outline[(column + count - 1) % count], outline[(column + 1) % count]);
    const bool isFront = row <= steps;
    const Vec2 turn = Polar(kPi / 2 * Share(row - steps - (isFront ? 0 : 1), steps));
    const Vec3 normal(out * turn.x, turn.y);
    const Vec3 inner(outline[column % count] - out * bevel, isFront ? bevel - halfDepth : halfDepth - bevel);
    return Vertex{inner + normal * bevel, normal};
  });
  FillRing(slab, 0, count);
  FillRing(slab, (rows - 1) * (count + 1), count);
  return slab;
}

std::vector<Vec2> RoundedRectangle(Vec2 halfSize, float radius, int steps) {
  radius = std::min({radius, halfSize.x * .999f, halfSize.y * .999f});
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 center = (halfSize - radius) * Vec2(corner % 3 == 0 ? 1 : -1, corner < 2 ? 1 : -1);
    for (int step = 0; step <= steps; ++step)
      outline.push_back(center + Polar(kPi / 2 * Share(corner * steps + step, steps), radius));
  }
  return outline;
}

std::vector<Vec2> RoundedPolygon(const std::vector<Vec2>& corners, float radius, int steps) {
  const size_t count = corners.size();
  std::vector<Vec2> outline;
  for (size_t i = 0; i < count; ++i) {
    AppendRoundedCorner(outline, corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count], radius, steps);
  }
  return outline;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius, float rounding) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i)
    corners.push_back(Polar(kPi * (.5f + Share(i, points)), i % 2 ? innerRadius : outerRadius));
  return RoundedPolygon(corners, rounding);
}

}  // namespace art
