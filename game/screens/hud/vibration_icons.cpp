/*
 * Stacks two candy faces at one place, each with a vibration icon tinted by its candy's outline,
 * and adds a slash to the "off" one. Neither is hidden here.
 */
#include "game/screens/hud/vibration_icons.h"

#include "art/ui/skin.h"

namespace UI {

using namespace engine;
using namespace art;

VibrationIcons AddVibrationIcons(Object& parent, const ui::Place& place) {
  const auto addFace = [&](const char* name, const Candy& candy) -> Object& {
    Object& face = AddCandy(parent, name, candy, place);
    ui::AddImage(face, "Icon", IconSprite(Icon::Vibration, place.size.y * .89f, candy.outline));
    return face;
  };
  // Braced initialisers run left to right, so "On" is added to the parent before "Off".
  const VibrationIcons icons{addFace("On", candy::kBlue), addFace("Off", candy::kMuted)};
  ui::AddImage(icons.off, "Slash", SlashSprite(place.size.y * .72f));
  return icons;
}

}  // namespace UI
