// The HUD's answers to money won and lost.
#include "game/core/haptics/vibration_manager.h"
#include "game/core/level_manager.h"
#include "game/core/utilities/extensions.h"
#include "game/screens/hud/game_panel_ui.h"

namespace UI::Panels {

using namespace engine;
using Managers::VibrationManager;

namespace {

// A roll takes this long whatever the sum, so a large change counts faster than a small one.
constexpr float kCountSeconds = .85f;
/// In the order of `LargeReaction`.
constexpr std::array kReactionDelays{.7f, .3f, .5f, .3f};

bool IsSmall(FeedbackType type) {
  return type == FeedbackType::SmallFeedback || type == FeedbackType::SmallAndLargeFeedback;
}

bool IsLarge(FeedbackType type) {
  return type == FeedbackType::LargeFeedback || type == FeedbackType::SmallAndLargeFeedback;
}

void Rattle() { VibrationManager::TriggerVibration(HapticType::MediumImpact, 1, 5, true); }

// Shows one randomly chosen phrase. The object is switched on before the trigger is set, because
// an animator forgets its state when it is switched off.
void Exclaim(Animator& animator, std::string_view trigger, ui::Text& text, const std::vector<std::string>& choices) {
  text._text = Utilities::Extensions::PickRandom(choices);
  animator.GetObject().SetActive(true);
  animator.SetTrigger(trigger);
}

}  // namespace

void GamePanelUI::ListenToAnimations() {
  Tracked* owner = _whileOpen.get();
  _heavenPositiveFeedBackAnimEventTrigger->AnimEventOccured.Add(
      owner, [this](std::string_view name) { OnReactionAnimEvent(kHeavenPositive, name); });
  _heavenNegativeFeedBackAnimEventTrigger->AnimEventOccured.Add(
      owner, [this](std::string_view name) { OnReactionAnimEvent(kHeavenNegative, name); });
  _heavenSmallFeedbackParticleAnimEventTrigger->AnimEventOccured.Add(owner, [this](std::string_view name) {
    if (name == "Finished") _heavenSmallFeedbackParticle->GetObject().SetActive(false);
  });
}

void GamePanelUI::OnPrimaryScoreUpdated(int amount, bool showTextChange, FeedbackType feedback) {
  HeavenScoreTextChange(amount, showTextChange);
  if (amount > 0 && IsSmall(feedback)) PlaySmallFeedbackParticle();
  if (IsLarge(feedback)) StartLargeReaction(amount > 0 ? kHeavenPositive : kHeavenNegative);
}

void GamePanelUI::OnSecondaryScoreUpdated(int amount, FeedbackType feedback) {
  if (amount > 0 && IsSmall(feedback)) Rattle();
  if (IsLarge(feedback)) StartLargeReaction(amount > 0 ? kHellPositive : kHellNegative);
}

void GamePanelUI::HeavenScoreTextChange(int amount, bool showTextChange) {
  // A running roll reads `_targetScore` through `this`, so it has to end before that field takes
  // its new value below.
  _heavenScoreTween.Cancel(true);
  if (amount > 0) {
    _gainedPrimaryScoreText->_text = fmt::format("+{0}", amount);
    _heavenScoreAnimator->SetTrigger("Gain");
  } else if (showTextChange) {
    _lostPrimaryScoreText->_text = fmt::format("-{0}", -amount);
    _heavenScoreAnimator->SetTrigger("Loss");
  }

  // The target is the session's total, not the shown number plus `amount`, so the counter ends on
  // the right sum even when changes overlap.
  _targetScore = Managers::LevelManager::Session().Score();
  // The start is captured once while the target is read on each step. From 100 to 125, an eased
  // progress of .5 gives 112.5, which is shown as 113.
  const auto count = [this, from = _shownScore](double progress) {
    ShowScore(static_cast<int>(std::lround(std::lerp(from, _targetScore, progress))));
  };
  _heavenScoreTween =
      tween::Value(*this, 0.f, 1.f, kCountSeconds, count).Ease(Ease::OutQuad).Unscaled().OnComplete([this] {
        ShowScore(_targetScore);
      });
}

void GamePanelUI::ShowScore(int score) {
  _shownScore = score;
  _currentPrimaryScoreText->_text = std::to_string(score);
}

void GamePanelUI::PlaySmallFeedbackParticle() {
  Object& burst = _heavenSmallFeedbackParticle->GetObject();
  // An active object means the last burst is still running: a further gain then adds neither coins
  // nor a rattle. The "Finished" event or the closing of the HUD switches it off again.
  if (burst.IsActive()) return;
  burst.SetActive(true);
  _heavenSmallFeedbackParticle->SetTrigger("Play");
  Rattle();
}

// Each reaction has its own timer, so a new request replaces only a pending one of the same kind.
// With the .7 s delay of `kHeavenPositive`, a second gain .2 s after the first moves the praise to
// .9 s. The success haptic does not wait for the timer.
void GamePanelUI::StartLargeReaction(LargeReaction reaction) {
  if (_playingReaction == reaction) return;
  _reactionDelays[reaction].Cancel(false);
  _reactionDelays[reaction] =
      AfterRealSeconds(kReactionDelays[reaction], [this, reaction] { ShowLargeReaction(reaction); });
  if (reaction == kHeavenPositive || reaction == kHellPositive) VibrationManager::Vibrate(HapticType::Success);
}

void GamePanelUI::ShowLargeReaction(LargeReaction reaction) {
  _playingReaction = reaction;
  // Both words go first, so that praise and scolding are not on screen together and a word that is
  // shown again starts afresh.
  CloseReactionAnimators();
  if (reaction == kHeavenPositive) {
    Exclaim(*_heavenPositiveFeedbackAnimator, "Success", *_heavenPositiveFeedbackText, _heavenPositiveFeedbacks);
  } else if (reaction == kHeavenNegative) {
    Exclaim(*_heavenNegativeFeedbackAnimator, "Fail", *_heavenNegativeFeedbackText, _heavenNegativeFeedbacks);
  }
}

void GamePanelUI::OnReactionAnimEvent(LargeReaction reaction, std::string_view name) {
  if (name == "FeedBackAnimEnd") CloseReactionAnimators();
  // This event comes shortly before the word is gone and lets the same reaction be requested
  // again. The comparison keeps a late event of one word from clearing the mark that another
  // reaction has set since.
  if (name == "OverlapReset" && _playingReaction == reaction) _playingReaction.reset();
}

void GamePanelUI::CloseReactionAnimators() {
  _heavenPositiveFeedbackAnimator->GetObject().SetActive(false);
  _heavenNegativeFeedbackAnimator->GetObject().SetActive(false);
}

}  // namespace UI::Panels
