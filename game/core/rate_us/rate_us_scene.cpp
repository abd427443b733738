/*
 * Builds the rating prompt as an inactive object tree and hands its buttons and animator to the
 * component that runs it. The opening and ending clips are stored under the state names that the
 * component plays, and both drive the same group alpha and card scale, so one picks up where the
 * other stops.
 */
#include "game/core/rate_us/rate_us_scene.h"

#include "art/ui/skin.h"
#include "game/screens/canvas_order.h"

using namespace engine;
using namespace art;

namespace {

constexpr Vec2 kCard{860, 860};
constexpr int kStarCount = 5;
constexpr float kStarSize = 170;
constexpr float kOpenSeconds = .35f;
constexpr float kCloseSeconds = .22f;

ui::SpritePtr StarSprite() {
  return ui::MakeSprite(Vec2(kStarSize), [](Sketch& sketch) {
    // The outer radius is about 61 of the 85 from centre to edge, which leaves room for the wide
    // stroke and for the darker copy drawn 8 off centre behind the face.
    constexpr float kOuter = kStarSize * .36f, kInner = kOuter * .52f;
    const Candy& gold = candy::kGold;
    sketch.Translate(Vec2(kStarSize / 2));
    sketch.Star({0, 8}, 5, kOuter, kInner).Stroke(gold.lip, 22).Fill(gold.lip);
    const Ink face = Ink::Vertical(-kOuter, kOuter, gold.top, gold.bottom);
    sketch.Star({0, 0}, 5, kOuter, kInner).Stroke(face, 22).Fill(face);
    sketch.Line({-4, -kOuter * .82f}, {-16, -kOuter * .45f}).Stroke(kWhite.WithAlpha(.8f), 9);
  });
}

/// In an arch, popping in one after the other.
void AddStars(Object& card, Clip& opening) {
  const ui::SpritePtr sprite = StarSprite();
  for (int i = 0; i < kStarCount; ++i) {
    // Runs from -2 to 2 with 0 in the middle. The square of it bends the row: the middle star sits
    // at height 210, its neighbours at 198 and the outer two at 162, tilted 18 degrees either way.
    const auto side = static_cast<float>(i - kStarCount / 2);
    Object& star = ui::AddImage(card, "Star", sprite, {.position = {side * 152, 210 - side * side * 12}}).GetObject();
    star.SetLocalEulerAngles({0, 0, -side * 9});
    // The stars start at .2, .28, .36, .44 and .52 seconds, so the last one ends at .82, just
    // inside the opening clip's .85. More stars or a longer step need a longer clip. The final
    // scale falls from 1.1 in the middle to .94 at the ends.
    const float start = .2f + .08f * static_cast<float>(i);
    opening.Scale(star, {{start, 0}, {start + .3f, 1.1f - .08f * std::abs(side), Ease::OutBack}});
  }
}

}  // namespace

AndroidRateUs& BuildRateUs(Object& screensRoot) {
  Object& root = screensRoot.AddInactiveChild("RateUs");
  root.Add<ui::Canvas>(UI::canvas_order::kRateUs);
  auto& prompt = root.Add<AndroidRateUs>();
  prompt._type = AndroidRateUs::kType;
  auto& group = root.Add<ui::Group>();

  AddDimmer(root);
  Object& card = AddPanel(root, "Card", {.position = {0, 20}, .size = kCard});
  AddRibbon(card, "Title", {ui::kTop, {0, 0}}, "Having fun?").GetObject().Parent()->SetLocalScale(.92f);
  ui::AddText(card, "Message", "If you enjoy Glimwash, a rating would make our day sparkle!", BodyText(56),
              {.position = {0, 6}, .size = {720, 170}});
  prompt._rateButton = AddButton(card, "RateButton", candy::kGreen, {ui::kBottom, {0, 246}, {540, 150}}, "Rate Us");
  prompt._noThanksButton = AddBareButton(card, "NoThanksButton", {ui::kBottom, {0, 84}, {400, 110}});
  ui::AddText(BodyOf(*prompt._noThanksButton), "Label", "No Thanks", {.size = 54, .color = candy::kCream.outline});

  Clip opening(.85f);
  opening.Field(group, &ui::Group::_alpha, {{0, 0}, {kOpenSeconds / 2, 1}})
      .Scale(card, {{0, .5f}, {kOpenSeconds, 1, Ease::OutBack}});
  AddStars(card, opening);
  // Starts from the alpha and scale of 1 that the opening ends with, so the card doesn't jump when
  // an answer is given after the opening has finished.
  Clip ending(kCloseSeconds);
  ending.Field(group, &ui::Group::_alpha, {{0, 1}, {kCloseSeconds, 0, Ease::InQuad}})
      .Scale(card, {{0, 1}, {kCloseSeconds, .6f, Ease::InBack}});
  prompt._animator = root.Add<Animator>()
                         .AddState(AndroidRateUs::kOpening, std::move(opening))
                         .AddState(AndroidRateUs::kEnding, std::move(ending));
  // The prompt must animate even while the time scale is 0; the closing routine waits for the
  // ending clip to finish and would otherwise never close the overlay.
  prompt._animator->_isUnscaled = true;
  return prompt;
}
