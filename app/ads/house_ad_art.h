// The drawings of the house ads.
#pragma once

#include "engine/ui/sprite.h"

namespace app {

inline constexpr int kRayCount = 12;

/// Small, for stretching.
engine::ui::SpritePtr GradientSprite(engine::Color top, engine::Color bottom);
engine::ui::SpritePtr RaysSprite();
/// A smiling bar of soap among its bubbles, in a square of that size.
engine::ui::SpritePtr SoapSprite(float size);

}  // namespace app
