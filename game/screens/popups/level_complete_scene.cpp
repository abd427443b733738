/*
 * Builds the level-complete popup: a blocker, an item offer that waits switched off, and a
 * template for the reward bar's content. The animators drive the logic: their clips send
 * "OnEnableFinished" and "ClosingFinished" through a detector to the popup classes, which compare
 * these names as plain strings. A name changed on one side alone would leave a button dead or the
 * popup open.
 */
#include "art/props/treasure.h"
#include "art/ui/tool_icon.h"
#include "game/screens/offers/prize_layout.h"
#include "game/screens/popups/level_complete_popup_ui.h"
#include "game/screens/screen_builders.h"

namespace UI {

using namespace engine;
using namespace art;
using Popups::LevelCompletePopupVariantUI;
using Utilities::AnimEventTriggerDetector;

namespace {

constexpr Vec2 kBarSize{680, 84};

void DrawBarFill(Sketch& sketch) {
  const Vec2 size = sketch.Size();
  sketch.Box({0, 0}, size, size.y / 2).Fill(Ink::Vertical(0, size.y, candy::kGold.top, candy::kGold.bottom));
  sketch.Box({18, 7}, {size.x - 36, size.y * .3f}, size.y * .15f).Fill(kWhite.WithAlpha(.45f));
}

void DrawBarGroove(Sketch& sketch) {
  // The groove's sprite is 696 by 100, so this box is 686 by 90 with a radius of 45, half its
  // height, which makes the ends round. The fill, 668 by 72, leaves 9 of it free on each side when
  // centred.
  sketch.Box(Vec2(5), sketch.Size() - 10.f, sketch.Size().y / 2 - 5).Fill(kNavy).Stroke(kWhite, 8);
}

void AddRewardBar(LevelCompletePopupVariantUI& content, Object& parent) {
  Object& bar = ui::AddRect(parent, "Bar", {.position = {0, 168}, .size = kBarSize});
  ui::AddImage(bar, "Groove", ui::MakeSprite(kBarSize + 16.f, DrawBarGroove));
  content._fillImage = ui::AddImage(bar, "Fill", ui::MakeSprite(kBarSize - 12.f, DrawBarFill));
  content._fillImage->_fill = ui::Image::Fill::LeftToRight;
  content._percentageText = ui::AddText(bar, "Percentage", "", Headline(64));
}

LevelCompletePopupVariantUI& BuildContent(Object& root) {
  auto& content = root.Add<LevelCompletePopupVariantUI>();
  auto& detector = root.Add<AnimEventTriggerDetector>();
  const PrizeLayout layout(root, {"NEXT REWARD", "", "Fill x2"});
  layout.AddPicture("Gift", GiftIcon());
  AddRewardBar(content, layout.choices);
  content._doubleRewardButton = layout.accept;
  content._noThanksButton = layout.decline;
  content._animEventTriggerDetector = detector;
  // "Close" leads to an empty waiting state, and "ReadyToClose" leads on from there: a tap on
  // no-thanks .4 seconds into a fill of one second waits the other .6 before the closing clip
  // starts.
  content._animator =
      AddUnscaledAnimator(root)
          .AddStartState("Open",
                         layout.Opening().Event(PrizeLayout::kOpeningSeconds, Relay(detector, "OnEnableFinished")))
          .AddState("WaitForFill", Clip())
          .AddState("Closing", layout.Closing().Event(Dialog::kClosingSeconds, Relay(detector, "ClosingFinished")))
          .OnTrigger("Close", "Open", "WaitForFill")
          .OnBool("ReadyToClose", true, "WaitForFill", "Closing")
          .SpeedFrom("Open", "Speed")
          .SpeedFrom("Closing", "Speed");
  return content;
}

ItemAcquiredPopupUI& AddItemPopup(Object& parent) {
  Object& root = ui::AddRect(parent, "ItemAcquiredPopup").SetActive(false);
  auto& popup = root.Add<ItemAcquiredPopupUI>();
  // A detector of its own, since the reward bar's content sends events of the same names.
  auto& detector = root.Add<AnimEventTriggerDetector>();
  const PrizeLayout layout(root, {"UNLOCKED!", "A new item is waiting!", "Get it"});
  layout.AddPicture("Item", ToolIcon(MakeMesh(Crown()), TurnZ(8) * TurnX(-14)));
  popup._getRewardButton = layout.accept;
  popup._noThanksButton = layout.decline;
  popup._animEventTriggerDetector = detector;
  // Nothing fills here, so "Close" goes straight to the closing clip. The opening clip belongs to
  // the moment when CheckFilledPercentage switches the object on.
  popup._animator =
      AddUnscaledAnimator(root)
          .AddStartState("Open", layout.Opening()
                                     .Active(layout.confetti, {{.2f, true}})
                                     .Event(PrizeLayout::kOpeningSeconds, Relay(detector, "OnEnableFinished")))
          .AddTriggeredState("Close",
                             layout.Closing().Event(Dialog::kClosingSeconds, Relay(detector, "ClosingFinished")));
  return popup;
}

}  // namespace

void BuildLevelCompletePopup(Object& root) {
  auto& popup = AddKeyedScreen<Popups::LevelCompletePopupUI>(
      root, "LevelCompletePopup", Popups::Enums::PopupTypes::LevelCompletePopup, canvas_order::kPopups);
  popup._backGroundInputBlocker = ui::AddRect(popup.GetObject(), "Blocker").Add<ui::TouchArea>();
  // Instantiated for one opening and destroyed after it, so BuildContent has to set up all that
  // the content needs.
  popup._defaultTemplate = BuildContent;
  popup._itemAcquiredPopupUI = AddItemPopup(popup.GetObject());
}

}  // namespace UI
