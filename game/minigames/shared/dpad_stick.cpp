#include "game/minigames/shared/dpad_stick.h"

#include "art/ui/skin.h"
#include "engine/render/sketch.h"
#include "engine/ui/image.h"
#include "game/core/mini_game_scene.h"

namespace GameMechBehaviours::MiniGames {

using namespace engine;

ui::SpritePtr StickBase(float size) {
  return ui::MakeSprite({size, size}, [size](Sketch& sketch) {
    const Vec2 middle(size / 2);
    const float radius = size / 2 - 8;
    sketch.Circle(middle, radius).Fill(Color(1, 1, 1, .28f));
    sketch.Circle(middle, radius).Stroke(Color(1, 1, 1, .9f), 7);
    for (int side = 0; side < 4; ++side) {
      const Vec2 out = Polar(static_cast<float>(side) * kPi / 2), across(-out.y, out.x);
      const Vec2 tip = middle + out * (radius - 14);
      sketch.Polygon({tip, tip - out * 20.f + across * 18.f, tip - out * 20.f - across * 18.f})
          .Fill(Color(1, 1, 1, .9f));
    }
  });
}

void DpadStick::OnAfterFrame() {
  Object& base = _base->GetObject();
  base.SetActive(_input->IsHeld());
  if (!_input->IsHeld()) return;
  const float diameter = 2 * _input->Radius();
  _base->Resize({diameter, diameter});
  _base->SetScreenPosition(_input->Center());
  _knob->GetObject().SetLocalPosition(Vec3(_input->Ratio() * _input->Radius(), 0));
}

DpadStick& AddDpadStick(MiniGameManager& game, DpadInput& input) {
  constexpr float kBaseSprite = 400, kKnob = 150;
  Object& area = ui::AddRect(CanvasOf(game), "Stick");
  area.SetSiblingIndex(1);  // over the touch surface, under everything else
  auto& stick = area.Add<DpadStick>();
  stick._input = input;
  Object& base = ui::AddRect(area, "Base", {.anchor = ui::kCenter, .size = {kBaseSprite, kBaseSprite}});
  stick._base = base.Get<ui::Rect>();
  ui::AddImage(base, "Ring", StickBase(kBaseSprite), {.anchor = ui::kStretch});
  Object& knob = ui::AddRect(base, "Knob", {.anchor = ui::kCenter, .size = {kKnob, kKnob}});
  stick._knob = knob.Get<ui::Rect>();
  ui::AddImage(knob, "Look", art::CandySprite(art::candy::kBlue, {kKnob, kKnob}))._color = Color(1, 1, 1, .85f);
  base.SetActive(false);
  return stick;
}

}  // namespace GameMechBehaviours::MiniGames
