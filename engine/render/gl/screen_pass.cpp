/*
 * Draws the sky and finished pictures by covering the viewport with a single triangle. `DrawSky`
 * and `Present` pick a program through `Use`, set its uniforms and leave the drawing to `Cover`.
 */
#include "engine/render/gl/screen_pass.h"

#include "engine/render/gl/shaders/screen.h"

namespace engine::gl {

Program& ScreenPass::Use(std::optional<Program>& program, std::string_view fragment) {
  // Compiled on first use, so a variant that is never asked for costs nothing.
  if (!program) program.emplace(Program::Source{kScreenVertex}, Program::Source{fragment});
  program->Use();
  return *program;
}

void ScreenPass::Cover() {
  // Culling and blending stay off afterwards, so a later pass that needs them has to turn them on.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // This array has no attributes enabled, so the draw reads no buffers and the vertex shader has
  // only the vertex's index to go by.
  glBindVertexArray(_noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  NoteDraw(1);
}

void ScreenPass::DrawSky(const Skybox& skybox) {
  Program& program = Use(_sky, kSkyFragment);
  program.Set("uTop", skybox.top.AsVec4());
  program.Set("uBottom", skybox.bottom.AsVec4());
  Cover();
}

void ScreenPass::Present(const Target& picture, bool smoothsEdges) {
  Program& program = smoothsEdges ? Use(_fxaa, kFxaaFragment) : Use(_copy, kCopyFragment);
  program.Set("uTexel", 1.f / Vec2(picture.Size()));
  BindTexture(Unit::Picture, picture.ColorTexture());
  // Depth must not hide any of the picture. `DrawSky` leaves the test as it finds it, since the
  // sky has to stay behind what is drawn.
  glDisable(GL_DEPTH_TEST);
  Cover();
}

}  // namespace engine::gl
