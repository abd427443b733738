/*
 * Turns component hooks into named events, so that a test can log or react to them without a
 * component class of its own. Hooks raise Hook with a short name; On filters by that name, and
 * Record uses On to append to a log. SceneTest holds such a log, and Note makes callbacks that
 * write to the same one, so hooks, tweens and routines can be compared in a single order.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "tests/support/engine_test.h"

namespace testing_support {

/// Raises an event from each hook.
struct Probe : engine::Component {
  engine::Event<std::string> Hook;
  engine::Event<engine::Collider&> Entered;
  engine::Event<const engine::Collision&> Collided;

  /// Appends "PREFIXhook" to `log` for each of `hooks`.
  Probe& Record(std::vector<std::string>& log, std::vector<std::string> hooks, std::string prefix = "") {
    // Keeps a reference to the log, which must outlive the probe's events, but its own copy of the
    // entry.
    for (const std::string& hook : hooks) On(hook, [&log, entry = prefix + hook] { log.push_back(entry); });
    return *this;
  }
  Probe& On(std::string hook, engine::Action action) {
    // Listens to all the names and compares, so a misspelt hook raises no error and simply never
    // fires.
    Hook.Add(this, [=](const std::string& name) {
      if (name == hook) action();
    });
    return *this;
  }

  void OnCreate() override { Hook("create"); }
  void OnEnable() override { Hook("enable"); }
  void OnDisable() override { Hook("disable"); }
  void OnStart() override { Hook("start"); }
  void OnPhysicsStep() override { Hook("step"); }
  void OnFrame() override { Hook("frame"); }
  void OnAfterFrame() override { Hook("after"); }
  void OnDestroy() override { Hook("destroy"); }
  // The named event goes first, so a log entry is written before a handler of Entered runs.
  void OnTriggerEnter(engine::Collider& other) override { Hook("enter"), Entered(other); }
  void OnTriggerStay(engine::Collider&) override { Hook("stay"); }
  void OnTriggerExit(engine::Collider&) override { Hook("exit"); }
  void OnCollisionEnter(const engine::Collision& collision) override { Hook("hit"), Collided(collision); }
  void OnCollisionExit(const engine::Collision&) override { Hook("part"); }
};

/// The engine, and a log of what happened in it.
class SceneTest : public EngineTest {
 protected:
  using Strings = std::vector<std::string>;

  static engine::Object& Spawn(engine::Vec3 position = {}) { return engine::Scene::Root().AddChild("Thing", position); }
  engine::Action Note(std::string entry) {
    return [this, entry] { _log.push_back(entry); };
  }
  // Empties the log as it returns it, so the next check sees only what came after.
  Strings TakeLog() { return std::exchange(_log, {}); }

  Strings _log;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(arg, expected) <= tolerance;
}

}  // namespace testing_support
