// What every set needs: a camera, a sun, a floor and walls, and models put on show.
#pragma once

#include <string>

#include "art/shapes/model.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"

namespace art {

/// Where a camera stands. Plain data, so a set can be composed by where things fall in the picture.
struct Viewpoint {
  engine::Vec3 target{0};
  float yaw = 0;    ///< Positive stands to the left and looks to the right.
  float pitch = 0;  ///< Positive looks down.
  float range = 10;
  float fieldOfView = 32;

  engine::Quat Rotation() const { return engine::Euler(pitch, yaw, 0); }
  engine::Vec3 Eye() const { return target - Rotation() * engine::kForward * range; }
  /// Through a point of the 9:16 frame: (0, 0) is its bottom left, (1, 1) its top right.
  engine::Ray Through(engine::Vec2 frame) const;
  /// The point at that height which shows there.
  engine::Vec3 OnLevel(engine::Vec2 frame, float height = 0) const;
};

engine::Camera& AddCamera(engine::Object& parent, const Viewpoint& view);
/// On a screen wider than 9:16 the buttons and the tray take more of its height, so the view stands back by up to
/// `range`, looks up to `nearer` closer along z and up to `lower` lower, in proportion to how much squatter than 9:16
/// the screen is.
Viewpoint SteppedBack(Viewpoint view, float screenHeight, float range, float nearer, float lower = 0);

/// From the upper left, behind the viewer.
inline constexpr engine::Vec3 kToSun{-.55f, .8f, -.62f};
/// `center` and `radius` enclose what casts and takes shadows.
engine::Light& AddSun(engine::Object& parent, engine::Vec3 center, float radius = 5.5f, engine::Vec3 toSun = kToSun);
/// The sky of a room with a wooden or pink floor, whose light bounces warm. The default sky suits blue ones.
engine::SkyboxPtr WarmSky();

/// A child that draws a model.
engine::MeshRenderer& AddModel(engine::Object& parent, std::string name, engine::MeshPtr mesh,
                               engine::Material material = {});
engine::MeshRenderer& AddModel(engine::Object& parent, std::string name, engine::MeshData model,
                               engine::Material material = {});

/// A floor over x and z, and a wall over x and y that faces the viewer, each divided for baking. Their pattern repeats
/// every `repeat` units.
Model Floor(const engine::Area& extent, float repeat, float height = 0);
Model Wall(const engine::Area& extent, float z, float repeat);
/// Shows one with a pattern: matte, and casting no shadow.
engine::MeshRenderer& AddBackdrop(engine::Object& parent, std::string name, Model surface, engine::TexturePtr pattern);

}  // namespace art
