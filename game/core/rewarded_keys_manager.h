#pragma once

#include "engine/scene/component.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {
class ChestOpeningMetaMiniGameManager;
}

namespace UI::Overlays::Floating3DItemOverlayUIElements {
class Floating3DRewardedKeyBubbleUIElement;
}

namespace Managers {

/// The keys: offers a key bubble in the levels that have one, fills the three slots, and opens the chest room over
/// the paused level for the third.
class RewardedKeysManager : public engine::Component {
 public:
  using ChestRoom = GameMechBehaviours::MetaMiniGames::ChestOpening::ChestOpeningMetaMiniGameManager;

  static constexpr int kKeysForChestRoom = 3;

  // Set by the scene.
  engine::Ref<ChestRoom> _heavenchestOpeningMetaMiniGameManager;

  static inline engine::Event<> RewardedGameOpening;
  static inline engine::Event<> RewardedGameOpened;
  /// Right after `RewardedGameOpened`.
  static inline engine::Event<ChestRoom&> ChestMiniGameOpening;
  static inline engine::Event<> RewardedGameClosed;
  /// A key has been put into its slot.
  static inline engine::Event<> BubblePopped;

  /// Money from the chests that were opened without a video, since launch.
  static int SessionScoreOnlyNonRewarded() { return _sessionScoreOnlyNonRewarded; }
  static int SessionSecondaryScoreOnlyNonRewarded() { return _sessionSecondaryScoreOnlyNonRewarded; }
  static int CollectedKeyCountOnThisLevel();
  static bool IsThisLevelCollected() { return CollectedKeyCountOnThisLevel() > 0; }
  static bool ThisLevelKeysAreEnabled();
  /// Null until it has first been opened.
  static ChestRoom* ChestOpeningMetaMiniGameManager();

  /// At the end of a level: pops a bubble that is still floating, and calls `onChecked` at once or, when that key was
  /// the third, after the chest room.
  static void CheckKeysAndDo(engine::Action onChecked);

  void Initialize();
  /// Brings the key bubble back after a meta-game, if the level still has one to give.
  void ReopenKeyLayer();
  void OpenChestGame();
  void CloseChestGame();

 private:
  enum class RoomState { Closed, Opening, Open, Closing };
  using KeyBubble = UI::Overlays::Floating3DItemOverlayUIElements::Floating3DRewardedKeyBubbleUIElement;

  void OnStart() override;
  void OnRewardedKeyBubblePopped(KeyBubble& bubble);
  /// At that point of the screen, turned so.
  void OnMiniGameInGameKeyCollected(engine::Vec3 screenPosition, engine::Quat rotation);
  void OnLevelSessionStarted();
  void OnLevelSessionCompleted();
  void OnChestGameFinished();
  void OnKeyCountUpdated();
  void OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore);
  void ShowChestRoom();
  void HideChestRoom();

  static inline engine::Ref<RewardedKeysManager> _instance;
  static inline int _sessionScoreOnlyNonRewarded = 0;
  static inline int _sessionSecondaryScoreOnlyNonRewarded = 0;

  engine::Ref<ChestRoom> _currentChestOpeningMetaMiniGameManager;
  RoomState _roomState = RoomState::Closed;
  engine::Action _afterChestRoom;  // the end of a level, waiting
};

}  // namespace Managers
