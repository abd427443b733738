/*
 * Gives every texel of a mask a role and a place, and gathers those in use into tiles with
 * bounding balls. A rectangle needs only a first place and a step, whereas a mesh has its
 * triangles drawn in uv space and a packed place stored per texel. For a mesh the order matters:
 * the bounds come first because packing is relative to them, padding waits until all triangles are
 * drawn, and the survey comes after both. Any later change of roles needs a new survey.
 */
#include "engine/paint/texel_map.h"

#include <limits>
#include <stdexcept>

#include "engine/core/jobs.h"

namespace engine {
namespace {

/// Enough for filtering and for the few neighbours that shading reads to find a coat's rim.
constexpr int kPaddingTexels = 6;
/// Lets both triangles claim a texel that lies exactly on their shared edge, so that rounding leaves no hole.
constexpr float kEdgeTolerance = 1e-4f;
constexpr IVec2 kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

size_t TexelCount(IVec2 size) {
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("A paint mask needs at least one texel");
  return static_cast<size_t>(size.x) * size.y;
}

// Half the length of the cross product is a triangle's area: legs of 3 and 4 at a right angle give
// 12 / 2 = 6. Indices left over after the last whole triangle are ignored.
float SurfaceArea(const MeshData& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
    area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
  }
  return area;
}

}  // namespace

TexelMap::TexelMap(IVec2 size, Vec2 extent)
    : _size(size), _extent(extent), _step(extent / Vec2(size)), _roles(TexelCount(size), Role::Surface) {
  // Texel centres lie half a step inside the edge. An extent of 2 over 4 texels has steps of .5,
  // so they run from -.75 to .75.
  _firstPlace = (_step - extent) / 2.f;
  _spacing = std::max(std::abs(_step.x), std::abs(_step.y));
  Survey();
}

TexelMap::TexelMap(IVec2 size, const MeshData& mesh)
    : _size(size), _roles(TexelCount(size), Role::Unused), _places(_roles.size()) {
  if (const Bounds bounds = mesh.ComputeBounds(); !bounds.IsEmpty()) {
    _lowestPlace = bounds.min;
    _packingStep = bounds.Size() / static_cast<float>(std::numeric_limits<uint16_t>::max());
  }
  // Each band goes through all triangles but writes only its own rows, so the threads need no
  // lock. Where triangles overlap in uv, the last in index order wins, however the rows are split.
  ParallelFor(size.y, [&](int firstRow, int endRow) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const auto corner = [&](int n) -> const Vertex& { return mesh.vertices[mesh.indices[i + n]]; };
      Rasterize(corner(0), corner(1), corner(2), firstRow, endRow);
    }
  });
  PadIslands();
  Survey();
  // The side of the square that each surface texel would cover: an area of 4 over 10000 texels
  // gives .02. It needs the count from the survey, and the 1 avoids dividing by zero when nothing
  // was drawn.
  _spacing = std::sqrt(SurfaceArea(mesh) / static_cast<float>(std::max(_surfaceCount, 1)));
}

void TexelMap::Rasterize(const Vertex& a, const Vertex& b, const Vertex& c, int firstRow, int endRow) {
  // In these units texel centres lie on whole numbers.
  const auto toTexels = [this](const Vertex& vertex) { return vertex.uv * Vec2(_size) - .5f; };
  const Vec2 origin = toTexels(a), second = toTexels(b), third = toTexels(c);
  const Vec2 low = glm::max(glm::min(origin, glm::min(second, third)), Vec2(0, firstRow));
  const Vec2 high = glm::min(glm::max(origin, glm::max(second, third)), Vec2(_size.x - 1, endRow - 1));
  // Negated so that a NaN bound is turned away too. Parts of a triangle outside the mask are cut
  // off, not wrapped round.
  if (!(low.x <= high.x && low.y <= high.y)) return;
  const float area = Cross(second - origin, third - origin);
  if (area == 0) return;

  // The area is signed, so dividing by it makes the shares positive inside the triangle for either
  // winding, and mirrored uvs work as well.
  const Vec2 toB = (second - origin) / area, toC = (third - origin) / area;
  const IVec2 first = glm::ceil(low), last = glm::floor(high);
  for (IVec2 texel = first; texel.y <= last.y; ++texel.y) {
    for (texel.x = first.x; texel.x <= last.x; ++texel.x) {
      const Vec2 offset = Vec2(texel) - origin;
      // With corners (0, 0), (4, 0) and (0, 4) the area is 16, and texel (1, 2) gets .25 of b, .5
      // of c and the remaining .25 of a.
      const float shareOfB = Cross(offset, toC), shareOfC = Cross(toB, offset);
      if (std::min({shareOfB, shareOfC, 1 - shareOfB - shareOfC}) < -kEdgeTolerance) continue;
      _roles[Index(texel)] = Role::Surface;
      _places[Index(texel)] =
          Pack(a.position + (b.position - a.position) * shareOfB + (c.position - a.position) * shareOfC);
    }
  }
}

// On an axis where the mesh is flat the step is 0; the tiny divisor prevents 0 / 0, and unpacking
// multiplies by 0 again, so any result there is right. The clamp catches places that the edge
// tolerance puts just outside the bounds.
TexelMap::Packed TexelMap::Pack(Vec3 place) const {
  const Vec3 steps =
      glm::clamp(glm::round((place - _lowestPlace) / glm::max(_packingStep, Vec3(std::numeric_limits<float>::min()))),
                 Vec3(0), Vec3(std::numeric_limits<uint16_t>::max()));
  return {static_cast<uint16_t>(steps.x), static_cast<uint16_t>(steps.y), static_cast<uint16_t>(steps.z)};
}

// Grows outwards ring by ring. Only unused texels are taken, so each is claimed once and copies
// the place of the texel that reached it first.
void TexelMap::PadIslands() {
  std::vector<IVec2> ring;
  const auto spread = [&](IVec2 from, IVec2 to) {
    if (_roles[Index(to)] != Role::Unused) return;
    _roles[Index(to)] = Role::Padding;
    _places[Index(to)] = _places[Index(from)];
    ring.push_back(to);
  };
  const auto spreadAcrossShore = [&](IVec2 a, IVec2 b) {
    const bool isLandFirst = _roles[Index(a)] == Role::Surface;
    if (isLandFirst != (_roles[Index(b)] == Role::Surface)) isLandFirst ? spread(a, b) : spread(b, a);
  };
  for (int y = 0; y < _size.y; ++y) {
    for (int x = 0; x < _size.x; ++x) {
      if (x > 0) spreadAcrossShore({x - 1, y}, {x, y});
      if (y > 0) spreadAcrossShore({x, y - 1}, {x, y});
    }
  }
  // Starts at 1 because the scan above has already laid the first ring.
  for (int width = 1; width < kPaddingTexels; ++width) {
    // The ring is moved out before the loop, since spreading fills it anew with the next one.
    for (const IVec2& texel : std::exchange(ring, {})) {
      for (const IVec2& step : kNeighbours) {
        if (Contains(texel + step)) spread(texel, texel + step);
      }
    }
  }
}

// Only ever takes texels out. Padding shares its surface texel's place, so both get the same
// answer.
void TexelMap::Restrict(const std::function<bool(Vec3)>& isInside) {
  for (int y = 0; y < _size.y; ++y) {
    for (int x = 0; x < _size.x; ++x) {
      Role& role = _roles[Index({x, y})];
      if (role != Role::Unused && !isInside(Place({x, y}))) role = Role::Unused;
    }
  }
  Survey();
}

void TexelMap::Survey() {
  _surfaceCount = static_cast<int>(std::ranges::count(_roles, Role::Surface));
  // Rounds up: 100 texels need 7 tiles, the last only 4 wide.
  const IVec2 grid = (_size + kTileSize - 1) / kTileSize;
  // Back to the full grid, as the last survey dropped empty tiles. Each job then fills its own
  // slots, and erasing waits until all are done.
  _tiles.resize(static_cast<size_t>(grid.x) * grid.y);
  ParallelFor(grid.x * grid.y, [&](int first, int end) {
    for (int i = first; i < end; ++i) _tiles[i] = Enclose(IVec2(i % grid.x, i / grid.x) * kTileSize);
  });
  std::erase_if(_tiles, [](const Tile& tile) { return tile.min == tile.end; });
}

// The ball goes round the box of the places, padding included, so a stroke that reaches any of
// them finds the tile. An empty tile comes back with min equal to end, which marks it for removal.
TexelMap::Tile TexelMap::Enclose(IVec2 min) const {
  const IVec2 end = glm::min(min + kTileSize, _size);
  Bounds bounds;
  for (int y = min.y; y < end.y; ++y) {
    for (int x = min.x; x < end.x; ++x) {
      if (_roles[Index({x, y})] != Role::Unused) bounds.Include(Place({x, y}));
    }
  }
  if (bounds.IsEmpty()) return {};
  return {min, end, bounds.Center(), glm::length(bounds.Size()) / 2};
}

}  // namespace engine
