// The stick that a dpad input steers, drawn under the finger while it is held.
#pragma once

#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"
#include "game/minigames/shared/dpad_input.h"

namespace GameMechBehaviours::MiniGames {

class MiniGameManager;

/// A white rim, nearly clear inside, with an arrow to each side: where the thumb steers.
engine::ui::SpritePtr StickBase(float size);
/// The knob that leans in it: a blue ring that what lies under it shows through.
engine::ui::SpritePtr StickKnob(float size);

/// Shows a small stick under the finger while it drives the dpad, its knob leaning by the dpad's ratio; so that a
/// player sees that the tool is steered like a stick, and how far it leans, without the ring hiding the tool.
class DpadStick : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<DpadInput> _input;
  engine::Ref<engine::ui::Rect> _base;
  engine::Ref<engine::ui::Rect> _knob;

 private:
  void OnAfterFrame() override;
};

/// Builds the stick on the game's canvas, behind its other controls.
DpadStick& AddDpadStick(MiniGameManager& game, DpadInput& input);

}  // namespace GameMechBehaviours::MiniGames
