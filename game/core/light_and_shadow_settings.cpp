/*
 * Lays a game's own lighting choices over a copy of the scene's, so the caller's value stays as it
 * was.
 */
#include "game/core/light_and_shadow_settings.h"

using namespace engine;

namespace GameMechBehaviours::Interfaces {

Lighting Overridden(Lighting scene, const ILightAndShadowSettingsOverridable& settings) {
  if (SkyboxPtr skybox = settings.CustomSkyBox()) scene.skybox = std::move(skybox);
  if (Light* sun = settings.CustomSun()) scene.sun = sun;
  if (settings.UseCustomShadowDistance()) scene.shadowDistance = settings.CustomShadowDistance();
  // Ambient light has no "keep the scene's" case: source and colour are both replaced every time.
  const bool isLitBySky = settings.UseSkyBoxAsEnvironmentLightingSource();
  scene.ambientSource = isLitBySky ? AmbientSource::Skybox : AmbientSource::Flat;
  scene.ambientColor = isLitBySky ? kWhite : settings.AmbientColor();
  return scene;
}

}  // namespace GameMechBehaviours::Interfaces
