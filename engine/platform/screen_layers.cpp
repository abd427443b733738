/*
 * Answers a press by trying the UI, then the on-screen cameras from last drawn to first, and hands
 * that search and the UI's drawing to input and graphics as callbacks.
 */
#include "engine/platform/screen_layers.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

Object* PickAt(Vec2 screenPoint) {
  if (Object* hit = ui::System::HitTest(screenPoint)) return hit;
  const std::vector<Camera*> cameras = Camera::OnScreen();
  for (auto topmost = cameras.rbegin(); topmost != cameras.rend(); ++topmost) {
    const Camera& camera = **topmost;
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    // The ray starts on the near plane and may slant, so the depth is divided by its cosine to the
    // view axis: clips of .5 and 100 at a cosine of .96 allow about 103.6 units.
    const float toFarPlane =
        (camera._farClip - camera._nearClip) / glm::dot(ray.direction, camera.GetObject().Forward());
    const auto hit = Physics::Raycast(ray, toFarPlane, camera._cullingMask & kRaycastLayers);
    if (hit) return &hit->collider->GetObject();
  }
  return nullptr;
}

bool IsUnderACanvas(const Object& object) { return object.GetInParents<ui::Canvas>() != nullptr; }

}  // namespace

void ConnectScreenLayers() {
  Input::SetPicker(PickAt);
  Graphics::SetOverlay({.draw = ui::System::Draw, .ownsParticles = IsUnderACanvas});
}

}  // namespace engine
