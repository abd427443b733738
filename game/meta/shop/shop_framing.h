// Where a shop room's set can be seen whole: between the room's title and its cards.
#pragma once

#include <vector>

#include "art/ui/skin.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"

namespace ShopMeta {

/// The parts of a room's interface that the set is kept clear of. Screen units.
inline constexpr engine::ui::Place kTitlePlace{engine::ui::kTop, {0, -330}, {900, 110}};
inline constexpr engine::ui::Place kCardsPlace{engine::ui::kBottom, {0, art::kBannerHeight + 200}, {1040, 340}};
/// From the top, the back button and the money counters; the title may lie over the furthest pieces.
inline constexpr float kTopClearance = 270;

/// Whether the box, in the world, shows whole through `camera` between the title and the cards.
bool ShowsWhole(const engine::Camera& camera, const engine::Bounds& box);

/// The narrowest angle of view, within the zoom's, at which `camera` shows every box whole on a screen of the present
/// shape. Sets it on the camera, and returns it.
float FitFieldOfView(engine::Camera& camera, const std::vector<engine::Bounds>& boxes);
/// Moves `camera` over the ground, within the pan's box and at its height, to where that angle is narrowest: the boxes
/// are then as large as they can be, all of them whole. Sets the angle too.
void FitCamera(engine::Camera& camera, const std::vector<engine::Bounds>& boxes);

}  // namespace ShopMeta
