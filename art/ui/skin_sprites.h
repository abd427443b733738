// The drawings behind the skin's panels and ribbon.
#pragma once

#include "engine/ui/sprite.h"

namespace art {

/// How far a nine-slice sprite's rim and shadow reach beyond its face.
inline constexpr float kSlicedMargin = 40;
inline constexpr float kRibbonRadius = 1700;
inline constexpr engine::Color kRibbonShade = engine::Rgb(0x431C9C);

engine::ui::SpritePtr PanelSprite();
engine::ui::SpritePtr TraySprite();
engine::ui::SpritePtr RibbonSprite();

}  // namespace art
