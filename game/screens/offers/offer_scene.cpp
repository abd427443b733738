/*
 * Builds the two offer screens in front of a mini-game. Each builder adds a screen with its popup
 * component, fills a shared prize layout with pictures, and passes its opening and celebration
 * clips on to be wired up. Both ways out end with the event "Finish", on which the popup hides
 * itself.
 */
#include "game/screens/offers/offer_scene.h"

#include "game/screens/offers/prize_layout.h"
#include "game/screens/offers/rewarded_popups.h"

namespace UI::Popups {

using namespace engine;
using namespace art;

namespace {

// `openSeconds` has to be the time at which `open` is over: "Finish" fires then, and the popup
// hides at once, cutting off whatever is still playing.
void Wire(AnimatedRewardedPopup& popup, const PrizeLayout& layout, Clip start, Clip open, float openSeconds) {
  auto& detector = popup.GetObject().Add<Utilities::AnimEventTriggerDetector>();
  const Action finish = Relay(detector, "Finish");
  popup._animEventTrigger = detector;
  popup._rewardedButton = layout.accept;
  popup._noThanksButton = layout.decline;
  // Unscaled, because showing the popup sets the game's time scale to 0; on game time no clip
  // would advance and "Finish" would never come.
  popup._animator = AddUnscaledAnimator(popup.GetObject())
                        .AddTriggeredState("Start", std::move(start))
                        .AddTriggeredState("Open", open.Event(openSeconds, finish))
                        .AddTriggeredState("Close", layout.Closing().Event(Dialog::kClosingSeconds, finish));
}

RewardedPopupBase& AddToolOffer(Object& parent, const ui::SpritePtr& toolIcon) {
  constexpr float kSeconds = 1.5f;
  auto& popup = AddScreen(parent, "ToolOffer", canvas_order::kOffers).Add<RegularRewardedPopup>();
  popup._popupType = RewardedPopupBase::RewardedPopupType::Sashimi;
  const PrizeLayout layout(popup.GetObject(), {"NEW TOOL!", "Clean in style!", "Get it"});
  layout.AddPicture("Tool", toolIcon);
  Wire(popup, layout, layout.Opening(), layout.Celebration(.1f, kSeconds), kSeconds);
  return popup;
}

RewardedPopupBase& AddGiftOffer(Object& parent, const ui::SpritePtr& toolIcon) {
  constexpr float kBurstTime = .7f;
  constexpr float kSeconds = 2.1f;
  auto& popup = AddScreen(parent, "GiftOffer", canvas_order::kOffers).Add<MysteryRewardedPopup>();
  popup._popupType = RewardedPopupBase::RewardedPopupType::Mystery;
  const PrizeLayout layout(popup.GetObject(), {"MYSTERY GIFT", "What could be inside?", "Open"});
  Object& tool = layout.AddPicture("Tool", toolIcon);
  Object& gift = layout.AddPicture("Gift", GiftIcon());

  // The celebration leaves the gift hidden and stretched and the tool visible, so the opening sets
  // all three back in case the offer is shown again.
  const Clip start = layout.Opening().Active(tool, {{0, false}}).Active(gift, {{0, true}}).Scale(gift, {{0, 1}});
  // The gift shakes and squashes to 1.2 by .78 until .55 s, then stretches to .9 by 1.35 until .7
  // s, when it is swapped for the tool as the confetti flies. The tool's pop-in starts at .65 s,
  // so it is already growing when it appears.
  const Clip open = layout.Celebration(kBurstTime, kSeconds)
                        .Rotation(gift, {{0, {0, 0, 0}}, {.55f, {0, 0, 14}, Ease::Shake}, {.55f, {0, 0, 0}}})
                        .Scale3(gift, {{0, Vec3(1)}, {.55f, {1.2f, .78f, 1}}, {kBurstTime, {.9f, 1.35f, 1}}})
                        .Active(gift, {{kBurstTime, false}})
                        .Active(tool, {{kBurstTime, true}})
                        .Scale(tool, PopIn(kBurstTime - .05f));
  Wire(popup, layout, start, open, kSeconds);
  return popup;
}

}  // namespace

std::vector<Ref<RewardedPopupBase>> AddOfferPopups(Object& miniGameRoot, ui::SpritePtr toolIcon) {
  return {AddToolOffer(miniGameRoot, toolIcon), AddGiftOffer(miniGameRoot, toolIcon)};
}

}  // namespace UI::Popups
