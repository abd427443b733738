#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine::ui {

/// A rectangle of a texture. No texture means plain white.
struct Patch {
  const Texture* texture = nullptr;
  Area uv{{0, 0}, {1, 1}};
  bool hasWhiteTexel = false;  ///< At `AtlasRegion::kWhiteUv`, so plain shapes can join the same draw call.
};

class AtlasPage;

/// A bitmap's place on a page that sprites and glyphs share, or its own texture if it is large. The place is given
/// back with the region, and a page goes with its last region. Main thread only.
class AtlasRegion {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr Vec2 kWhiteUv{1.f / kPageSize, 1 - 1.f / kPageSize};

  explicit AtlasRegion(const Bitmap& bitmap);
  ~AtlasRegion();
  AtlasRegion(const AtlasRegion&) = delete;
  AtlasRegion& operator=(const AtlasRegion&) = delete;

  const Patch& GetPatch() const { return _patch; }

  static int PageCount();

 private:
  std::shared_ptr<AtlasPage> _page;
  std::unique_ptr<Texture> _ownTexture;
  IVec2 _corner;  // of the slot, which includes a border
  int _width = 0;
  Patch _patch;
};

}  // namespace engine::ui
