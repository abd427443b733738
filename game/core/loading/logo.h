// The game's brand, drawn from code.
#pragma once

#include "engine/ui/sprite.h"

/// The game's name.
engine::ui::SpritePtr WordmarkSprite();
/// A smiling sponge in its suds.
engine::ui::SpritePtr EmblemSprite();
/// A white four-pointed sparkle.
engine::ui::SpritePtr GlintSprite();
/// A bank of foam as wide as the screen, to stand on its bottom edge.
engine::ui::SpritePtr LatherSprite();
/// Centred on the sketch's origin.
void DrawSoapBubble(engine::Sketch& sketch, float radius);
