// Where a shop room's camera starts, so that its set is seen whole: under the HUD's top row and over the cards.
#pragma once

#include <vector>

#include "art/ui/skin.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"

namespace ShopMeta {

/// The room's cards, which the set is kept clear of. Screen units.
inline constexpr engine::ui::Place kCardsPlace{engine::ui::kBottom, {0, art::kBannerHeight + 200}, {1040, 340}};
/// From the top, the back button and the money counters; the room's title may lie over the furthest pieces.
inline constexpr float kTopClearance = 270;

/// Whether the box, in the world, shows whole through `camera`, a little inside the screen's sides, under the top row
/// and over the cards.
bool ShowsWhole(const engine::Camera& camera, const engine::Bounds& box);

/// The narrowest angle of view, within the zoom's, at which `camera` shows every box whole on a screen of the present
/// shape. Sets it on the camera, and returns it.
float FitFieldOfView(engine::Camera& camera, const std::vector<engine::Bounds>& boxes);
/// Moves `camera` over the ground, within the pan's box and at its height, and tilts it, to where the boxes show
/// largest while all of them show whole; then sets that angle of view. For the start of a room's camera.
void FitCamera(engine::Camera& camera, const std::vector<engine::Bounds>& boxes);

}  // namespace ShopMeta
