/*
 * Builds the shared pieces of popups: screens, a dimmer with content, a prize's sunburst and two
 * buttons. A Dialog keeps references to its two objects and only describes its motion; the clips
 * it returns do nothing until the owner's animator plays them. The sunburst and the video button
 * start their own endless motion when made.
 */
#include "art/ui/dialog.h"

#include "art/effects/effects.h"

namespace art {

using namespace engine;

namespace {

constexpr float kDimming = .86f;

void DrawRays(Sketch& sketch) {
  constexpr int kRays = 12;
  constexpr Color kCore = Rgb(0xFFF0A0);
  constexpr Color kHalo = Rgb(0xFF7AD9);
  const float radius = sketch.Size().x / 2;
  // The last stop is fully clear and `reach` is below 1, so the light fades out before the
  // sprite's edge: at a radius of 450, the glow ends at 360 and the rays at 441.
  const auto fading = [=](float alpha, float reach) {
    return Ink::Radial(
        {0, 0}, radius * reach,
        {{.2f, kCore.WithAlpha(alpha)}, {.58f, kHalo.WithAlpha(alpha * .6f)}, {1, candy::kViolet.bottom.WithAlpha(0)}});
  };
  sketch.Translate(Vec2(radius)).Circle({0, 0}, radius).Fill(fading(.9f, .8f));
  for (int ray = 0; ray < kRays; ++ray) {
    // Rays start 30 degrees apart and are 15 wide, so gaps and rays are equal.
    const float angle = kTau * static_cast<float>(ray) / kRays;
    sketch.Polygon({{0, 0}, Polar(angle, radius), Polar(angle + kPi / kRays, radius)});
  }
  sketch.Fill(fading(.85f, .98f));
}

}  // namespace

Object& AddScreen(Object& parent, std::string name, int canvasOrder) {
  Object& screen = parent.AddInactiveChild(std::move(name));
  screen.Add<ui::Canvas>(canvasOrder);
  return screen;
}

Dialog::Dialog(Object& parent)
    : _dimmer(AddDimmer(parent)), _content(ui::AddRect(parent, "Content", {.position = {0, kBannerHeight / 2}})) {
  _dimmer._color = Rgb(0x2A1486, kDimming);
}

Clip Dialog::Opening(float seconds) const {
  // The alpha is set afresh because an earlier closing leaves it at 0; a hue the owner has chosen
  // is kept.
  const Color dim = _dimmer._color.WithAlpha(kDimming);
  Clip clip(seconds);
  clip.Field(_dimmer, &ui::Image::_color, {{0, dim.WithAlpha(0)}, {.2f, dim}}).Scale(_content, PopIn());
  return clip;
}

Clip Dialog::Closing(float delay) const {
  const Color dim = _dimmer._color.WithAlpha(kDimming);
  Clip clip(delay + kClosingSeconds);
  clip.Field(_dimmer, &ui::Image::_color, {{delay, dim}, {delay + kClosingSeconds, dim.WithAlpha(0), Ease::InQuad}})
      .Scale(_content, PopOut(delay));
  return clip;
}

Object& AddSunburst(Object& parent, Vec2 position, float diameter) {
  static const ui::SpritePtr rays = ui::MakeSprite(Vec2(900), DrawRays);
  Object& burst = ui::AddRect(parent, "Sunburst", {.position = position});
  // Only the image turns, not the burst itself, so the glints are not carried round.
  Revolve(ui::AddImage(burst, "Rays", rays, {.size = Vec2(diameter)}).GetObject(), 22);
  Particles& glints = AddTwinkles(burst, diameter * .38f);
  glints._size = {50, 110};
  glints._rate = 8;
  glints._isEmissionOn = glints._isUnscaled = true;
  return burst;
}

ui::Button& AddVideoButton(Object& parent, std::string name, ui::Place place, std::string label) {
  // Overrides any size the caller gave; the rest of the place is kept.
  place.size = {620, 150};
  ui::Button& button = AddButton(parent, std::move(name), candy::kGreen, place, Icon::Video, std::move(label));
  Pulse(button.GetObject(), .045f);
  return button;
}

ui::Button& AddNoThanksButton(Object& parent, ui::Place place) {
  place.size = {420, kLeastTouchSize};
  ui::Button& button = AddBareButton(parent, "NoThanks", place);
  ui::AddText(BodyOf(button), "Label", "No thanks", Headline(64));
  return button;
}

}  // namespace art
