#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

/// A sun, shining along its object's +z. Shadows fall within `_shadowRadius` of the object's position, so place it in
/// the middle of the set: the smaller the radius, the crisper they are.
class Light : public Component {
 public:
  Vec3 _color{.86f, .80f, .56f};  ///< Linear.
  float _shadowRadius = 5.5f;     ///< 0 means no shadows.
};

/// The backdrop, and the light that comes from all around.
struct Skybox {
  Color top = Rgb(0x8FD3FF);
  Color bottom = Rgb(0xE6F6FF);
  Vec3 skyLight{.58f, .60f, .84f};     ///< Linear, from above.
  Vec3 bounceLight{.42f, .44f, .56f};  ///< Linear, from the floor.
};

using SkyboxPtr = std::shared_ptr<const Skybox>;

enum class AmbientSource { Skybox, Flat };
enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
  bool isOn = false;
  FogMode mode = FogMode::Linear;
  Color color = kWhite;
  float start = 10;
  float end = 50;
  float density = .01f;
};

/// The lighting that every camera draws with. Changes show in the next picture.
struct Lighting {
  SkyboxPtr skybox;  ///< None means a default `Skybox`.
  Ref<Light> sun;    ///< Shines while it is running.
  AmbientSource ambientSource = AmbientSource::Skybox;
  Color ambientColor = kWhite;  ///< Used by `Flat`.
  float shadowDistance = 30;    ///< From the camera.
  Fog fog;

  static Lighting& Current();
};

}  // namespace engine
