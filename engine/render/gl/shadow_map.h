#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/batches.h"
#include "engine/render/gl/program.h"
#include "engine/render/lighting.h"

namespace engine::gl {

/// Draws items as the sun sees them, into the bound depth buffer.
class CasterPass {
 public:
  void Draw(const DrawList& list, std::span<const Item* const> casters, const Mat4& worldToSun);

 private:
  Batches _batches;
  std::optional<Program> _programs[2];  // solid, cut out
};

/// The sun's shadows of one set of layers.
///
/// What stands still is baked into a map of its own. A frame copies that back over the patch where things have moved
/// and draws only the movers there; a frame in which nothing has moved draws nothing.
class ShadowMap {
 public:
  static constexpr int kSize = 1024;

  static bool Casts(const Item& item) { return item.renderer->_castsShadow && item.IsSolid(); }

  /// May leave another framebuffer bound.
  void Update(const DrawList& list, LayerMask layers, const Light& sun, CasterPass& pass);

  GLuint DepthTexture() const { return _live.texture; }
  const Mat4& WorldToSun() const { return _worldToSun; }

 private:
  struct Layer {
    Layer();

    Handle<Kind::Texture> texture;
    Handle<Kind::Framebuffer> frame;
  };

  /// A rectangle of texels; empty until it has been given some.
  struct Patch {
    IVec2 min{kSize};
    IVec2 end{0};

    bool IsEmpty() const { return min.x >= end.x || min.y >= end.y; }
    bool Overlaps(const Patch& other) const {
      return !Patch{glm::max(min, other.min), glm::min(end, other.end)}.IsEmpty();
    }
    void Include(const Patch& other) { *this = {glm::min(min, other.min), glm::max(end, other.end)}; }
  };

  struct Caster {
    const Item* item = nullptr;  // null between updates
    uint64_t shape = 0;
    Patch patch;
    int stillFrames = 0;
    int patience = 2;  // still frames before it is baked
    bool isBaked = false;
  };

  Patch PatchOf(const Bounds& bounds) const;
  void Track(const Item& item);
  void Withdraw(Caster& caster);
  void DrawCasters(const DrawList& list, CasterPass& pass, const Patch& patch, bool baked);

  Layer _baked;
  Layer _live;
  Mat4 _worldToSun{0};
  std::unordered_map<const MeshRenderer*, Caster> _casters;  // the keys are never followed
  Patch _staleBaked;
  Patch _staleLive;
  std::vector<const Item*> _chosen;
};

}  // namespace engine::gl
