#pragma once

#include <map>

#include "engine/render/gl/batches.h"
#include "engine/render/gl/coat_masks.h"
#include "engine/render/gl/program.h"

namespace engine::gl {

/// Shades meshes. Each combination of features gets a program of its own when first drawn, since a software rasteriser
/// pays for every line of a shader whether a branch skips it or not.
class SurfacePass {
 public:
  /// Programs kept, or as many as one frame draws with: games use many more combinations between them than any one
  /// level does, and each program holds its compiled code.
  static constexpr size_t kKeptPrograms = 6;

  /// With the `View` block, and the shadow map if there is one, already bound.
  void Draw(const Batches& batches, const Batch& batch, bool hasShadows);
  /// Once a frame.
  void DropDead();

 private:
  struct Variant {
    static constexpr int kNoCoat = -1;

    Shading shading;
    bool isBlended;
    bool isCutout;
    bool isTextured;
    bool isDoubleSided;
    bool hasShadows;
    bool hasFog;
    std::array<int, 2> coats{kNoCoat, kNoCoat};  // a `CoatLook::Kind` each

    auto operator<=>(const Variant&) const = default;
  };

  static Variant VariantOf(const Item& item, bool hasShadows);
  Program& ProgramFor(const Variant& variant);
  void BindRelief(bool isBubbly);
  void BindCoat(Program& program, int slot, Paintable& coat);

  struct KeptProgram {
    KeptProgram(Program::Source vertex, Program::Source fragment, uint64_t frame)
        : program(vertex, fragment), lastFrame(frame) {}

    Program program;
    uint64_t lastFrame;
  };

  std::map<Variant, KeptProgram> _programs;
  uint64_t _frame = 0;
  CoatMasks _masks;
  TexturePtr _grime;
  TexturePtr _bubbles;
};

}  // namespace engine::gl
