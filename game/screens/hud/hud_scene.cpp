/*
 * Builds the HUD's objects and animations and hands them to `GamePanelUI` through its public
 * references. The names are a contract with that class: the triggers "Gain", "Loss", "Play",
 * "Success" and "Fail", and the events "Finished", "OverlapReset" and "FeedBackAnimEnd", must
 * match the strings it uses. The animators run on unscaled time, as do the panel's counter and
 * delays. BuildHud calls the helpers in turn and returns the panel's canvas and that of the
 * settings controls.
 */
#include "art/effects/effects.h"
#include "game/core/input/input_event_handler.h"
#include "game/screens/hud/game_panel_ui.h"
#include "game/screens/hud/hud_layout.h"
#include "game/screens/hud/vibration_icons.h"
#include "game/screens/scene_helpers.h"
#include "game/screens/screen_builders.h"

namespace UI {

using namespace engine;
using namespace art;
using Panels::GamePanelUI;
using Utilities::AnimEventTriggerDetector;

namespace {

// Shared by the counter and the coin burst, so that the coins stay on the counter if it is moved.
constexpr ui::Place kCounterPlace{.anchor = ui::kTopRight, .position = hud_layout::kMoneyCounter};
constexpr float kExclamationSeconds = 1.3f;

/// Returns the canvas of the settings controls.
ui::Canvas& AddHideables(GamePanelUI& hud) {
  Object& group = ui::AddRect(hud.GetObject(), "Hideables");
  hud._hideableObjects = group;
  hud._levelText = AddPill(group, "Level", candy::kViolet,
                           {.anchor = ui::kTop, .position = {0, hud_layout::kTopRow}, .size = {320, 100}}, "");
  hud._refreshLevelButton = AddIconButton(group, "Restart", candy::kBlue, hud_layout::kRestartButton, Icon::Restart);

  // These two buttons get a canvas of their own, which the caller receives separately. It is still
  // a child of the group, so hiding the hideables hides it as well.
  Object& controls = AddScreen(group, "SettingsControls", canvas_order::kHud).SetActive(true);
  hud._settingsButton = AddIconButton(controls, "Settings", candy::kBlue, hud_layout::kSettingsButton, Icon::Gear);
  hud._vibrateButton = AddBareButton(controls, "Vibration", hud_layout::kVibrationButton);
  const VibrationIcons icons = AddVibrationIcons(BodyOf(*hud._vibrateButton), {.size = Vec2(hud_layout::kButtonSize)});
  hud._vibrateOn = icons.on;
  hud._vibrateOff = icons.off;
  return *controls.Get<ui::Canvas>();
}

/// A change of money, which floats from one height to another under the counter while that jumps.
Clip ChangeClip(Object& pill, Object& shown, Object& hidden, float from, float to) {
  // The popup grows from .7 to full size in .18 s, holds, and shrinks to nothing between .7 and .9
  // s, when it is switched off. Meanwhile the pill swells to 1.13 and is back to 1 by .4 s.
  constexpr float kSeconds = .9f;
  Clip clip(kSeconds);
  // Gain and loss share the space under the counter, so each clip first switches the other one
  // off. Otherwise a loss right after a gain would leave the gain's text standing where its own
  // clip was cut short.
  clip.Active(hidden, {{0, false}})
      .Active(shown, {{0, true}, {kSeconds, false}})
      .Position(shown, {{0, {20, from, 0}}, {kSeconds, {20, to, 0}, Ease::InQuad}})
      .Scale(shown, {{0, .7f}, {.18f, 1, Ease::OutBack}, {.7f, 1}, {kSeconds, 0, Ease::InQuad}})
      .Scale(pill, {{0, 1.04f}, {.08f, 1.13f, Ease::OutQuad}, {.4f, 1, Ease::OutBack}});
  return clip;
}

void AddMoneyCounter(GamePanelUI& hud) {
  Object& counter = ui::AddRect(hud.GetObject(), "Money", kCounterPlace);
  hud._currentPrimaryScoreText = AddCoinPill(counter, "Pill", {});
  hud._gainedPrimaryScoreText = ui::AddText(counter, "Gain", "", Headline(76, candy::kGold.outline));
  hud._gainedPrimaryScoreText->_style.color = Rgb(0xFFF06A);
  hud._lostPrimaryScoreText = ui::AddText(counter, "Loss", "", Headline(76, candy::kRed.outline));

  // The pill is child 0 because it was added before the two texts. Adding anything to the counter
  // ahead of it would make the clips scale the wrong object.
  Object& pill = counter.Child(0);
  Object& gain = hud._gainedPrimaryScoreText->GetObject().SetActive(false);
  Object& loss = hud._lostPrimaryScoreText->GetObject().SetActive(false);
  // The heights give the direction: a gain rises from -225 to -170, and a loss sinks from -200 to
  // -270.
  hud._heavenScoreAnimator = AddUnscaledAnimator(counter)
                                 .AddTriggeredState("Gain", ChangeClip(pill, gain, loss, -225, -170))
                                 .AddTriggeredState("Loss", ChangeClip(pill, loss, gain, -200, -270));
}

Particles& AddSpray(Object& parent, ParticleSprite sprite, int count, Range size, Range speed) {
  Particles& spray = AddBurst(parent, "Spray", sprite, count);
  spray._shape = {.kind = EmitterShape::Kind::Circle, .radius = 30};
  spray._lifetime = {.55f, .85f};
  spray._size = size;
  spray._speed = speed;
  spray._spin = {-200, 200};
  // Matches the unscaled animators, so that the particles and the clip that ends them keep the
  // same time.
  spray._isUnscaled = true;
  return spray;
}

void AddCoinBurst(GamePanelUI& hud) {
  // Starts switched off, since PlaySmallFeedbackParticle takes an active object for a burst in
  // progress and would return at once.
  Object& burst = ui::AddRect(hud.GetObject(), "CoinBurst", kCounterPlace).SetActive(false);
  Object& coin = ui::AddRect(burst, "Origin", {.position = {-92, 0}});
  // The pull is downwards, so the coins fly out and then drop.
  AddSpray(coin, ParticleSprite::Coin, 8, {38, 58}, {320, 620})._acceleration = kUp * -1100.f;
  AddSpray(coin, ParticleSprite::Sparkle, 7, {50, 90}, {250, 520});
  auto& detector = burst.Add<AnimEventTriggerDetector>();
  hud._heavenSmallFeedbackParticleAnimEventTrigger = detector;
  // The clip moves nothing and serves as a timer. Its .9 s leave room for the longest particle
  // life of .85 s before "Finished" switches the object off.
  hud._heavenSmallFeedbackParticle =
      AddUnscaledAnimator(burst).AddTriggeredState("Play", Clip(.9f).Event(.9f, Relay(detector, "Finished")));
}

/// A word that leaps out above the play area. Its animator and detector are on the text's grandparent.
ui::Text& AddExclamation(Object& parent, const std::string& trigger, Color color, Color outline, Curve3 swing) {
  // Measured from the top, so that on a short screen it keeps below the description rather than over it.
  Object& root = ui::AddRect(parent, trigger, {.anchor = ui::kTop, .position = {0, -600}}).SetActive(false);
  // The clip moves, scales and turns this child and not the root, so particles added to the root
  // do not shrink and swing with the word.
  Object& word = ui::AddRect(root, "Word");
  ui::TextStyle style = Headline(148, outline);
  style.color = color;
  style.arcRadius = 1300;
  // The phrases differ in length, and each has to fit the same box of 720 by 200.
  style.shrinksToFit = true;
  auto& detector = root.Add<AnimEventTriggerDetector>();
  // "OverlapReset" comes at 1.3 - .3 = 1 s and "FeedBackAnimEnd" at 1.3 s. A scolding requested
  // right at the reset waits its own .3 s delay and so appears about when the old word ends.
  AddUnscaledAnimator(root).AddTriggeredState(
      trigger, Clip(kExclamationSeconds)
                   .Scale(word, PopInAndOut(0, kExclamationSeconds))
                   .Rotation(word, std::move(swing))
                   .Position(word, {{0, {0, -40, 0}}, {kExclamationSeconds, {0, 20, 0}, Ease::OutCubic}})
                   .Event(kExclamationSeconds - .3f, Relay(detector, "OverlapReset"))
                   .Event(kExclamationSeconds, Relay(detector, "FeedBackAnimEnd")));
  return ui::AddText(word, "Text", "", style, {.size = {720, 200}});
}

void AddPraise(GamePanelUI& hud) {
  hud._heavenPositiveFeedbacks = {"Sparkling!", "Spotless!", "So shiny!", "Amazing!", "Perfect!", "Great job!"};
  hud._heavenPositiveFeedbackText = AddExclamation(hud.GetObject(), "Success", Rgb(0xFFE84A), Rgb(0x5829BE),
                                                   {{0, {0, 0, 16}}, {.8f, {0, 0, 3}, Ease::OutElastic}});
  // Two steps up from the text: first "Word", then the root that holds the animator and the
  // detector. Another level in AddExclamation would need another step here and in AddScolding.
  Object& root = *hud._heavenPositiveFeedbackText->GetObject().Parent()->Parent();
  hud._heavenPositiveFeedbackAnimator = root.Get<Animator>();
  hud._heavenPositiveFeedBackAnimEventTrigger = root.Get<AnimEventTriggerDetector>();
  Particles& stars = AddSpray(root, ParticleSprite::Star, 20, {36, 72}, {700, 1500});
  stars._colors = {kPartyColors.begin(), kPartyColors.end()};
  // The spray was added after the word; this puts it ahead of the word among the root's children,
  // so that the stars do not cover the text.
  stars.GetObject().SetSiblingIndex(0);
}

void AddScolding(GamePanelUI& hud) {
  hud._heavenNegativeFeedbacks = {"Oops!", "Uh-oh!", "Careful!", "So messy!"};
  // The word stands still until .15 s and then shakes by 9 degrees until .8 s. The second key at
  // .8 s sets it straight again.
  hud._heavenNegativeFeedbackText =
      AddExclamation(hud.GetObject(), "Fail", kWhite, candy::kRed.outline,
                     {{.15f, {0, 0, 0}}, {.8f, {0, 0, 9}, Ease::Shake}, {.8f, {0, 0, 0}}});
  Object& root = *hud._heavenNegativeFeedbackText->GetObject().Parent()->Parent();
  hud._heavenNegativeFeedbackAnimator = root.Get<Animator>();
  hud._heavenNegativeFeedBackAnimEventTrigger = root.Get<AnimEventTriggerDetector>();
}

}  // namespace

// The hideables, the burst, the counter and the words are added in that order, and the settings
// last. AddHideables has to run before its canvas can be returned.
HudCanvases BuildHud(Object& root) {
  auto& hud = AddKeyedScreen<GamePanelUI>(root, "Hud", Panels::Enums::PanelTypes::GamePanel, canvas_order::kHud);
  Object& panel = hud.GetObject();
  hud._inputEventHandler = panel.Add<InputEventHandler>();
  ui::Canvas& settingsCanvas = AddHideables(hud);
  AddCoinBurst(hud);
  AddMoneyCounter(hud);
  AddPraise(hud);
  AddScolding(hud);
  hud._settingsPopUp = BuildSettings(panel);
  return {*panel.Get<ui::Canvas>(), settingsCanvas};
}

}  // namespace UI
