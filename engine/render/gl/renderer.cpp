#include "engine/render/gl/renderer.h"

#include <algorithm>
#include <span>

#include "engine/core/screen.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/graphics.h"

namespace engine::gl {
namespace {

constexpr Color kNoCameraColor = Rgb(0x8FD3FF);

const Target& Fitted(std::optional<Target>& target, IVec2 size, Target::Use use) {
  if (!target || !target->Is(size, use)) target.emplace(size, use);
  return *target;
}

void Fill(Color color, const Viewport& viewport) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

bool CoversItsTarget(const Camera& camera) {
  return camera._clearMode == ClearMode::Sky ||
         (camera._clearMode == ClearMode::Color && camera._backgroundColor.a >= 1);
}

// A camera that clears the screen hides every one drawn before it, so those are not drawn at all.
std::span<Camera* const> ShownOnScreen(std::vector<Camera*>& cameras) {
  std::erase_if(cameras, [](const Camera* camera) { return camera->_target != nullptr; });
  const auto clears = [](const Camera* camera) { return camera->_clearMode != ClearMode::Depth; };
  const auto lastClearing = std::ranges::find_if(cameras.rbegin(), cameras.rend(), clears);
  return {lastClearing == cameras.rend() ? cameras.begin() : std::prev(lastClearing.base()), cameras.end()};
}

}  // namespace

void Renderer::DrawToWindow(IVec2 resolution) {
  GatherUi();
  const bool isMultisampled = !CurrentContext().isSoftware;
  const Target* picture = DrawCameras(_window, resolution, isMultisampled);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (Screen::PixelSize() != Screen::WindowPixelSize()) Fill(kBlack, {.size = Screen::WindowPixelSize()});
  Compose(picture, {Screen::PixelOrigin(), Screen::PixelSize()}, !isMultisampled);
  IdleCopies::EndFrame();
}

Bitmap Renderer::Screenshot(IVec2 resolution) {
  GatherUi();
  Stage stage;
  const Target* picture = DrawCameras(stage, resolution, true);
  const Target shot(Screen::PixelSize(), Target::Use::Flat);
  shot.Bind();
  Compose(picture, {.size = shot.Size()}, false);
  return shot.Read();
}

// A photograph taken once gives its buffers back at once; cameras that draw into a texture every frame share theirs.
void Renderer::DrawToTexture(const Camera& camera) {
  _list.Gather(camera._cullingMask);
  std::optional<Target> scene;
  DrawListToTexture(camera, scene);
}

void Renderer::DrawTreeToTexture(const Camera& camera, const Object& root) {
  _list.GatherTree(root, camera._cullingMask);
  std::optional<Target> scene;
  DrawListToTexture(camera, scene);
}

// Ahead of everything else, so that the UI is free to have a camera render for it.
void Renderer::GatherUi() {
  _ui.Clear();
  Graphics::GetOverlay().draw(_ui);
}

const Target* Renderer::DrawCameras(Stage& stage, IVec2 resolution, bool isMultisampled) {
  std::vector<Camera*> cameras = Camera::All();
  LayerMask layers = 0;
  for (const Camera* camera : cameras) layers |= camera->_cullingMask;
  _list.Gather(layers);
  _cameras.Tidy();

  bool drawsIntoTextures = false;
  for (const Camera* camera : cameras) {
    if (!camera->_target) continue;
    DrawListToTexture(*camera, _textureScene);
    drawsIntoTextures = true;
  }
  if (!drawsIntoTextures) _textureScene.reset();
  const Target* scene = nullptr;
  for (const Camera* camera : ShownOnScreen(cameras)) {
    const std::optional<Color> backdrop = scene ? std::nullopt : std::optional(kNoCameraColor);
    scene = &Fitted(stage.scene, resolution, isMultisampled ? Target::Use::Multisampled : Target::Use::Scene);
    _cameras.Draw(*camera, _list, *scene, backdrop);
  }
  if (!scene || !isMultisampled) return scene;
  scene->CopyTo(Fitted(stage.resolved, resolution, Target::Use::Flat));
  return &*stage.resolved;
}

void Renderer::DrawListToTexture(const Camera& camera, std::optional<Target>& buffers) {
  const RenderTexture& texture = *camera._target;
  // A software rasteriser pays four times the memory and time for multisampling, so a picture that covers its texture
  // is smoothed as the window's is; only one that must keep its alpha is multisampled.
  const bool isSmoothedAfter = CurrentContext().isSoftware && CoversItsTarget(camera);
  const Target& scene =
      Fitted(buffers, texture.Size(), isSmoothedAfter ? Target::Use::Scene : Target::Use::Multisampled);
  _cameras.Draw(camera, _list, scene, kClear);
  const Target picture(texture);
  if (isSmoothedAfter) {
    picture.Bind();
    _screen.Present(scene, true);
  } else {
    scene.CopyTo(picture);
  }
  GpuTexture::RefreshMipmaps(texture);
}

void Renderer::Compose(const Target* picture, const Viewport& viewport, bool smoothsEdges) {
  glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
  if (picture) {
    _screen.Present(*picture, smoothsEdges);
  } else {
    Fill(kNoCameraColor, viewport);
  }
  _sprites.Draw(_ui, viewport);
}

}  // namespace engine::gl
