#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// Base of what draws with Dear ImGui: include <imgui.h> and call it from `OnGui`. It is drawn above every canvas and
/// below the alert, in screen units with ImGui's own origin, the top left. The first finger on a window is the mouse;
/// touches that miss the windows, or land on one with `ImGuiWindowFlags_NoInputs`, go on to the game. While no such
/// component runs there is no ImGui context and nothing is spent on it.
class ImmediateGui : public Component {
 public:
  /// The height of a line of the font, in screen units. `ImGui::SetWindowFontScale` gives others.
  static constexpr float kFontSize = 40;

  /// For `System::Update`: one ImGui frame over all that run.
  static void RunAll();

 protected:
  ImmediateGui();

  /// Once a frame while running, drawn or not, after the after-frame hooks.
  virtual void OnGui() = 0;
};

}  // namespace engine::ui
