/*
 * Holds a coat as one byte per texel and keeps its counts in step with each change, so that
 * reading them costs nothing. Mapping, filling and restricting rewrite the mask and set the counts
 * afresh. Apply instead picks the tiles a stroke may reach, lets Brush work out new levels row by
 * row, and adds the differences to the counts. Every change also raises the version and widens a
 * box of changed texels, which TakeChanges hands out and clears.
 */
#include "engine/paint/paintable.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <mutex>

#include "engine/core/jobs.h"
#include "engine/paint/brush.h"

namespace engine {
namespace {

using Role = TexelMap::Role;

// Negative levels and NaN fail the comparison and become 0. Rounding takes 0.5 to 128, so that is
// the lowest byte that counts as coated.
constexpr uint8_t ToByte(float level) {
  return static_cast<uint8_t>((level > 0 ? std::min(level, 1.f) : 0) * 255 + .5f);
}
constexpr bool IsCoated(uint8_t level) { return level >= ToByte(Paintable::kCoated); }

constexpr int kTilesWorthSharing = 32;
// How far around a point the renderer reads a planar coat's mask, in texels: noise shifts the point by up to four,
// filtering takes the next texel, and a texel holds the levels three away along the axes too.
constexpr int kTexelsReadAround = 4 + 1 + 3;
// Past its rectangle a planar coat fades out within two texels, and past its slab within a quarter of its depth.
constexpr float kFadeTexels = 2;
constexpr float kFadeDepths = 1.25f;

bool IsEmpty(Paintable::TexelBox box) { return box.min == box.end; }

Paintable::TexelBox Union(Paintable::TexelBox a, Paintable::TexelBox b) {
  // An empty box sits at the origin, and taking its corners into the minimum would stretch the
  // result to (0, 0).
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {glm::min(a.min, b.min), glm::max(a.end, b.end)};
}

}  // namespace

void Paintable::MapPlanar(IVec2 texels, Vec2 size, float depth) {
  _depth = depth;
  UseMap(TexelMap(texels, size));
}

void Paintable::MapByUv(IVec2 texels, const MeshData& mesh) { UseMap(TexelMap(texels, mesh)); }

void Paintable::UseMap(TexelMap map) {
  _map = std::move(map);
  // The old box is in texels of the former map. Fill comes last because it needs the resized mask,
  // and it replaces the untouched copy and the counts too.
  _changes = {};
  _mask.resize(_map.Roles().size());
  Fill(0.f);
}

void Paintable::Restrict(const std::function<bool(Vec3)>& isInside) {
  _map.Restrict(isInside);
  const std::span<const Role> roles = _map.Roles();
  for (size_t i = 0; i < roles.size(); ++i) {
    // Clearing these texels keeps IsBare exact. The untouched copy may still hold their old
    // levels, which does no harm, since it is compared on Surface texels alone.
    if (roles[i] == Role::Unused) _mask[i] = 0;
  }
  Recount();
}

void Paintable::Fill(const Pattern& pattern) {
  // Each slice writes only its own rows, so the slices need no lock, but `pattern` may run on
  // several threads at once.
  ParallelFor(Size().y, [&](int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
      for (int x = 0; x < Size().x; ++x) {
        const int index = _map.Index({x, y});
        _mask[index] = _map.Roles()[index] == Role::Unused ? 0 : ToByte(pattern(_map.Place({x, y})));
      }
    }
  });
  // The copy must be made before Recount, which compares against it; the changed count therefore
  // starts at 0.
  _untouched = _mask;
  Recount();
}

void Paintable::Fill(float level) {
  const uint8_t byte = ToByte(level);
  std::ranges::transform(_map.Roles(), _mask.begin(), [=](Role role) { return role == Role::Unused ? 0 : byte; });
  _untouched = _mask;
  // With one level everywhere the counts follow from the roles, without going through the mask
  // again.
  _coatedCount = IsCoated(byte) ? SurfaceTexels() : 0;
  _changedCount = 0;
  _heldCount = byte > 0 ? static_cast<int>(_mask.size() - std::ranges::count(_map.Roles(), Role::Unused)) : 0;
  MarkChanged({IVec2(0), Size()});
}

void Paintable::Recount() {
  const std::span<const Role> roles = _map.Roles();
  int coated = 0, changed = 0;
  for (size_t i = 0; i < roles.size(); ++i) {
    const bool isCounted = roles[i] == Role::Surface;
    coated += isCounted & IsCoated(_mask[i]);
    // A change means crossing the threshold, not any new level: 200 to 130 is none, 130 to 120 is
    // one.
    changed += isCounted & (IsCoated(_mask[i]) != IsCoated(_untouched[i]));
  }
  _coatedCount = coated;
  _changedCount = changed;
  _heldCount = static_cast<int>(std::ranges::count_if(_mask, [](uint8_t level) { return level > 0; }));
  MarkChanged({IVec2(0), Size()});
}

void Paintable::MarkChanged(TexelBox box) {
  // The version rises with each change, while the box keeps growing until TakeChanges empties it.
  ++_version;
  _changes = Union(_changes, box);
}

void Paintable::Tally::Add(const Tally& other) {
  crossed += other.crossed;
  coated += other.coated;
  changed += other.changed;
  held += other.held;
  touched = Union(touched, other.touched);
}

// The result counts crossings in both directions, while the coated count moves by their signed
// sum: erasing 5 coated texels returns 5 and adds -5.
int Paintable::Apply(const Stroke& stroke) {
  const Brush brush(stroke, _map, GetObject().WorldScale(), _depth);
  std::vector<const TexelMap::Tile*> near;
  for (const TexelMap::Tile& tile : _map.Tiles()) {
    if (brush.MayReach(tile)) near.push_back(&tile);
  }
  std::mutex mutex;
  Tally total;
  const auto paint = [&](int first, int end) {
    Brush narrowed = brush;
    Tally tally;
    for (int i = first; i < end; ++i) {
      if (narrowed.Visit(*near[i])) PaintTile(*near[i], narrowed, tally);
    }
    // Each slice fills a tally of its own and takes the lock once, at its end.
    const std::lock_guard lock(mutex);
    total.Add(tally);
  };
  // Each tile holds texels of its own, so a wide stroke paints them side by side, each slice narrowing its own copy of
  // the brush; a narrow one is not worth waking the other threads for.
  const int count = static_cast<int>(near.size());
  count < kTilesWorthSharing ? paint(0, count) : ParallelFor(count, paint);
  _coatedCount += total.coated;
  _changedCount += total.changed;
  _heldCount += total.held;
  // A stroke that alters no texel leaves the version alone.
  if (!IsEmpty(total.touched)) MarkChanged(total.touched);
  return total.crossed;
}

void Paintable::PaintTile(const TexelMap::Tile& tile, const Brush& brush, Tally& tally) {
  const int width = tile.end.x - tile.min.x;
  bool isTouched = false;
  for (IVec2 first = tile.min; first.y < tile.end.y; ++first.y) {
    uint8_t* const levels = &_mask[_map.Index(first)];
    const uint8_t* const untouched = &_untouched[_map.Index(first)];
    const Role* const roles = &_map.Roles()[_map.Index(first)];
    // The row has a fixed width, so for a narrow tile the places past `width` stay 0 and are never
    // written back.
    Brush::Row before{};
    std::copy_n(levels, width, before.begin());
    const Brush::Row after = brush.Paint(first, before);
    if (after == before) continue;
    for (int i = 0; i < width; ++i) {
      // Unused texels stay bare. Other texels off the surface do take the coat, but count only
      // towards `held`.
      if (after[i] == before[i] || roles[i] == Role::Unused) continue;
      levels[i] = after[i];
      isTouched = true;
      tally.held += (after[i] > 0) - (before[i] > 0);
      if (roles[i] != Role::Surface || IsCoated(after[i]) == IsCoated(before[i])) continue;
      ++tally.crossed;
      tally.coated += IsCoated(after[i]) ? 1 : -1;
      // A crossing always flips whether the texel matches its untouched side, so one step up or
      // down keeps the count exact. Cleaning a texel that began coated adds 1, and coating it
      // again takes that 1 away.
      tally.changed += IsCoated(after[i]) != IsCoated(untouched[i]) ? 1 : -1;
    }
  }
  // The whole tile is marked, even if a single texel in it changed.
  if (isTouched) tally.touched = Union(tally.touched, {tile.min, tile.end});
}

int Paintable::SurfaceTexels() const { return _map.SurfaceCount(); }
int Paintable::CoatedTexels() const { return _coatedCount; }
int Paintable::ChangedTexels() const { return _changedCount; }
bool Paintable::IsBare() const { return _heldCount == 0; }
IVec2 Paintable::Size() const { return _map.Size(); }
std::span<const uint8_t> Paintable::Mask() const { return _mask; }
uint32_t Paintable::Version() const { return _version; }
bool Paintable::IsPlanar() const { return _map.IsPlanar(); }
Paintable::TexelBox Paintable::TakeChanges() { return std::exchange(_changes, {}); }

bool Paintable::IsOnSurface(IVec2 texel) const {
  return _map.Contains(texel) && _map.Roles()[_map.Index(texel)] == Role::Surface;
}

Vec3 Paintable::TexelToWorld(IVec2 texel) const {
  return GetObject().ToWorld(_map.Place(glm::clamp(texel, IVec2(0), Size() - 1)));
}

float Paintable::LevelAt(Vec2 uv) const {
  // The sum is not finite if either part is not, and such a value must not be converted to a whole
  // number.
  if (_mask.empty() || !std::isfinite(uv.x + uv.y)) return 0;
  // Clamping comes before the conversion, so a uv of 1 on a mask 256 wide reads texel 255.
  const IVec2 texel = glm::clamp(uv * Vec2(Size()), Vec2(0), Vec2(Size() - 1));
  return static_cast<float>(_mask[_map.Index(texel)]) / 255;
}

// The object's origin lies at uv 0.5: with an extent of 4, a local x of 1 gives 0.75.
Vec2 Paintable::WorldToUv(Vec3 point) const { return Vec2(GetObject().ToLocal(point)) / _map.Extent() + .5f; }

Mat4 Paintable::WorldToMask() const {
  const Mat4& world = GetObject().WorldMatrix();
  // A world matrix flattened to nothing along some axis has no inverse. This one sends every point
  // to the same place, two units along kForward.
  if (glm::determinant(world) == 0) return glm::translate(Mat4(1), kForward * 2.f) * glm::scale(Mat4(1), Vec3(0));
  // Read from right to left: the division by extent and depth comes first, then the shift by half.
  const Mat4 localToMask = glm::scale(glm::translate(Mat4(1), Vec3(.5f, .5f, 0)), 1.f / Vec3(_map.Extent(), _depth));
  return localToMask * glm::inverse(world);
}

bool Paintable::MayShowWithin(const Bounds& box) const {
  if (!IsPlanar()) return true;
  // The maximum is how far the box lies from the plane, and is negative when it straddles it. With
  // depth 2 the limit is 2.5, so a box from z 3 to 5 is out and one from -1 to 2 stays.
  if (box.IsEmpty() || std::max(-box.max.z, box.min.z) >= std::abs(_depth) * kFadeDepths) return false;
  const Vec2 toTexels = Vec2(Size()) / _map.Extent();
  const Vec2 low = (Vec2(box.min) + _map.Extent() * .5f) * toTexels,
             high = (Vec2(box.max) + _map.Extent() * .5f) * toTexels;
  const Vec2 fadeEnd = Vec2(Size()) + kFadeTexels;
  if (glm::any(glm::lessThanEqual(high, Vec2(-kFadeTexels))) || glm::any(glm::greaterThanEqual(low, fadeEnd))) {
    return false;
  }
  // Clamping lets a box just outside the rectangle look at the texels on its edge, which the fade
  // still shows.
  const IVec2 first = glm::clamp(IVec2(glm::floor(low)) - kTexelsReadAround, IVec2(0), Size() - 1);
  const IVec2 last = glm::clamp(IVec2(glm::ceil(high)) + kTexelsReadAround, IVec2(0), Size() - 1);
  for (int y = first.y; y <= last.y; ++y) {
    const auto row = _mask.begin() + _map.Index({0, y});
    // Any level above 0 is enough, well below what counts as coated.
    if (std::any_of(row + first.x, row + last.x + 1, [](uint8_t level) { return level > 0; })) return true;
  }
  return false;
}

}  // namespace engine
