#include "art/effects/coat_lumps.h"

#include "art/sets/stage.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace art {

using namespace engine;

namespace {

constexpr float kSwellSeconds = .16f;

float RadiusDue(const Ball& lump, const Object& space, const Paintable& coat) {
  return coat.LevelAt(coat.WorldToUv(space.ToWorld(lump.center))) >= Paintable::kCoated ? lump.radius : 0;
}

}  // namespace

void CoatLumps::OnAfterFrame() {
  for (size_t i = 0; i < _lumps.size(); ++i) {
    Vec3& scale = _renderer->_instances[i].scale;
    const float step = _lumps[i].radius * Time::Delta() / kSwellSeconds;
    scale = Vec3(MoveTowards(scale.x, RadiusDue(_lumps[i], GetObject(), *_coat), step));
  }
}

CoatLumps& AddCoatLumps(Object& parent, Paintable& coat, std::vector<Ball> lumps, Model shape, Material material) {
  MeshRenderer& renderer = AddModel(parent, "Lumps", std::move(shape), std::move(material));
  renderer._castsShadow = false;
  Rng rng(lumps.size());
  for (const Ball& lump : lumps) {
    renderer._instances.push_back({lump.center, rng.Rotation(), Vec3(RadiusDue(lump, renderer.GetObject(), coat))});
  }
  auto& result = renderer.GetObject().Add<CoatLumps>();
  result._coat = coat;
  result._renderer = renderer;
  result._lumps = std::move(lumps);
  return result;
}

}  // namespace art
