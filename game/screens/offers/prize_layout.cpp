/*
 * Lays out the look that the video offers share and makes the clips that move it. The clips
 * animate the objects that the constructor created, and callers add their own tracks for the
 * pictures they put in.
 */
#include "game/screens/offers/prize_layout.h"

#include "art/effects/effects.h"
#include "art/props/treasure.h"
#include "art/ui/tool_icon.h"

namespace UI {

using namespace engine;
using namespace art;

namespace {

constexpr Vec2 kPrizePosition{0, 110};
constexpr Vec2 kPrizeSize{600};

}  // namespace

// Members are initialised in the order of their declaration in the class, whatever the order here.
// `dialog` has to stay ahead of everything placed in its content, and `choices` ahead of the two
// buttons inside it.
PrizeLayout::PrizeLayout(Object& parent, Texts texts)
    : dialog(parent),
      sunburst(AddSunburst(dialog.Content(), kPrizePosition, 1200)),
      prize(ui::AddRect(dialog.Content(), "Prize", {.position = kPrizePosition})),
      confetti(AddConfetti(ui::AddRect(dialog.Content(), "Burst", {.position = kPrizePosition}), 330, true)),
      choices(ui::AddRect(dialog.Content(), "Choices", {.position = {0, -385}})),
      accept(AddVideoButton(choices, "WatchVideo", {}, std::move(texts.accept))),
      decline(AddNoThanksButton(choices, {.position = {0, -175}})) {
  AddRibbon(dialog.Content(), "Ribbon", {.position = {0, 500}}, std::move(texts.title));
  ui::AddText(choices, "Caption", std::move(texts.caption), Headline(66), {.position = {0, 158}});
}

// The hovering is applied to the inner image, which leaves the holder's own scale and rotation
// free for the caller's clips.
Object& PrizeLayout::AddPicture(std::string name, ui::SpritePtr sprite) const {
  Object& holder = ui::AddRect(prize, std::move(name), {});
  Hover(ui::AddImage(holder, "Picture", std::move(sprite), {.size = kPrizeSize}).GetObject(), 12, {0, 0, 4});
  return holder;
}

// Declining comes in last: its pop-in starts at .8 - .3 = .5 s and ends just as the opening does.
Clip PrizeLayout::Opening() const {
  return dialog.Opening(kOpeningSeconds)
      .Scale(prize, PopIn(.12f, .45f))
      .Scale(choices, PopIn(.2f))
      .Scale(decline.GetObject(), PopIn(kOpeningSeconds - .3f, .3f));
}

Clip PrizeLayout::Closing() const { return dialog.Closing(); }

Clip PrizeLayout::Celebration(float burstTime, float seconds) const {
  // The dialog's closing is started late enough to end exactly at `seconds`.
  return dialog.Closing(seconds - Dialog::kClosingSeconds)
      .Scale(choices, PopOut())
      .Active(confetti, {{burstTime, true}})
      .Scale(prize, {{burstTime, 1}, {burstTime + .6f, 1.2f, Ease::OutElastic}});
}

ui::SpritePtr GiftIcon() {
  // Made on the first call and shared by later ones.
  static const ui::SpritePtr icon = ToolIcon(MakeMesh(GiftBox()), TurnX(-20) * TurnY(30));
  return icon;
}

}  // namespace UI
