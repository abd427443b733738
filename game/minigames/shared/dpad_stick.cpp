#include "game/minigames/shared/dpad_stick.h"

#include "art/ui/skin.h"
#include "engine/render/sketch.h"
#include "engine/ui/image.h"
#include "game/core/mini_game_scene.h"

namespace GameMechBehaviours::MiniGames {

using namespace engine;
using art::Candy;
using art::kNavy;
namespace candy = art::candy;

namespace {

// The same thumb-sized stick on every game, however far its dpad reaches: a ring the size of the dpad would hide
// the object that it steers.
constexpr float kBase = 190, kKnob = 76;
constexpr float kKnobTravel = (kBase - kKnob) / 2 - 6;  // a full lean puts the knob against the rim

}  // namespace

// Outlines with a breath of fill: the player's finger lies near the tool, so the stick is drawn over what is being
// cleaned, and must not hide it.
ui::SpritePtr StickBase(float size) {
  return ui::MakeSprite({size, size}, [size](Sketch& sketch) {
    const Vec2 middle(size / 2);
    const float radius = size / 2 - 8;
    sketch.Circle(middle, radius).Fill(Color(1, 1, 1, .05f));
    sketch.Circle(middle, radius).Stroke(kNavy.WithAlpha(.18f), 9).Stroke(Color(1, 1, 1, .7f), 4);
    for (int side = 0; side < 4; ++side) {
      const Vec2 out = Polar(static_cast<float>(side) * kPi / 2), across(-out.y, out.x);
      const Vec2 tip = middle + out * (radius - 12);
      sketch.Polygon({tip, tip - out * 15.f + across * 13.f, tip - out * 15.f - across * 13.f})
          .Fill(Color(1, 1, 1, .8f));
    }
  });
}

ui::SpritePtr StickKnob(float size) {
  return ui::MakeSprite({size, size}, [size](Sketch& sketch) {
    const Vec2 middle(size / 2);
    const float radius = size / 2 - 6;
    const Candy& blue = candy::kBlue;
    sketch.Circle(middle, radius).Fill(blue.top.WithAlpha(.22f));
    sketch.Circle(middle, radius)
        .Stroke(kNavy.WithAlpha(.25f), 11)
        .Stroke(blue.bottom, 7)
        .Stroke(Color(1, 1, 1, .9f), 2);
    sketch.Circle(middle + Vec2(-radius * .35f, -radius * .4f), radius * .16f).Fill(Color(1, 1, 1, .75f));
  });
}

void DpadStick::OnAfterFrame() {
  Object& base = _base->GetObject();
  base.SetActive(_input->IsHeld());
  if (!_input->IsHeld()) return;
  // The knob sits under the finger, and the ring leans behind it: the finger is at the centre plus the ratio in radii.
  const Vec2 ratio = _input->Ratio();
  _base->SetScreenPosition(_input->Center() + ratio * (_input->Radius() - kKnobTravel));
  _knob->GetObject().SetLocalPosition(Vec3(ratio * kKnobTravel, 0));
}

DpadStick& AddDpadStick(MiniGameManager& game, DpadInput& input) {
  Object& area = ui::AddRect(CanvasOf(game), "Stick");
  area.SetSiblingIndex(1);  // over the touch surface, under everything else
  auto& stick = area.Add<DpadStick>();
  stick._input = input;
  Object& base = ui::AddRect(area, "Base", {.anchor = ui::kCenter, .size = {kBase, kBase}});
  stick._base = base.Get<ui::Rect>();
  ui::AddImage(base, "Ring", StickBase(kBase), {.anchor = ui::kStretch});
  Object& knob = ui::AddRect(base, "Knob", {.anchor = ui::kCenter, .size = {kKnob, kKnob}});
  stick._knob = knob.Get<ui::Rect>();
  ui::AddImage(knob, "Look", StickKnob(kKnob));
  base.SetActive(false);
  return stick;
}

}  // namespace GameMechBehaviours::MiniGames
