#pragma once

#include <optional>

#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/render/lighting.h"

namespace engine::gl {

/// What covers the whole viewport.
class ScreenPass {
 public:
  /// At the far plane: with the depth test on, only where nothing else is.
  void DrawSky(const Skybox& skybox);
  /// Stretches a picture over the viewport, opaque.
  void Present(const Target& picture, bool smoothsEdges);

 private:
  static Program& Use(std::optional<Program>& program, std::string_view fragment);
  void Cover();

  Handle<Kind::VertexArray> _noVertices;
  std::optional<Program> _sky;
  std::optional<Program> _copy;
  std::optional<Program> _fxaa;
};

}  // namespace engine::gl
