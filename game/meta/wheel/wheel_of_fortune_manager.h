#pragma once

#include <array>
#include <vector>

#include "game/core/mini_game_manager.h"
#include "game/meta/wheel/wheel.h"
#include "game/meta/wheel/wheel_3d_button.h"
#include "game/screens/rewarded_video.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

/// The mega wheel to make when the next level is of that game.
struct RewardedWheelProperties {
  ::MiniGameTypes MiniGameTypes{};
  engine::Template<RewardedWheel> _wheel;
};

/// What one wheel level holds: the free wheel, its buttons, and the mega wheels to choose from.
class WheelOfFortuneLevelManager : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<SoftWheel> softWheel;
  engine::Ref<Wheel3DButton> turnButton;
  engine::Ref<Wheel3DButton> noThanksButton;
  engine::Ref<Wheel3DButton> rewardedButton;
  std::vector<RewardedWheelProperties> _rewardedWheelLevels;
  engine::Template<RewardedWheel> _defaultRewardedWheel;

  /// Made by `InitializeRewardedWheel`.
  engine::Ref<RewardedWheel> rewardedWheel;

  /// Makes this level's mega wheel, hidden, for the coming game.
  void InitializeRewardedWheel();
  /// The free wheel, then the mega wheel.
  std::array<Wheel*, 2> Wheels() const { return {softWheel.Get(), rewardedWheel.Get()}; }
};

/// A level of its own between the cleaning games: free spins of a wheel for money or a tool of the next game, then one
/// mega spin offered for a rewarded video. However the player leaves, the level is won.
class WheelOfFortuneManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr std::string_view kPlacement = "WheelRewarded";

  /// The running wheel level, from its creation; empty once it is destroyed. Parts find their game with `GameOf`.
  static inline engine::Ref<WheelOfFortuneManager> Instance;

  // Set by the scene.
  int _wheelTurnChance = 1;
  engine::Ref<WheelOfFortuneLevelManager> currentLevel;

  /// The mini-game of the next level.
  MiniGameTypes _upcomingMiniGame{};

  bool HideRestartButton() const override { return true; }

  /// The wheel that a turn input spins now.
  Wheel* CurrentWheel() const { return _currentWheel.Get(); }
  bool IsMegaWheelCurrent() const { return _currentIsRewarded; }

 private:
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override;

  void Subscribe();
  void OnTurnButtonClicked();
  void OnTurnComplete();
  void SwitchToMegaWheel();
  void OnRewardedPressed();
  void OnRewardedAdWatched(const UI::RewardedResult& result);
  void OnNoThanksClicked();

  engine::Ref<Wheel> _currentWheel;
  bool _currentIsRewarded = false;
  bool _animInProgress = false;
  int _freeSpinCounter = 0;
  bool _noThanksClickDisabled = false;
  UI::RewardedResultListener _rewardedListener;
};

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
