// The public operations that need a GPU, and what they do without one.
#include "engine/render/graphics.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/renderer.h"

namespace engine {
namespace {

constexpr int kLargestPictureWithoutGpu = 4096;

gl::Renderer* renderer = nullptr;  // not a smart pointer: at exit its context may be gone
Vec2 resolutionShare{1};
FrameStats lastFrame;
Graphics::Overlay overlay;

// The lower bound keeps a window of zero size from asking for an empty picture.
IVec2 ClampedToDriver(IVec2 pixels) {
  return glm::clamp(pixels, 1, renderer ? gl::CurrentContext().largestPicture : kLargestPictureWithoutGpu);
}

// `glGetError` returns and clears one flag a call, so a second pending error may wait for the next
// check.
void LogGlErrors() {
  if (const GLenum error = glGetError()) Log::Error("OpenGL error {:#06x}", error);
}

template <class Drawing>
void AsFrame(Drawing draw) {
  // Zeroed first, because drawing adds to these counts; the copy below is what `LastFrame` reports
  // until the next frame or screenshot.
  gl::CurrentContext().stats = {};
  draw();
  lastFrame = gl::CurrentContext().stats;
  LogGlErrors();
}

}  // namespace

bool Graphics::IsAvailable() { return renderer != nullptr; }

void Graphics::SetOverlay(Overlay drawn) { overlay = std::move(drawn); }

const Graphics::Overlay& Graphics::GetOverlay() { return overlay; }

IVec2 Graphics::Resolution() { return ClampedToDriver(glm::round(Vec2(Screen::PixelSize()) * resolutionShare)); }

// Stores a share and not pixels: 960 by 540 in a 1920 by 1080 window is .5, which becomes 1280 by
// 720 when the window grows to 2560 by 1440.
void Graphics::SetResolution(IVec2 pixels) {
  resolutionShare = Vec2(ClampedToDriver(pixels)) / Vec2(Screen::PixelSize());
}

Bitmap Graphics::Screenshot() {
  Bitmap picture(Screen::PixelSize());
  if (renderer) AsFrame([&] { picture = renderer->Screenshot(Resolution()); });
  return picture;
}

FrameStats Graphics::LastFrame() { return lastFrame; }

void Graphics::Finish() {
  if (renderer) glFinish();
}

void Graphics::Start() {
  // Makes a second `Start` a clean restart.
  Stop();
  gl::OpenContext();
  renderer = new gl::Renderer;
}

void Graphics::DrawFrame() {
  if (renderer) AsFrame([] { renderer->DrawToWindow(Resolution()); });
}

void Graphics::Stop() {
  // The renderer goes before its context, which it needs to release GL objects. The pointer is
  // already null while it is being destroyed.
  delete std::exchange(renderer, nullptr);
  gl::CloseContext();
}

// Does not go through `AsFrame`, so `LastFrame` keeps its figures.
void Camera::Render() {
  if (!renderer || !_target) return;
  renderer->DrawToTexture(*this);
  LogGlErrors();
}

void Camera::RenderTree(const Object& root) {
  if (!renderer || !_target) return;
  renderer->DrawTreeToTexture(*this, root);
  LogGlErrors();
}

Bitmap RenderTexture::Read() const { return renderer ? gl::Target(*this).Read() : Bitmap(Size()); }

}  // namespace engine
