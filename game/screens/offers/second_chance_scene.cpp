/*
 * Builds the second-chance popup and its default content: a prize layout whose prize is a
 * countdown. The popup stores the builder function as its template and makes the content from it
 * when it opens. The animator then leads from the opening to the countdown by itself, while
 * closing waits for a trigger.
 */
#include "game/screens/offers/prize_layout.h"
#include "game/screens/offers/rewarded_option_popup_ui.h"
#include "game/screens/screen_builders.h"

namespace UI {

using namespace engine;
using namespace art;
using Popups::RewardedOptionPopupVariantUI;

namespace {

constexpr float kCountdownSeconds = 5;
constexpr float kDialSize = 480;

// The radius is 480 / 2 - 40 = 200, which leaves a margin of 40 around the circle for the outer
// half of the stroke; the widest one, 66, needs 33.
ui::SpritePtr RingSprite(Color color, float width) {
  return ui::MakeSprite(Vec2(kDialSize), [=](Sketch& sketch) {
    sketch.Circle(Vec2(kDialSize / 2), kDialSize / 2 - 40).Stroke(color, width);
  });
}

/// A ring that runs down around the seconds that are left.
Clip AddCountdown(Object& parent) {
  // All three rings share one radius. The rim is 66 wide under a groove of 50, so 8 of white show
  // on either side, and the coloured ring uncovers the groove as it runs down.
  ui::AddImage(parent, "Rim", RingSprite(kWhite, 66));
  ui::AddImage(parent, "Groove", RingSprite(kNavy, 50));
  ui::Image& ring = ui::AddImage(parent, "Ring", RingSprite(Rgb(0x7BE82F), 50));
  ring._fill = ui::Image::Fill::Clockwise;
  Object& face = AddCandy(parent, "Face", candy::kRed, {.position = {0, 5}, .size = Vec2(290)});
  ui::Text& number = ui::AddText(Pulse(face, .06f), "Seconds", "5", Headline(210, candy::kRed.outline));
  // Rounding up shows 5 at the start, 4 from the first full second, and 0 only at the very end.
  // The lambda refers to the text object in the scene, not to a local, so it may outlive this
  // function.
  return Clip(kCountdownSeconds)
      .Field(ring, &ui::Image::_fillAmount, {{0, 1}, {kCountdownSeconds, 0}})
      .Track(number, [&number](float time) { number._text = fmt::format("{}", std::ceil(kCountdownSeconds - time)); });
}

RewardedOptionPopupVariantUI& BuildContent(Object& root) {
  auto& content = root.Add<RewardedOptionPopupVariantUI>();
  auto& detector = root.Add<Utilities::AnimEventTriggerDetector>();
  const PrizeLayout layout(root, {"SECOND CHANCE", "Give it another go?", "Retry"});
  content._retryButton = layout.accept;
  content._noThanksButton = layout.decline;
  content._animEventTriggerDetector = detector;
  // The buttons come on as the opening ends, which is also when the countdown follows. "Close"
  // sends no event, because the content raises its answer as soon as it sets the trigger.
  content._animator =
      AddUnscaledAnimator(root)
          .AddStartState("Open",
                         layout.Opening().Event(PrizeLayout::kOpeningSeconds, Relay(detector, "OnEnableFinished")))
          .AddState("Countdown", AddCountdown(layout.prize).Event(kCountdownSeconds, Relay(detector, "CountdownEnded")))
          .AddTriggeredState("Close", layout.Closing())
          .OnEnd("Open", "Countdown");
  return content;
}

}  // namespace

void BuildSecondChancePopup(Object& root) {
  auto& popup = AddKeyedScreen<Popups::RewardedOptionPopupUI>(
      root, "SecondChancePopup", Popups::Enums::PopupTypes::HeavenRewardedOptionPopup, canvas_order::kPopups);
  popup._backGroundInputBlocker = ui::AddRect(popup.GetObject(), "Blocker").Add<ui::TouchArea>();
  popup._defaultTemplate = BuildContent;
}

}  // namespace UI
