/*
 * Draws one camera's view into a target. Draw first chooses what the camera sees, then brings the
 * shadow map up to date and uploads the view's uniforms, all before the target is bound. Solids
 * are drawn with depth writes on; the sky and blended things follow with them off. The chosen
 * lists are members that each Choose refills, while shadow maps stay between frames until Tidy
 * finds them idle.
 */
#include "engine/render/gl/camera_pass.h"

#include "engine/render/graphics.h"

namespace engine::gl {
namespace {

constexpr int kIdleFramesOfShadows = 300;

void Clear(std::optional<Color> color) {
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  // glClear obeys the depth mask, and an earlier Draw leaves it off; without this the depth buffer
  // would keep its old contents.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

void CameraPass::Tidy() {
  _surfaces.DropDead();
  for (auto& [layers, shadows] : _shadows) ++shadows.idleFrames;
  // Use resets the count to 0, so a map goes on the 301st Tidy in a row without any.
  std::erase_if(_shadows, [](const auto& entry) { return entry.second.idleFrames > kIdleFramesOfShadows; });
}

bool CameraPass::Choose(const Camera& camera, const DrawList& list) {
  const Frustum frustum(camera.ProjectionMatrix() * camera.ViewMatrix());
  // The third row of the view matrix, so that its dot product with a world position is the depth
  // in view space.
  const Vec4 depthAxis = glm::transpose(camera.ViewMatrix())[2];
  _solidItems.clear();
  _blendedItems.clear();
  for (const Item& item : list.Items()) {
    if (Includes(camera._cullingMask, item.layer)) (item.IsSolid() ? _solidItems : _blendedItems).push_back(&item);
  }
  _solid.Build(list, _solidItems, frustum, depthAxis, Batches::Order::NearToFar);
  _blended.Build(list, _blendedItems, frustum, depthAxis, Batches::Order::FarToNear);

  _emitters.clear();
  for (const Particles* particles : Particles::All()) {
    const Object& object = particles->GetObject();
    if (particles->Count() == 0 || !Includes(camera._cullingMask, object.Layer())) continue;
    if (Graphics::GetOverlay().ownsParticles(object)) continue;
    const float depth = glm::dot(depthAxis, Vec4(object.Position(), 1));
    // Keeps the list farthest first as it grows; an equal depth goes after those already there.
    _emitters.insert(std::ranges::upper_bound(_emitters, depth, std::greater(), &Emitter::depth), {particles, depth});
  }
  return !_solid.All().empty() || !_blended.All().empty() || !_emitters.empty();
}

const ShadowMap* CameraPass::UpdateShadows(const Camera& camera, const DrawList& list) {
  const Light* sun = CurrentSun();
  if (!sun || sun->_shadowRadius <= 0 || Lighting::Current().shadowDistance <= 0) return nullptr;
  // These items have passed the layer test but not the frustum, so a caster outside the view still
  // counts.
  if (std::ranges::none_of(_solidItems, [](const Item* item) { return ShadowMap::Casts(*item); })) return nullptr;
  CachedShadows& shadows = _shadows[camera._cullingMask];
  shadows.idleFrames = 0;
  shadows.map.Update(list, camera._cullingMask, *sun, _casters);
  BindTexture(Unit::Shadow, shadows.map.DepthTexture());
  return &shadows.map;
}

void CameraPass::Draw(const Camera& camera, const DrawList& list, const Target& target, std::optional<Color> backdrop) {
  const bool hasSky = camera._clearMode == ClearMode::Sky;
  if (camera._clearMode == ClearMode::Color) backdrop = camera._backgroundColor;
  const bool seesAnything = Choose(camera, list);
  if (!seesAnything && !backdrop && !hasSky) return;

  const ShadowMap* shadows = seesAnything ? UpdateShadows(camera, list) : nullptr;
  const View view(camera, shadows);
  Upload<View>(GL_UNIFORM_BUFFER, _viewBuffer, {&view, 1});
  glBindBufferBase(GL_UNIFORM_BUFFER, Program::kViewBinding, _viewBuffer);

  target.Bind();
  Clear(hasSky ? std::nullopt : backdrop);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  for (const Batch& batch : _solid.All()) _surfaces.Draw(_solid, batch, shadows);
  glDepthMask(GL_FALSE);
  if (hasSky) _screen.DrawSky(CurrentSkybox());
  DrawBlended(view, shadows);
}

void CameraPass::DrawBlended(const View& view, bool hasShadows) {
  glEnable(GL_BLEND);
  auto emitter = _emitters.begin();
  // The iterator is shared by all calls, so each emitter is drawn once. With emitters at 12, 8 and
  // 5 and batches at 10 and 5, the order is emitter 12, batch 10, emitter 8, batch 5, then emitter
  // 5 from the last call, as a tie goes to the batch.
  const auto drawEmittersBehind = [&](float depth) {
    for (; emitter != _emitters.end() && emitter->depth > depth; ++emitter) _sprites.Draw(*emitter->particles, view);
  };
  for (const Batch& batch : _blended.All()) {
    drawEmittersBehind(batch.depth);
    _surfaces.Draw(_blended, batch, hasShadows);
  }
  drawEmittersBehind(-kInfinity);
}

}  // namespace engine::gl
