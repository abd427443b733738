#pragma once

#include "art/palette.h"
#include "engine/ui/sprite.h"

namespace art {

enum class Icon { Gear, Restart, Video, Check, Close, Back, Lock, Grid, Vibration, Star, Heart };

/// A white symbol with a dropped outline, filling about three quarters of `size`. Equal requests share one sprite.
engine::ui::SpritePtr IconSprite(Icon icon, float size, engine::Color outline = kNavy);

/// A red stroke to lay across a symbol: "off".
engine::ui::SpritePtr SlashSprite(float size);

/// The gold star coin; its white rim reaches a little beyond `diameter`.
engine::ui::SpritePtr CoinSprite(float diameter);
/// The same, centred on the sketch's origin.
void DrawCoin(engine::Sketch& sketch, float radius);

}  // namespace art
