/*
 * Builds the screen between two levels: confetti and glints, a ribbon, a plaque and a button, with
 * an animator that has an opening and a closing clip. The last event of either clip goes through
 * the detector to the popup, which moves on from there. Left untouched, the screen takes 1.3
 * seconds to open, waits 1 and closes in .3, so it is gone after 2.6.
 */
#include "art/effects/effects.h"
#include "game/screens/popups/level_end_popup_ui.h"
#include "game/screens/scene_helpers.h"
#include "game/screens/screen_builders.h"

namespace UI {

using namespace engine;
using namespace art;

namespace {

constexpr float kOpeningSeconds = 1.3f;
// The closing clip keeps its alpha at full for the first .1 of this and fades over the other .2.
constexpr float kClosingSeconds = .3f;

/// A cannon at either side, and glints over the object that was cleaned. Nothing here hides that for long.
void AddCelebration(Object& content) {
  Object& celebration = ui::AddRect(content, "Celebration");
  // On enabling, this moves the object from "Origin" up to "Effects", where a scale or fade of
  // "Origin" no longer reaches it.
  celebration.Add<Popups::InnerPopupParticleHandler>()._root = content;
  for (const float side : {-1.f, 1.f}) {
    // The anchors come out at -.02 and 1.02 of the width, so the cannons stand just past the left
    // and right edges.
    Object& cannon = ui::AddRect(celebration, "Cannon", {.anchor = ui::Anchor::At(.5f + side * .52f, .42f)});
    cannon.SetLocalEulerAngles({0, 0, side * 24});
    for (Particles* pieces : AddConfetti(cannon, 380, true).SetActive(true).GetAllInChildren<Particles>()) {
      pieces->_shape = {.radius = 20, .angle = 26};
      pieces->_speed = {1100, 4200};
      pieces->_lifetime = {2.4f, 3};
      // The order matters with whole numbers: a count of 50 gives 100 / 3 = 33, whereas 2 / 3
      // taken first would be 0.
      pieces->_bursts[0].count = pieces->_bursts[0].count * 2 / 3;
    }
  }
  Particles& glints = AddTwinkles(ui::AddRect(celebration, "Glints", {}), 380);
  glints._size = {70, 170};
  glints._rate = 7;
  glints._isEmissionOn = glints._isUnscaled = true;
}

}  // namespace

void BuildLevelEndPopup(Object& root) {
  auto& popup = AddKeyedScreen<Popups::LevelEndPopupUI>(root, "LevelEndPopup", Popups::Enums::PopupTypes::LevelEndPopup,
                                                        canvas_order::kPopups);
  Object& screen = popup.GetObject();
  auto& group = screen.Add<ui::Group>();
  popup._backGroundInputBlocker = ui::AddRect(screen, "Blocker").Add<ui::TouchArea>();

  Object& effects = ui::AddRect(screen, "Effects");
  AddCelebration(ui::AddRect(effects, "Origin"));
  popup._levelStatusText = AddRibbon(screen, "Ribbon", {.anchor = ui::kTop, .position = {0, -300}}, "");
  popup._levelText =
      AddPill(screen, "Plaque", candy::kGold, {.anchor = ui::kTop, .position = {0, -140}, .size = {360, 104}}, "");
  // The clips scale this holder while Pulse works on the button inside it, so the two animations
  // do not overwrite each other's scale.
  Object& next = ui::AddRect(screen, "NextPlace", {.anchor = ui::kBottom, .position = {0, kBannerHeight + 170}});
  popup._nextLevelButton = AddButton(next, "Next", candy::kGreen, {.size = {560, 176}}, "Next");
  popup._nextLevelButton->Clicked.Add(&popup, &Popups::LevelEndPopupUI::OnNextLevelClicked);
  Pulse(popup._nextLevelButton->GetObject(), .04f, .9f);

  // AddRibbon and AddPill hand back the text, so the shape to scale is its parent.
  Object& ribbon = *popup._levelStatusText->GetObject().Parent();
  Object& plaque = *popup._levelText->GetObject().Parent();
  auto& detector = screen.Add<Utilities::AnimEventTriggerDetector>();
  const Clip opening = Clip(kOpeningSeconds)
                           .Field(group, &ui::Group::_alpha, {{0, 1}})
                           .Scale3(ribbon, {{0, {0, .5f, 1}}, {.45f, Vec3(1), Ease::OutBack}})
                           .Scale(popup._levelStatusText->GetObject(), PopIn(.15f, .4f))
                           .Scale(plaque, PopIn(.1f))
                           .Scale(next, PopIn(.35f, .4f))
                           .Event(kOpeningSeconds, Relay(detector, "OpeningFinished"));
  // It keeps taking touches while it fades: a tap aimed at "Next" as it goes must not land in the next level.
  const Clip closing = Clip(kClosingSeconds)
                           .Field(group, &ui::Group::_alpha, {{.1f, 1}, {kClosingSeconds, 0}})
                           .Scale(ribbon, PopOut())
                           .Scale(plaque, PopOut())
                           .Scale(next, PopOut())
                           .Event(kClosingSeconds, Relay(detector, "ClosingFinished"));
  popup._eventTriggerDetector = detector;
  popup._levelEndAnimator =
      AddUnscaledAnimator(screen).AddStartState("Open", opening).AddTriggeredState("End", closing);
}

}  // namespace UI
