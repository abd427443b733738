#pragma once

#include "engine/ui/plain_controls.h"
#include "engine/ui/ui_system.h"
#include "tests/support/engine_test.h"

namespace testing_support {

/// The engine with a 1080 by 1920 screen, and canvases to build on.
class UiTest : public EngineTest {
 protected:
  static engine::Object& AddCanvas(int order = 0) {
    return engine::Scene::Root().AddChild("Canvas").Add<engine::ui::Canvas>(order).GetObject();
  }

  static engine::ui::Rect& RectOf(const engine::Component& component) {
    return *component.GetObject().Get<engine::ui::Rect>();
  }

  /// Fails unless a person could tap a control with that label.
  void TapLabel(std::string_view label) {
    for (const auto& control : engine::ui::System::VisibleControls()) {
      if (control.label == label && control.isReachable) return Tap(control.area.Center());
    }
    ADD_FAILURE() << "No reachable control says " << label;
  }

  static engine::QuadBatch Draw() {
    engine::QuadBatch batch;
    engine::ui::System::Draw(batch);
    return batch;
  }
};

}  // namespace testing_support
