#include "art/effects/coat_lumps.h"

#include <optional>

#include "art/sets/stage.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace art {

using namespace engine;

namespace {

constexpr float kSwellSeconds = .16f;

/// From the lumps' space to the coat's mask, worked out once a frame rather than up the tree for every lump. None while
/// the coat is squashed flat, when no lump shows.
std::optional<Mat4> LumpsToMask(const Object& space, const Paintable& coat) {
  if (glm::determinant(coat.GetObject().WorldMatrix()) == 0) return std::nullopt;
  return coat.WorldToMask() * space.WorldMatrix();
}

float RadiusDue(const Ball& lump, const std::optional<Mat4>& toMask, const Paintable& coat) {
  if (!toMask) return 0;
  return coat.LevelAt(Vec2(*toMask * Vec4(lump.center, 1))) >= Paintable::kCoated ? lump.radius : 0;
}

}  // namespace

void CoatLumps::OnAfterFrame() {
  const std::optional<Mat4> toMask = LumpsToMask(GetObject(), *_coat);
  for (size_t i = 0; i < _lumps.size(); ++i) {
    Vec3& scale = _renderer->_instances[i].scale;
    const float step = _lumps[i].radius * Time::Delta() / kSwellSeconds;
    scale = Vec3(MoveTowards(scale.x, RadiusDue(_lumps[i], toMask, *_coat), step));
  }
}

CoatLumps& AddCoatLumps(Object& parent, Paintable& coat, std::vector<Ball> lumps, Model shape, Material material) {
  MeshRenderer& renderer = AddModel(parent, "Lumps", std::move(shape), std::move(material));
  renderer._castsShadow = false;
  Rng rng(lumps.size());
  const std::optional<Mat4> toMask = LumpsToMask(renderer.GetObject(), coat);
  for (const Ball& lump : lumps) {
    renderer._instances.push_back({lump.center, rng.Rotation(), Vec3(RadiusDue(lump, toMask, coat))});
  }
  auto& result = renderer.GetObject().Add<CoatLumps>();
  result._coat = coat;
  result._renderer = renderer;
  result._lumps = std::move(lumps);
  return result;
}

}  // namespace art
