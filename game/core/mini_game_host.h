#pragma once

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/core/light_and_shadow_settings.h"

namespace Managers {

/// What the hosts of mini-games and of micro-games share: lending the scene's lighting to a guest, and keeping a
/// picture of it for when it is gone.
class MiniGameHost : public engine::Component {
 public:
  using LightSettings = GameMechBehaviours::Interfaces::ILightAndShadowSettingsOverridable;

  // Set by the scene.
  engine::Ref<engine::Camera> _transitionCamera;  ///< Its object is on between two games.
  engine::Ref<engine::Camera> _snapshotCamera;
  engine::Ref<engine::ui::Image> _backgroundImage;  ///< Shows the snapshot; under the transition camera's object.

  /// The scene's own lighting with the guest's choices, and without fog.
  engine::Lighting LightingFor(const LightSettings& settings) const;

 protected:
  /// Makes the snapshot's texture and notes the scene's lighting.
  void InitializeHost();
  void ApplyLightAndShadowSettings(const LightSettings& settings);
  void RestoreDefaultRenderSettings();
  /// Keeps what `targetCamera` sees at once or half a second from now, then calls `onComplete`.
  void Snapshot(engine::Camera* targetCamera, bool isInstant, engine::Action onComplete);

 private:
  void FitTextureToScreen();
  void UseLighting(const engine::Lighting& lighting);

  engine::Lighting _defaultRenderSettings;
  std::shared_ptr<engine::RenderTexture> _renderTexture;
};

/// Puts `camera` where `model` is and gives it the same lens and backdrop, without the layer "UI".
void MatchCamera(engine::Camera& camera, const engine::Camera& model);

}  // namespace Managers
