/*
 * Keeps the sun's depth map current by redrawing only the rectangle where something changed.
 * Update matches this frame's items to the casters it remembers; Track and Withdraw note which
 * texels each change spoils, in the baked map or in the live one alone. The baked patch is redrawn
 * first, then copied into the live map, and the unbaked casters are drawn over the copy by
 * CasterPass. That order is needed because the copy reads what was just baked.
 */
#include "engine/render/gl/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/shaders/caster.h"
#include "engine/render/gl/shaders/common.h"

namespace engine::gl {
namespace {

constexpr float kDepthInRadii = 2.3f;  // before and behind the sun's object
// Baking costs a redraw of the patch, and so does undoing it: what has moved once must rest longer each time.
constexpr int kPatienceAfterMoving = 60;
// A caster starts with a patience of 2. When it first moves after being baked, 2 * 2 = 4 is raised
// to 60; later returns from the baked map give 120, 240, 480, 960 and then 1000 for good.
constexpr int kLongestPatience = 1000;

// Moves the sun's object to the origin, undoes its rotation and scales to the range -1 to 1. With
// a radius of 10 the map spans 10 units to each side and 23 along the light.
Mat4 SunProjection(const Light& sun) {
  const float radius = sun._shadowRadius;
  const Object& object = sun.GetObject();
  return glm::scale(Mat4(1), 1.f / Vec3(radius, radius, radius * kDepthInRadii)) *
         glm::translate(glm::mat4_cast(glm::conjugate(object.Rotation())), -object.Position());
}

}  // namespace

void CasterPass::Draw(const DrawList& list, std::span<const Item* const> casters, const Mat4& worldToSun) {
  // Casters count however near the sun they are: the shader flattens them onto the map's near plane.
  const Frustum column(glm::scale(Mat4(1), Vec3(1, 1, 0)) * worldToSun);
  // The third row of the matrix yields a point's depth by a dot product, which serves as the
  // sorting axis. Drawing near to far lets the depth test reject more.
  _batches.Build(list, casters, column, glm::transpose(worldToSun)[2], Batches::Order::NearToFar);
  for (const Batch& batch : _batches.All()) {
    const bool isCutout = batch.item->IsCutout();
    std::optional<Program>& program = _programs[isCutout];
    if (!program) {
      const std::string_view variant = isCutout ? "#define CUTOUT 1\n" : "#define CUTOUT 0\n";
      program.emplace(Program::Source{variant, kMeshInputs, kCasterVertex}, Program::Source{variant, kCasterFragment});
    }
    program->Use();
    program->Set("uWorldToSun", worldToSun);
    if (isCutout) {
      const Material& material = batch.item->GetMaterial();
      GpuTexture::Bind(Unit::Picture, *material.texture);
      program->Set("uTiling", Vec4(material.tiling, material.offset));
    }
    _batches.Draw(batch);
  }
}

ShadowMap::Layer::Layer() {
  AllocateTexture(Unit::Shadow, texture, GL_DEPTH_COMPONENT16, IVec2(kSize));
  // The lighting reads this through a sampler2DShadow, whose results are undefined without a
  // compare mode.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void ShadowMap::Update(const DrawList& list, LayerMask layers, const Light& sun, CasterPass& pass) {
  _staleBaked = _staleLive = {};
  // The stored matrix starts as zero, so the first sun counts as a change. Any change spoils every
  // patch, so the casters are forgotten without being withdrawn and the whole map is marked.
  if (const Mat4 worldToSun = SunProjection(sun); worldToSun != _worldToSun) {
    _worldToSun = worldToSun;
    _casters.clear();
    _staleBaked = {IVec2(0), IVec2(kSize)};
  }
  for (const Item& item : list.Items()) {
    if (Casts(item) && Includes(layers, item.layer)) Track(item);
  }
  // Casters still without an item did not turn up in this list. Their patches must be marked
  // before the entries are erased, or their shadows would stay behind.
  for (auto& [renderer, caster] : _casters) {
    if (!caster.item) Withdraw(caster);
  }
  std::erase_if(_casters, [](const auto& entry) { return !entry.second.item; });
  // The live map contains a copy of the baked one, so whatever is stale there is stale here too.
  _staleLive.Include(_staleBaked);

  if (!_staleLive.IsEmpty()) {
    glViewport(0, 0, kSize, kSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Binds for reading as well as drawing; the later bind changes only the drawing side, so the
    // blit still reads from the baked map.
    glBindFramebuffer(GL_FRAMEBUFFER, _baked.frame);
    if (!_staleBaked.IsEmpty()) DrawCasters(list, pass, _staleBaked, true);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _live.frame);
    const auto [min, end] = _staleLive;
    glBlitFramebuffer(min.x, min.y, end.x, end.y, min.x, min.y, end.x, end.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    DrawCasters(list, pass, _staleLive, false);
  }
  // Null is how the next update recognises casters that have gone.
  for (auto& [renderer, caster] : _casters) caster.item = nullptr;
}

// From -.5 to 0 across the map is texels 256 to 512, widened to 255 and 514; the end is exclusive.
// Bounds off the map clamp to no area and become the default Patch, since an empty one at texel 0
// would stretch any patch that includes it.
ShadowMap::Patch ShadowMap::PatchOf(const Bounds& bounds) const {
  const Bounds seen = bounds.Transformed(_worldToSun);
  const auto toTexels = [](Vec2 point, float margin) {
    return IVec2(glm::clamp((point * .5f + .5f) * float{kSize} + margin, 0.f, float{kSize}));
  };
  const Patch patch{toTexels(seen.min, -1), toTexels(seen.max, 2)};
  return patch.IsEmpty() ? Patch{} : patch;
}

void ShadowMap::Track(const Item& item) {
  const auto [entry, isNew] = _casters.try_emplace(item.renderer);
  Caster& caster = entry->second;
  caster.item = &item;
  if (isNew || caster.shape != item.shape) {
    // Marks the old patch, so it must come before the new one replaces it.
    if (!isNew) Withdraw(caster);
    caster.shape = item.shape;
    caster.patch = PatchOf(item.bounds);
    _staleLive.Include(caster.patch);
  } else if (!caster.isBaked && ++caster.stillFrames >= caster.patience) {
    caster.isBaked = true;
    _staleBaked.Include(caster.patch);
  }
}

void ShadowMap::Withdraw(Caster& caster) {
  (caster.isBaked ? _staleBaked : _staleLive).Include(caster.patch);
  // Reads isBaked before it is reset below: only a caster that had been baked has its patience
  // doubled.
  caster.patience = std::clamp(caster.patience * (caster.isBaked ? 2 : 1), kPatienceAfterMoving, kLongestPatience);
  caster.stillFrames = 0;
  caster.isBaked = false;
}

void ShadowMap::DrawCasters(const DrawList& list, CasterPass& pass, const Patch& patch, bool baked) {
  _chosen.clear();
  for (const auto& [renderer, caster] : _casters) {
    if (caster.isBaked == baked && caster.patch.Overlaps(patch)) _chosen.push_back(caster.item);
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(patch.min.x, patch.min.y, patch.end.x - patch.min.x, patch.end.y - patch.min.y);
  // The live patch is not cleared, as the blit has just filled it with the baked casters.
  if (baked) glClear(GL_DEPTH_BUFFER_BIT);
  pass.Draw(list, _chosen, _worldToSun);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::gl
