#include "engine/ui/atlas.h"

#include <map>
#include <optional>
#include <vector>

namespace engine::ui {
namespace {

constexpr int kPageSize = AtlasRegion::kPageSize;
constexpr int kWhiteRows = 2;
constexpr int kLargestSharedArea = kPageSize * kPageSize / 10;
constexpr int kLargestSharedHeight = kPageSize / 3;
constexpr TextureOptions kOptions{.hasMipmaps = false};

/// The free stretches of a line, which join up again as they are given back.
class FreeSpans {
 public:
  FreeSpans(int start, int length) : _lengths{{start, length}} {}

  std::optional<int> Take(int length) {
    const auto found = std::ranges::find_if(_lengths, [&](const auto& span) { return span.second >= length; });
    if (found == _lengths.end()) return std::nullopt;
    const auto [start, room] = *found;
    _lengths.erase(found);
    if (room > length) _lengths[start + length] = room - length;
    return start;
  }

  /// Returns the length of the stretch that it has become part of.
  int Give(int start, int length) {
    if (const auto after = _lengths.extract(start + length)) length += after.mapped();
    for (auto& [before, room] : _lengths) {
      if (before + room == start) return room += length;
    }
    return _lengths[start] = length;
  }

 private:
  std::map<int, int> _lengths;  // by start
};

/// With its edges repeated once all round, so that filtering never reaches a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
  Bitmap bordered(bitmap.size + 2);
  for (int y = 0; y < bordered.size.y; ++y) {
    const Bitmap::Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.size.y - 1));
    std::copy_n(row, bitmap.size.x, &bordered.At(1, y));
    bordered.At(0, y) = row[0];
    bordered.At(bitmap.size.x + 1, y) = row[bitmap.size.x - 1];
  }
  return bordered;
}

std::vector<std::weak_ptr<AtlasPage>>& Pages() {
  static auto& pages = *new std::vector<std::weak_ptr<AtlasPage>>;
  std::erase_if(pages, [](const auto& page) { return page.expired(); });
  return pages;
}

}  // namespace

/// Shelves of slots of about one height.
class AtlasPage {
 public:
  AtlasPage() {
    Bitmap white{IVec2(kWhiteRows)};
    std::ranges::fill(white.pixels, Bitmap::Pixel(255));
    _texture.Update({0, 0}, white);
  }

  Texture& GetTexture() { return _texture; }

  std::optional<IVec2> Take(IVec2 size) {
    for (auto& [top, shelf] : _shelves) {
      if (shelf.height < size.y || shelf.height > size.y * 3 / 2 + 8) continue;
      if (const auto left = shelf.columns.Take(size.x)) return IVec2(*left, top);
    }
    const int height = (size.y + 7) / 8 * 8;
    const auto top = _rows.Take(height);
    if (!top) return std::nullopt;
    return IVec2(*_shelves.emplace(*top, Shelf{height}).first->second.columns.Take(size.x), *top);
  }

  void Give(IVec2 corner, int width) {
    Shelf& shelf = _shelves.at(corner.y);
    if (shelf.columns.Give(corner.x, width) < kPageSize) return;
    _rows.Give(corner.y, shelf.height);
    _shelves.erase(corner.y);
  }

 private:
  struct Shelf {
    int height;
    FreeSpans columns{0, kPageSize};
  };

  Texture _texture{Bitmap(IVec2(kPageSize)), kOptions};
  FreeSpans _rows{kWhiteRows, kPageSize - kWhiteRows};
  std::map<int, Shelf> _shelves;  // by top row
};

AtlasRegion::AtlasRegion(const Bitmap& bitmap) {
  const IVec2 slot = bitmap.size + 2;
  if (slot.x > kPageSize || slot.y > kLargestSharedHeight || slot.x * slot.y > kLargestSharedArea) {
    _ownTexture = std::make_unique<Texture>(bitmap, kOptions);
    _patch.texture = _ownTexture.get();
    return;
  }
  std::optional<IVec2> corner;
  for (const auto& page : Pages()) {
    _page = page.lock();
    if ((corner = _page->Take(slot))) break;
  }
  if (!corner) {
    Pages().push_back(_page = std::make_shared<AtlasPage>());
    corner = _page->Take(slot);
  }
  _corner = *corner;
  _width = slot.x;
  _page->GetTexture().Update(_corner, WithBorder(bitmap));
  const Vec2 bottomLeft(_corner.x + 1, kPageSize - _corner.y - 1 - bitmap.size.y);
  _patch = {
      &_page->GetTexture(), {bottomLeft / Vec2(kPageSize), (bottomLeft + Vec2(bitmap.size)) / Vec2(kPageSize)}, true};
}

AtlasRegion::~AtlasRegion() {
  if (_page) _page->Give(_corner, _width);
}

int AtlasRegion::PageCount() { return static_cast<int>(Pages().size()); }

}  // namespace engine::ui
