// Ready-made controls in a neutral look, for tools and system dialogs. The body of each is a tinted `Image` on its own
// object. A place without a size gets a comfortable one.
#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"

namespace engine::ui {

inline constexpr Color kPlainInk = Rgb(0x27307E);
inline constexpr Color kPlainAccent = Rgb(0x2488F5);
inline constexpr Color kPlainField = Rgb(0xE3EEFF);

/// A white nine-slice box, for tinting.
SpritePtr RoundedBox(float cornerRadius);

/// Its label is the `Text` on its child "Label". It darkens while pressed.
Button& AddPlainButton(Object& parent, std::string name, std::string label, const Place& place = {},
                       Color color = kPlainAccent, Color labelColor = kWhite);
/// A tick box at the left, with `label` beside it.
Toggle& AddToggle(Object& parent, std::string name, std::string label, const Place& place = {},
                  Color labelColor = kPlainInk);
Slider& AddSlider(Object& parent, std::string name, const Place& place = {});
InputField& AddInputField(Object& parent, std::string name, std::string placeholder, const Place& place = {});
Dropdown& AddDropdown(Object& parent, std::string name, std::vector<std::string> options, const Place& place = {});

}  // namespace engine::ui
