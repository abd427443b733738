/*
 * Declares the panel that shows the level and the money and turns score events into counter rolls,
 * words, particles and haptics. The scene fills the public references before the panel is
 * initialised. A large reaction passes through a delay timer and then a mark that blocks repeats,
 * which an animation event or the closing of the panel clears. Clicks on restart and vibration
 * leave the panel as static events.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/core/utilities/tween_wrapper.h"
#include "game/screens/base_ui.h"
#include "game/screens/feedback_type.h"

class InputEventHandler;
class SettingsPopUp;

namespace UI::Panels {

/// The HUD: level, money, buttons, and the reactions to money won and lost. "Heaven" is the primary money and "hell"
/// the secondary, which has no counter and reacts by haptics only.
class GamePanelUI : public PanelUI {
 public:
  // Set by the scene.
  engine::Ref<InputEventHandler> _inputEventHandler;
  engine::Ref<engine::ui::Text> _levelText;
  engine::Ref<engine::ui::Button> _refreshLevelButton;
  engine::Ref<engine::ui::Button> _vibrateButton;
  // Exactly one of this and `_vibrateOn` is active after each ShowVibrationSwitch.
  engine::Ref<engine::Object> _vibrateOff;
  engine::Ref<engine::Object> _vibrateOn;
  engine::Ref<engine::Object> _hideableObjects;
  engine::Ref<SettingsPopUp> _settingsPopUp;  ///< Optional.
  engine::Ref<engine::ui::Button> _settingsButton;
  engine::Ref<engine::ui::Text> _heavenPositiveFeedbackText;
  engine::Ref<engine::ui::Text> _heavenNegativeFeedbackText;
  engine::Ref<engine::Animator> _heavenPositiveFeedbackAnimator;
  engine::Ref<engine::Animator> _heavenNegativeFeedbackAnimator;
  engine::Ref<engine::Animator> _heavenScoreAnimator;
  // Passes on the named events of the praise clip, which end the word and let the next praise
  // through.
  engine::Ref<Utilities::AnimEventTriggerDetector> _heavenPositiveFeedBackAnimEventTrigger;
  engine::Ref<Utilities::AnimEventTriggerDetector> _heavenNegativeFeedBackAnimEventTrigger;
  engine::Ref<engine::ui::Text> _currentPrimaryScoreText;
  engine::Ref<engine::ui::Text> _gainedPrimaryScoreText;
  engine::Ref<engine::ui::Text> _lostPrimaryScoreText;
  // Its object being active also serves as the mark that a burst is running.
  engine::Ref<engine::Animator> _heavenSmallFeedbackParticle;
  engine::Ref<Utilities::AnimEventTriggerDetector> _heavenSmallFeedbackParticleAnimEventTrigger;
  // One of these is picked at random each time the praise is shown.
  std::vector<std::string> _heavenPositiveFeedbacks;
  std::vector<std::string> _heavenNegativeFeedbacks;

  // Static, so that a listener needs no reference to the panel.
  static inline engine::Event<> VibrationButtonClicked;
  static inline engine::Event<> RestartLevelClicked;

  /// True while the chest room is open over the level.
  bool ChestroomOpen = false;

  InputEventHandler& InputDetector() const { return *_inputEventHandler; }

  /// Shows the level-selection button too.
  void OpenHideableObjects();
  void CloseHideableObjects();
  void OnShopOpening();
  void OnShopClosing();

 private:
  // The values index both the delay table and `_reactionDelays`, so the order here and in the
  // table must agree. The count stays last, as it sizes the array of timers.
  enum LargeReaction { kHeavenPositive, kHeavenNegative, kHellPositive, kHellNegative, kLargeReactionCount };

  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnBeforeClose() override;
  // The setting can also be changed in the settings popup, so the icons are refreshed from it on
  // each frame.
  void OnFrame() override { ShowVibrationSwitch(); }

  void BindButtons();
  void ListenToTheGame();
  void ListenToAnimations();
  void OnLevelSessionStarted();
  void OnRefreshButtonClicked();
  void OnVibrateButtonPressed();
  void OnSettingsButtonClicked();
  void OnRewardedGameOpened();
  void OnRewardedGameClosed();
  void ShowVibrationSwitch();

  void OnPrimaryScoreUpdated(int amount, bool showTextChange, FeedbackType feedback);
  void OnSecondaryScoreUpdated(int amount, FeedbackType feedback);
  void HeavenScoreTextChange(int amount, bool showTextChange);
  void ShowScore(int score);
  void PlaySmallFeedbackParticle();
  void StartLargeReaction(LargeReaction reaction);
  void ShowLargeReaction(LargeReaction reaction);
  void OnReactionAnimEvent(LargeReaction reaction, std::string_view name);
  void CloseReactionAnimators();

  std::array<Utilities::TweenWrapper, kLargeReactionCount> _reactionDelays;
  // Set when the delay has run out, not when the reaction is requested. While it holds a reaction,
  // further requests for that one are ignored.
  std::optional<LargeReaction> _playingReaction;
  Utilities::TweenWrapper _heavenScoreTween;
  // The number on screen at this moment, which may be halfway through a roll. The next roll starts
  // from it, so the counter does not jump.
  int _shownScore = 0;
  // Where the current roll ends.
  int _targetScore = 0;
  // Makes repeated shop openings and closings harmless to the other controls.
  bool _shopOpen = false;
  bool _wasRestartShown = true;                 // before the chest room
  std::unique_ptr<engine::Tracked> _whileOpen;  // owns the subscriptions of one opening
};

}  // namespace UI::Panels
