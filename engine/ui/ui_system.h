#pragma once

#include <string>
#include <vector>

#include "engine/render/quad_batch.h"
#include "engine/ui/button.h"

namespace engine::ui {

/// The UI as a whole, for the rest of the engine and for tools.
class System {
 public:
  /// The topmost object that takes a touch at that point, or null.
  static Object* HitTest(Vec2 screenPoint);

  struct VisibleText {
    std::string text;
    Area area;
    Area letters;  ///< Around what is drawn of it, outline included.
  };
  struct VisibleControl {
    Ref<Control> control;
    std::string name;   ///< Its object's.
    std::string label;  ///< The first text on or under it.
    Area area;
    bool isReachable;  ///< Interactable, and a touch in its middle would land on it.
  };
  /// What a person could see now, in drawing order.
  static std::vector<VisibleText> VisibleTexts();
  static std::vector<VisibleControl> VisibleControls();

  /// For the frame loop: runs the layout groups and the immediate-mode hooks, drawn or not.
  static void Update();
  /// For the renderer.
  static void Draw(QuadBatch& batch);
};

}  // namespace engine::ui
