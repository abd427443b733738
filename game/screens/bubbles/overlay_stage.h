// The set in front of the interface's own camera. One world unit there is always a thousand screen units.
#pragma once

#include "art/sets/stage.h"
#include "game/screens/overlays/key_slots_rect_3d_overlay_ui.h"

namespace UI::overlay_stage {

inline constexpr float kUnit = .001f;  ///< One screen unit.

/// A model that neither casts nor takes the level's shadows.
engine::Object& AddProp(engine::Object& parent, std::string name, engine::MeshPtr mesh, engine::Material material = {});

void AddBubbles(engine::Object& layer, engine::Camera& camera, const engine::MeshPtr& key);
Overlays::KeySlotsRect3DOverlayUI& AddKeySlots(engine::Object& stage, const engine::MeshPtr& key);

}  // namespace UI::overlay_stage
