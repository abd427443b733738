/*
 * Swaps the scene's lighting for a guest's and back, and renders a guest's last view into a
 * texture that the background image shows. InitializeHost has to come first, because the lighting
 * noted there is the base of each later swap. Guests are laid over that base and not over each
 * other, so nothing of an earlier one remains.
 */
#include "game/core/mini_game_host.h"

#include "engine/core/screen.h"

using namespace engine;

namespace Managers {
namespace {

constexpr float kLingerSeconds = .5f;

}  // namespace

void MatchCamera(Camera& camera, const Camera& model) {
  camera.GetObject().SetPosition(model.GetObject().Position()).SetRotation(model.GetObject().Rotation());
  camera._clearMode = model._clearMode;
  camera._backgroundColor = model._backgroundColor;
  camera._cullingMask = model._cullingMask & ~MaskOf(kUiLayer);
  camera._isOrthographic = model._isOrthographic;
  camera._orthographicSize = model._orthographicSize;
  camera._fieldOfView = model._fieldOfView;
  camera._nearClip = model._nearClip;
  camera._farClip = model._farClip;
}

void MiniGameHost::InitializeHost() {
  FitTextureToScreen();
  _defaultRenderSettings = Lighting::Current();
}

void MiniGameHost::FitTextureToScreen() {
  // Keeps the texture while the screen's size is unchanged. After a change, the image and the
  // camera must both be given the new one.
  if (_renderTexture && _renderTexture->Size() == Screen::PixelSize()) return;
  _renderTexture = std::make_shared<RenderTexture>(Screen::PixelSize());
  _backgroundImage->_sprite = ui::MakeSprite(_renderTexture);
  _snapshotCamera->_target = _renderTexture;
}

Lighting MiniGameHost::LightingFor(const LightSettings& settings) const {
  Lighting lighting = Overridden(_defaultRenderSettings, settings);
  lighting.fog.isOn = false;
  return lighting;
}

void MiniGameHost::ApplyLightAndShadowSettings(const LightSettings& settings) { UseLighting(LightingFor(settings)); }

void MiniGameHost::RestoreDefaultRenderSettings() { UseLighting(_defaultRenderSettings); }

void MiniGameHost::UseLighting(const Lighting& lighting) {
  // A guest's own sun switches the scene's off, so that the two do not shine together; restoring
  // switches it on again.
  if (Light* defaultSun = _defaultRenderSettings.sun.Get())
    defaultSun->GetObject().SetActive(lighting.sun == defaultSun);
  Lighting::Current() = lighting;
}

void MiniGameHost::Snapshot(Camera* targetCamera, bool isInstant, Action onComplete) {
  // Only the last picture is ever shown, so it is the only one drawn.
  Action take = [this, target = Ref(targetCamera), onComplete = std::move(onComplete)] {
    // The camera may have gone during the wait. The old picture then stays, but `onComplete` is
    // still called.
    if (target) {
      FitTextureToScreen();
      MatchCamera(*_snapshotCamera, *target);
      _snapshotCamera->Render();
    }
    onComplete();
  };
  if (isInstant) {
    take();
  } else {
    After(kLingerSeconds, std::move(take));
  }
}

}  // namespace Managers
