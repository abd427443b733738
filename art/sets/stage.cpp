/*
 * Turns a `Viewpoint` and a few extents into the objects of a set. The viewpoint is pure
 * arithmetic, so a set can ask where things fall in the picture before any camera exists. Floors
 * and walls are built as models, which can still be baked before `AddBackdrop` hands them to a
 * renderer.
 */
#include "art/sets/stage.h"

#include "art/shapes/primitives.h"
#include "engine/core/screen.h"

namespace art {

using namespace engine;

namespace {

constexpr float kFrameAspect = 9.f / 16;

// One cell per quarter unit, from 1 to 44 a side: 10 units give 40 cells, and from 11 units on the
// cells grow instead.
IVec2 BakingCells(const Area& extent) { return glm::clamp(IVec2(extent.Size() / .25f), 1, 44); }

}  // namespace

Ray Viewpoint::Through(Vec2 frame) const {
  // The field of view spans the frame's height, so only x is scaled by the aspect.
  const Vec2 slope = (frame * 2.f - 1.f) * Vec2(kFrameAspect, 1) * std::tan(glm::radians(fieldOfView / 2));
  return {Eye(), Rotation() * Normalize(Vec3(slope, 1))};
}

Vec3 Viewpoint::OnLevel(Vec2 frame, float height) const { return Through(frame).OnPlane({0, height, 0}, kUp); }

Viewpoint SteppedBack(Viewpoint view, float screenHeight, float range, float nearer, float lower) {
  // A screen 1440 high gives 1 - 1440 / 1920 = .25, a quarter of each shift. At 1920 and taller
  // the view stays as it is.
  const float squat = Clamp01(1 - screenHeight / (Screen::kWidth * 16 / 9));
  view.range += range * squat;
  view.target.z -= nearer * squat;
  view.target.y -= lower * squat;
  return view;
}

Camera& AddCamera(Object& parent, const Viewpoint& view) {
  auto& camera = parent.AddChild("Camera").SetPosition(view.Eye()).SetRotation(view.Rotation()).Add<Camera>();
  camera._fieldOfView = view.fieldOfView;
  // The clip planes follow the range given here, 1 to 80 for a range of 10, and stay so if the
  // camera is moved later.
  camera._nearClip = view.range * .1f;
  camera._farClip = view.range * 8;
  return camera;
}

Light& AddSun(Object& parent, Vec3 center, float radius, Vec3 toSun) {
  auto& sun = parent.AddChild("Sun", center).SetLocalRotation(LookRotation(-toSun)).Add<Light>();
  sun._shadowRadius = radius;
  return sun;
}

SkyboxPtr WarmSky() {
  return std::make_shared<Skybox>(
      Skybox{.top = Rgb(0xFFD9DF), .bottom = Rgb(0xFFEBEA), .bounceLight = {.52f, .42f, .46f}});
}

MeshRenderer& AddModel(Object& parent, std::string name, MeshPtr mesh, Material material) {
  return parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

MeshRenderer& AddModel(Object& parent, std::string name, MeshData model, Material material) {
  return AddModel(parent, std::move(name), MakeMesh(std::move(model)), std::move(material));
}

Model Floor(const Area& extent, float repeat, float height) {
  const Vec2 size = extent.Size();
  const IVec2 cells = BakingCells(extent);
  // The first edge crossed with the second points up, and the cell counts follow the order of the
  // edges. `Wall` does the same towards -z.
  Model floor = Sheet({extent.min.x, height, extent.min.y}, {0, 0, size.y}, {size.x, 0, 0}, {cells.y, cells.x});
  // The uv comes from the position, not the extent, so floors with the same `repeat` join without
  // a jump in the pattern.
  return std::move(floor.ProjectUv(kRight / repeat, kForward / repeat));
}

Model Wall(const Area& extent, float z, float repeat) {
  const Vec2 size = extent.Size();
  const IVec2 cells = BakingCells(extent);
  Model wall = Sheet({extent.min, z}, {0, size.y, 0}, {size.x, 0, 0}, {cells.y, cells.x});
  return std::move(wall.ProjectUv(kRight / repeat, kUp / repeat));
}

MeshRenderer& AddBackdrop(Object& parent, std::string name, Model surface, TexturePtr pattern) {
  MeshRenderer& backdrop =
      AddModel(parent, std::move(name), std::move(surface), {.shading = Shading::Matte, .texture = std::move(pattern)});
  backdrop._castsShadow = false;
  return backdrop;
}

}  // namespace art
