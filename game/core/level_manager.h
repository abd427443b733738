#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/level_ids.h"
#include "game/screens/feedback_type.h"

namespace GameMechBehaviours::Level {

/// A level that can be played: one variant of a mini-game.
class LevelData {
 public:
  explicit LevelData(LevelIDs levelID) : _levelID(levelID) {}

  LevelIDs LevelID() const { return _levelID; }
  MiniGameTypes MiniGameType() const { return TypeOf(_levelID); }
  int MiniGameLevel() const { return VariantOf(_levelID); }

 private:
  LevelIDs _levelID;
};

}  // namespace GameMechBehaviours::Level

namespace Managers {

/// How a level ended: whether it was won, then a flag that is always false. The level-end popup's parameters.
using LevelResult = std::array<bool, 2>;

/// The endless sequence of levels: loads each, keeps its money, restarts it and chooses the next.
class LevelManager : public engine::Component {
  struct PrivateSessionData;

 public:
  using FeedbackType = UI::Panels::FeedbackType;
  using LevelData = GameMechBehaviours::Level::LevelData;

  /// A read-only view of the running level: every getter reads the newest session, so one view serves all levels.
  class SessionData {
   public:
    /// Counts on past the end of the level order.
    int CurrentLevelIndex() const { return Record()._currentLevelIndex; }
    LevelIDs CurrentLevelID() const { return Record()._currentLevelId; }
    MiniGameTypes MiniGameType() const { return Record()._miniGameType; }
    int MiniGameLevelIndex() const { return Record()._miniGameLevelIndex; }
    /// The letters of the mini-game's group: "F".
    std::string GameType() const { return Record()._gameType; }
    /// The mini-game's title; may be empty.
    const std::string& GameDescription() const { return Record()._gameDescription; }
    /// Saved money, with what the level has earned so far.
    int Score() const { return Record()._score; }
    int SecondaryScore() const { return Record()._secondaryScore; }
    /// The offer in front of the level: its kind + 1, or 0 or -1 for none.
    int RewardedPopupType() const { return Record()._rewardedPopupType; }
    bool IsPrimaryMoneyBubbledLevel() const { return Record()._isPrimaryMoneyBubbledLevel; }
    bool IsSecondaryMoneyBubbledLevel() const { return Record()._isSecondaryMoneyBubbledLevel; }
    bool IsKeyUsingLevel() const { return Record()._isKeyUsingLevel; }
    bool HasPlayedThisMiniGameBefore() const { return Record()._hasPlayedThisMiniGameBefore; }
    int CurrentLevelSessionShreddedCount() const { return Record()._thisLevelShreddedMoneyCount; }
    int CurrentLevelSessionPlacedCount() const { return Record()._thisLevelPlacedMoneyCount; }
    int CurrentLevelSessionStartMoneyCount() const { return Record()._moneyCount; }
    int CurrentLevelSessionMoneysLeftCount() const {
      return CurrentLevelSessionStartMoneyCount() - CurrentLevelSessionPlacedCount() -
             CurrentLevelSessionShreddedCount();
    }

   private:
    static const PrivateSessionData& Record() { return _currentSession.value(); }
  };

  /// Set by the scene: every level there is. `Initialize` replaces it with the levels in playing order.
  std::vector<LevelData> _levels;

  /// The level may start: any interstitial is over.
  static inline engine::Event<> LevelDataLoaded;
  static inline engine::Event<> LevelSessionStarted;
  /// A notice for whoever would like to hear of the front offer opening; nothing does, so nothing raises it.
  static inline engine::Event<> FrontMicroGameStarted;
  static inline engine::Event<> FrontMicroGameFinished;
  static inline engine::Event<> EndMicroGameStarted;
  static inline engine::Event<> EndMicroGameFinished;
  static inline engine::Event<const LevelResult&> LevelSessionCompleted;
  static inline engine::Event<> LevelRestarted;
  /// Money earned in the mini-game, already added to the session.
  static inline engine::Event<int, FeedbackType> Scored;
  static inline engine::Event<int, FeedbackType> SecondaryScored;
  /// Saved money changed outside it: the amount, whether to show it as text, and the reaction.
  static inline engine::Event<int, bool, FeedbackType> NonMiniGameRelatedScoreUpdated;
  static inline engine::Event<int, bool, FeedbackType> NonMiniGameRelatedSecondaryScoreUpdated;
  /// For the placed and shredded money above; never raised.
  static inline engine::Event<> MoneyCountChanged;

  /// Set once the levels are ordered and the first is loading.
  static inline bool IsInitialized = false;

  /// False until the first level has been loaded.
  static bool HasSession() { return _currentSession.has_value(); }
  /// Always shows the newest level. Throws when there is none yet.
  static const SessionData& Session() {
    static constexpr SessionData kView{};
    _currentSession.value();
    return kView;
  }

  void Initialize();
  /// The level chosen on the selection page, else the one that was left for it, else the following one.
  void LoadNextLevel();
  /// Makes the running level count as the one before that index, so that it is played next.
  void PlaceBefore(int levelIndex);

  /// Level ends reach attribution through the SDK's own tracking, so this has nothing to add.
  void SendAdjustEvent(int /*levelIndex*/) {}

  MiniGameTypes GetNextMiniGameType() const;
  /// Its first place in the playing order, or -1.
  int FindLevelIndex(LevelIDs levelID) const;

 private:
  engine::Routine LoadLevel(int levelIndex);
  void StartLoading(int levelIndex);
  void ListenToTheGame();
  void OpenSession(int levelIndex);
  void HearThisLevelsRoad();
  void AnnounceAfterInterstitial();
  engine::Routine WaitForAConnection();
  void OnMiniGameStarted();
  static void OnMiniGameFinished(const LevelResult& result);
  void OnLevelSessionCompleted();
  void AnnounceRestart();
  void OnRestartLevelClicked();
  void OnMiniGameScored(int amount, FeedbackType feedback);
  void OnMiniGameSecondaryScored(int amount, FeedbackType feedback);
  void OnRealScoreUpdated(int amount, bool showText, FeedbackType feedback);
  void OnRealSecondaryScoreUpdated(int amount, bool showText, FeedbackType feedback);
  void OnMiniGameRestartedWithoutOwnRestartOption();
  void OnMiniGameRestartedWithHasOwnRestartOption();
  static void AddToSession(int PrivateSessionData::*money, int amount);
  int PlaceOf(int levelIndex) const { return levelIndex % static_cast<int>(_levels.size()); }

  /// The running level's record, which only this manager changes.
  struct PrivateSessionData {
    PrivateSessionData(int levelIndex, LevelData level, int rewardedPopupType);

    MiniGameTypes _miniGameType;
    LevelIDs _currentLevelId;
    int _currentLevelIndex;
    int _miniGameLevelIndex;
    int _score;
    int _secondaryScore;
    int _rewardedPopupType;
    bool _isPrimaryMoneyBubbledLevel;
    bool _isSecondaryMoneyBubbledLevel;
    bool _isKeyUsingLevel;
    bool _hasPlayedThisMiniGameBefore;
    std::string _gameDescription;
    std::string _gameType;
    // No game of ours places or shreds money, so these stay 0.
    int _thisLevelShreddedMoneyCount = 0;
    int _thisLevelPlacedMoneyCount = 0;
    int _moneyCount = 0;
  };

  static inline std::optional<PrivateSessionData> _currentSession;

  std::optional<engine::Tracked> _relays;  // owns the subscriptions that last for one load
};

}  // namespace Managers
