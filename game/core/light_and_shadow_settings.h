#pragma once

#include "engine/render/lighting.h"

namespace GameMechBehaviours::Interfaces {

/// The lighting that a mini-game or a meta-game brings with it.
class ILightAndShadowSettingsOverridable {
 public:
  /// None keeps the scene's.
  virtual engine::SkyboxPtr CustomSkyBox() const = 0;
  /// Null keeps the scene's.
  virtual engine::Light* CustomSun() const = 0;
  /// False lights the scene with the flat `AmbientColor`.
  virtual bool UseSkyBoxAsEnvironmentLightingSource() const = 0;
  virtual engine::Color AmbientColor() const = 0;
  virtual bool UseCustomShadowDistance() const = 0;
  virtual float CustomShadowDistance() const = 0;
  /// Only a game that runs on its own gets its fog; a hosted one has none.
  virtual bool UseFog() const = 0;
  virtual engine::Color FogColor() const = 0;
  virtual engine::FogMode FogMode() const = 0;
  virtual float FogStart() const = 0;
  virtual float FogEnd() const = 0;
  virtual float FogStrength() const = 0;

 protected:
  ~ILightAndShadowSettingsOverridable() = default;
};

/// A component that answers those questions from its settings: the base of mini-games and meta-games.
class LitComponent : public engine::Component, public ILightAndShadowSettingsOverridable {
 public:
  // Set by the scene.
  engine::SkyboxPtr _customSkyBox;
  engine::Ref<engine::Light> _customSun;
  bool _useSkyBoxAsEnvironmentLightingSource = true;
  engine::Color _ambientColor;
  bool _useCustomShadowDistance = false;
  float _customShadowDistance = 30;
  bool _useFog = false;
  engine::Color _fogColor;
  engine::FogMode _fogMode = engine::FogMode::Linear;
  float _fogStart = 0;
  float _fogEnd = 0;
  float _fogStrength = 0;

  engine::SkyboxPtr CustomSkyBox() const override { return _customSkyBox; }
  engine::Light* CustomSun() const override { return _customSun.Get(); }
  bool UseSkyBoxAsEnvironmentLightingSource() const override { return _useSkyBoxAsEnvironmentLightingSource; }
  engine::Color AmbientColor() const override { return _ambientColor; }
  bool UseCustomShadowDistance() const override { return _useCustomShadowDistance; }
  float CustomShadowDistance() const override { return _customShadowDistance; }
  bool UseFog() const override { return _useFog; }
  engine::Color FogColor() const override { return _fogColor; }
  engine::FogMode FogMode() const override { return _fogMode; }
  float FogStart() const override { return _fogStart; }
  float FogEnd() const override { return _fogEnd; }
  float FogStrength() const override { return _fogStrength; }
};

/// `scene` with the sky, sun, ambient light and shadow distance that `settings` brings. Fog is left as it is.
engine::Lighting Overridden(engine::Lighting scene, const ILightAndShadowSettingsOverridable& settings);

}  // namespace GameMechBehaviours::Interfaces
