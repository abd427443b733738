#pragma once

#include "engine/physics/rigidbody.h"

/// Puts a tool that chases the finger back where it began, at rest, if it ever gets outside its area over the floor
/// (a fast fling can carry a body through a wall), so that no level becomes unwinnable.
class PlayAreaGuard : public engine::Component {
 public:
  // Set by the scene.
  engine::Area _area{};  ///< Over world x and z.
  engine::Vec3 _start{0};

 private:
  void OnPhysicsStep() override {
    const engine::Vec3 at = GetObject().Position();
    if (_area.Contains({at.x, at.z})) return;
    GetObject().SetPosition({_start.x, at.y, _start.z});
    if (engine::Rigidbody* body = GetObject().Get<engine::Rigidbody>()) body->SetVelocity(engine::Vec3(0));
  }
};
