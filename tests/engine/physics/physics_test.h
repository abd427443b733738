/*
 * Gives physics tests a scene whose frames match physics steps one to one, with short ways to
 * spawn boxes, a floor, balls and a sheet.
 */
#pragma once

#include "engine/physics/physics.h"
#include "tests/engine/scene/probe.h"

namespace testing_support {

class PhysicsTest : public SceneTest {
 protected:
  /// Frames of exactly one step each.
  void RunSteps(int count = 1) {
    for (int i = 0; i < count; ++i) {
      // The clock moves by exactly one step, so a count of frames is a count of steps.
      _clock.Advance(engine::Time::kPhysicsStep);
      engine::Application::RunFrame(false);
    }
  }

  static engine::BoxCollider& Box(engine::Vec3 position, engine::Vec3 size) {
    return Spawn(position).Add<engine::BoxCollider>(size);
  }
  /// Its top is at height 0.
  static engine::BoxCollider& Floor() { return Box({0, -.05f, 0}, {30, .1f, 30}); }
  static engine::Rigidbody& BodyFor(engine::Collider& collider) {
    auto& body = collider.GetObject().Add<engine::Rigidbody>();
    // A test that needs smoothing has to switch it on again.
    body._isSmoothed = false;
    return body;
  }
  static engine::Rigidbody& Ball(engine::Vec3 position, float radius = .05f) {
    return BodyFor(Spawn(position).Add<engine::SphereCollider>(radius));
  }
  /// A square of side 2 that faces up.
  static engine::MeshPtr Sheet() {
    // The corner order makes both triangles face up: (0,0,2) x (2,0,2) points along +y.
    return engine::MakeMesh({{{{-1, 0, -1}}, {{-1, 0, 1}}, {{1, 0, 1}}, {{1, 0, -1}}}, {0, 1, 2, 0, 2, 3}});
  }
};

}  // namespace testing_support
