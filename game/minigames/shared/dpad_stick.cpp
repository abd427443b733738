#include "game/minigames/shared/dpad_stick.h"

#include "art/ui/skin.h"
#include "engine/render/sketch.h"
#include "engine/ui/image.h"
#include "game/core/mini_game_scene.h"

namespace GameMechBehaviours::MiniGames {

using namespace engine;

namespace {

// The same thumb-sized stick on every game, however far its dpad reaches: a ring the size of the dpad would hide
// the object that it steers.
constexpr float kBase = 210, kKnob = 86;
constexpr float kKnobTravel = (kBase - kKnob) / 2 - 6;  // a full lean puts the knob against the rim

}  // namespace

ui::SpritePtr StickBase(float size) {
  return ui::MakeSprite({size, size}, [size](Sketch& sketch) {
    const Vec2 middle(size / 2);
    const float radius = size / 2 - 8;
    sketch.Circle(middle, radius).Fill(Color(1, 1, 1, .14f));
    sketch.Circle(middle, radius).Stroke(Color(1, 1, 1, .85f), 6);
    for (int side = 0; side < 4; ++side) {
      const Vec2 out = Polar(static_cast<float>(side) * kPi / 2), across(-out.y, out.x);
      const Vec2 tip = middle + out * (radius - 12);
      sketch.Polygon({tip, tip - out * 16.f + across * 14.f, tip - out * 16.f - across * 14.f})
          .Fill(Color(1, 1, 1, .9f));
    }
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
  ui::AddImage(knob, "Look", art::CandySprite(art::candy::kBlue, {kKnob, kKnob}))._color = Color(1, 1, 1, .8f);
  base.SetActive(false);
  return stick;
}

}  // namespace GameMechBehaviours::MiniGames
