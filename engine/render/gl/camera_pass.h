#pragma once

#include <map>
#include <vector>

#include "engine/render/gl/screen_pass.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sprite_pass.h"
#include "engine/render/gl/surface_pass.h"

namespace engine::gl {

/// Draws what one camera sees: shadows, solids, the sky, then whatever is blended.
class CameraPass {
 public:
  /// Both must outlive this.
  CameraPass(ScreenPass& screen, SpritePass& sprites) : _screen(screen), _sprites(sprites) {}

  /// `list` must hold the camera's layers. `backdrop` is cleared to first, unless the camera brings its own.
  void Draw(const Camera& camera, const DrawList& list, const Target& target, std::optional<Color> backdrop);
  /// Once a frame: frees what is no longer used.
  void Tidy();

 private:
  struct CachedShadows {
    ShadowMap map;
    int idleFrames = 0;
  };
  struct Emitter {
    const Particles* particles;
    float depth;
  };

  /// False when it sees nothing.
  bool Choose(const Camera& camera, const DrawList& list);
  const ShadowMap* UpdateShadows(const Camera& camera, const DrawList& list);
  void DrawBlended(const View& view, bool hasShadows);

  ScreenPass& _screen;
  SpritePass& _sprites;
  SurfacePass _surfaces;
  CasterPass _casters;
  /// By the cameras' layers, so that an overlay or a portrait leaves the level's shadows alone.
  std::map<LayerMask, CachedShadows> _shadows;
  Handle<Kind::Buffer> _viewBuffer;
  std::vector<const Item*> _solidItems;
  std::vector<const Item*> _blendedItems;
  Batches _solid;
  Batches _blended;
  std::vector<Emitter> _emitters;
};

}  // namespace engine::gl
