// The one skin that every screen wears. Sizes are in screen units, and a place's size is that of the coloured face:
// rim, lip and shadow reach a little beyond it.
#pragma once

#include <string>

#include "art/palette.h"
#include "art/ui/icons.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace art {

/// The strip at the bottom that belongs to the banner ad: put nothing there.
inline constexpr float kBannerHeight = 150;
/// A button takes touches in at least this much, however small it looks.
inline constexpr float kLeastTouchSize = 120;
inline constexpr float kPill = engine::kInfinity;  ///< As a corner radius: fully round ends.

/// White with a thick dropped outline: titles, numbers, button labels.
engine::ui::TextStyle Headline(float size, engine::Color outline = kNavy);
/// Navy and wrapping, for sentences on a panel.
engine::ui::TextStyle BodyText(float size = 52);

/// A glossy face with a white rim and a lip, centred in the sprite. Equal requests share one sprite.
engine::ui::SpritePtr CandySprite(const Candy& candy, engine::Vec2 size, float cornerRadius = kPill);
/// That face on a rectangle of its own; put text or icons under the object that is returned.
engine::Object& AddCandy(engine::Object& parent, std::string name, const Candy& candy, const engine::ui::Place& place,
                         float cornerRadius = kPill);
/// A candy with a line of text that shrinks to fit.
engine::ui::Text& AddPill(engine::Object& parent, std::string name, const Candy& candy, const engine::ui::Place& place,
                          std::string text);
/// A blue pill with a coin on its left end, 224 x 84 unless the place says otherwise. Returns the amount's text.
engine::ui::Text& AddCoinPill(engine::Object& parent, std::string name, engine::ui::Place place);

/// A button that squashes when pressed, with nothing on it yet. Its own transform is left free for animation.
engine::ui::Button& AddBareButton(engine::Object& parent, std::string name, const engine::ui::Place& place);
/// The part of such a button that squashes: where its face, text and icons go.
engine::Object& BodyOf(const engine::ui::Button& button);
engine::ui::Button& AddButton(engine::Object& parent, std::string name, const Candy& candy,
                              const engine::ui::Place& place, std::string label);
/// With an icon before the label.
engine::ui::Button& AddButton(engine::Object& parent, std::string name, const Candy& candy,
                              const engine::ui::Place& place, Icon icon, std::string label);
/// Round, 112 across unless the place says otherwise.
engine::ui::Button& AddIconButton(engine::Object& parent, std::string name, const Candy& candy, engine::ui::Place place,
                                  Icon icon);

/// The cream card of a popup. It may stretch, and it stops touches.
engine::Object& AddPanel(engine::Object& parent, std::string name, const engine::ui::Place& place);
/// The deep blue rounded tray that holds tiles. It may stretch.
engine::Object& AddTray(engine::Object& parent, std::string name, const engine::ui::Place& place);
/// Darkens the whole screen behind a popup, and takes its touches.
engine::ui::Image& AddDimmer(engine::Object& parent);
/// The arched violet ribbon, about 1070 x 260 at scale 1. Returns its text, whose parent is the whole ribbon.
engine::ui::Text& AddRibbon(engine::Object& parent, std::string name, engine::ui::Place place, std::string text);

}  // namespace art
