/*
 * Draws batches of meshes, each with a shader program built for just the features its item uses.
 * Draw works out the Variant, ProgramFor finds or builds its program, textures and uniforms are
 * set, and the batch is drawn. Programs carry the number of the frame they were last used in.
 * DropDead discards the eldest beyond a limit and advances that number, so it has to run once per
 * frame.
 */
#include "engine/render/gl/surface_pass.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/relief_maps.h"
#include "engine/render/gl/shaders/coats.h"
#include "engine/render/gl/shaders/common.h"
#include "engine/render/gl/shaders/lighting.h"
#include "engine/render/gl/shaders/surface.h"
#include "engine/render/lighting.h"

namespace engine::gl {
namespace {

struct CoatSlot {
  Unit unit;
  const char* mapping;
  const char* look;
};
// The index is the item's coat slot and also the number in the shader's COAT0 and COAT1, so the
// order must match.
constexpr CoatSlot kCoatSlots[] = {{Unit::FirstMask, "uMapping0", "uLook0"}, {Unit::SecondMask, "uMapping1", "uLook1"}};

}  // namespace

SurfacePass::Variant SurfacePass::VariantOf(const Item& item, bool hasShadows) {
  const Material& material = item.GetMaterial();
  const bool isLit = material.shading != Shading::Unlit;
  Variant variant{.shading = material.shading,
                  .isBlended = !item.IsSolid(),
                  .isCutout = item.IsCutout(),
                  .isTextured = material.texture != nullptr,
                  .isDoubleSided = isLit && material.isDoubleSided,
                  .hasShadows = isLit && hasShadows && item.renderer->_receivesShadow,
                  .hasFog = Lighting::Current().fog.isOn};
  for (size_t slot = 0; slot < item.coats.size(); ++slot) {
    if (item.coats[slot]) variant.coats[slot] = static_cast<int>(item.coats[slot]->_look.kind);
  }
  return variant;
}

void SurfacePass::DropDead() {
  _masks.DropDead();
  while (_programs.size() > kKeptPrograms) {
    const auto eldest =
        std::ranges::min_element(_programs, {}, [](const auto& entry) { return entry.second.lastFrame; });
    // If even the eldest was used in this frame, all were. The limit is then exceeded on purpose,
    // as dropping any would mean building it again at its next use.
    if (eldest->second.lastFrame == _frame) break;
    _programs.erase(eldest);
  }
  ++_frame;
}

Program& SurfacePass::ProgramFor(const Variant& variant) {
  if (const auto known = _programs.find(variant); known != _programs.end()) {
    known->second.lastFrame = _frame;
    return known->second.program;
  }
  // The d format writes a bool as 0 or 1; without it fmt writes true or false, which the shader's
  // #if cannot test.
  const std::string defines = fmt::format(
      "#define SHADING {}\n#define BLENDED {:d}\n#define CUTOUT {:d}\n#define TEXTURED {:d}\n"
      "#define DOUBLE_SIDED {:d}\n#define SHADOWS {:d}\n#define FOG {:d}\n#define COAT0 {}\n#define COAT1 {}\n",
      static_cast<int>(variant.shading), variant.isBlended, variant.isCutout, variant.isTextured, variant.isDoubleSided,
      variant.hasShadows, variant.hasFog, variant.coats[0], variant.coats[1]);
  // The defines come first because the later parts test them. Both stages share one interface
  // text, in which VARYING becomes out here and in below, so the two cannot drift apart.
  const Program::Source vertex{defines,     "#define VARYING out\n", kViewBlock, kSurfaceInterface,
                               kMeshInputs, kSurfaceVertex};
  const Program::Source fragment{defines, "#define VARYING in\n", kViewBlock, kSurfaceInterface, kLighting,
                                 kCoats,  kSurfaceFragment};
  return _programs.try_emplace(variant, vertex, fragment, _frame).first->second.program;
}

// Each map is made when first needed and then kept. They have separate units, so foam under a coat
// of mud can read both at once.
void SurfacePass::BindRelief(bool isBubbly) {
  TexturePtr& map = isBubbly ? _bubbles : _grime;
  if (!map) map = isBubbly ? MakeBubbleMap() : MakeGrimeMap();
  GpuTexture::Bind(isBubbly ? Unit::Bubbles : Unit::Grime, *map);
}

void SurfacePass::BindCoat(Program& program, int slot, Paintable& coat) {
  const CoatLook& look = coat._look;
  const bool isPlanar = coat.IsPlanar();
  _masks.Bind(kCoatSlots[slot].unit, coat);
  BindRelief(look.kind == CoatLook::Kind::Foam);
  program.Set(kCoatSlots[slot].mapping, isPlanar ? coat.WorldToMask() : Mat4(0));
  // Filled by column as the shader's uLook expects; the fourth column is spare. The last number of
  // the third is 1 for a coat laid by uv, and the zero mapping above leaves the uv as its only
  // coordinates.
  program.Set(kCoatSlots[slot].look,
              Mat4(Vec4(look.dark.Linear(), Clamp01(look.opacity)), Vec4(look.light.Linear(), look.grain),
                   Vec4(1.f / Vec2(coat.Size()), static_cast<float>(CoatMasks::ReachOf(coat)), !isPlanar), Vec4(0)));
}

void SurfacePass::Draw(const Batches& batches, const Batch& batch, bool hasShadows) {
  const Item& item = *batch.item;
  const Material& material = item.GetMaterial();
  Program& program = ProgramFor(VariantOf(item, hasShadows));
  if (material.texture) GpuTexture::Bind(Unit::Picture, *material.texture);
  // These two shadings read a relief map even without a coat; any coat binds the one it needs in
  // BindCoat.
  if (material.shading == Shading::Foam || material.shading == Shading::Fabric) {
    BindRelief(material.shading == Shading::Foam);
  }
  program.Use();
  program.Set("uTiling", Vec4(material.tiling, material.offset));
  program.Set("uGlow", material.glow);
  // Mirroring flips the normals that the vertex shader gets from cofactors, and this sign flips
  // them back.
  program.Set("uHandedness", batch.isMirrored ? -1.f : 1.f);
  program.Set("uCovering", material.blending == Blending::Additive ? 0.f : 1.f);
  for (int slot = 0; slot < std::ssize(item.coats); ++slot) {
    if (item.coats[slot]) BindCoat(program, slot, *item.coats[slot]);
  }
  batches.Draw(batch);
}

}  // namespace engine::gl
