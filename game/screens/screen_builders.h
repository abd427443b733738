// The parts of `BuildScreens`. Each adds its screens under `root`, which must be inactive.
#pragma once

#include "game/screens/bubbles/floating_3d_item_overlay_uis_handler.h"
#include "game/screens/hud/settings_pop_up.h"
#include "game/screens/screens_scene.h"

namespace UI {

struct HudCanvases {
  engine::ui::Canvas& main;
  engine::ui::Canvas& settings;
};

HudCanvases BuildHud(engine::Object& root);
SettingsPopUp& BuildSettings(engine::Object& root);

void BuildLevelEndPopup(engine::Object& root);
void BuildLevelCompletePopup(engine::Object& root);
void BuildSecondChancePopup(engine::Object& root);
NoConnectionPopupUI& BuildNoConnectionPopup(engine::Object& root);

void BuildDescription(engine::Object& root);
void BuildTutorialHand(engine::Object& root);
void BuildTransitions(engine::Object& root);

/// The interface's own camera, with the bubbles and the key slots in front of it.
Overlays::Floating3DItemOverlayUIsHandler& BuildOverlayStage(engine::Object& root);

}  // namespace UI
