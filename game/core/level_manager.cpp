// The road of one level, in order. Each step names the file that takes it; this file reads in the same order.
//
//  1. `LoadLevel` (here) makes the session: the level at that place of "LevelOrder", the money saved so far and the
//     offer in front. It listens to the host once for this load, and lets an interstitial play if one is due.
//  2. `LevelDataLoaded`: the host (mini_game_system_manager.cpp) builds the level's game from the catalogue, lends it
//     the lighting, relays its events and activates it (mini_game_manager.cpp): the game's set-up hook, its tool box,
//     its tool, then `Started`.
//  3. `OnMiniGameStarted` (here): the level is tracked, unlocked on the level page, and `LevelSessionStarted` goes out;
//     the key bubble and the thumbnail of the level (rewarded_keys_manager.cpp, level_thumbnails.cpp) hear of it.
//  4. The front offer, if the session has one, opens and closes; then the money bubbles come (game_manager.cpp) and
//     play begins with the game's after-activation hook.
//  5. Play: each `GainScore` is added to the session here and shown by the HUD (game_panel_ui.cpp).
//  6. `FinishMiniGame`: the tool box stops answering, the tutorial hand goes, and the key check may open the chest
//     room and wait for it (rewarded_keys_manager.cpp). Then the host sends "GD_LevelComplete" (unless the level was
//     left for another on the level page), keeps the last picture, deactivates the game (haptics stop, the tool box
//     closes, the money bubbles close) and destroys it.
//  7. `MiniGameFinished` (here): the level end is tracked and `LevelSessionCompleted` opens the level-end popup
//     (game_manager.cpp), whose "next" comes back to `LoadNextLevel`: the level chosen on the page, else the one that
//     was left for it, else the following one; and so to step 1.
//
// A restart leaves the road at any step after 2: the session's earnings are dropped, `LevelRestarted` has the host
// destroy the game, and step 1 runs again for the same place.

#include "game/core/level_manager.h"

#include "engine/core/log.h"
#include "game/core/config/game_config.h"
#include "game/core/connection_checker_manager.h"
#include "game/core/game_manager.h"
#include "game/core/level_selection/level_selection_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/no_touch_interstitial_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/core/utilities/extensions.h"
#include "game/screens/hud/game_panel_ui.h"
#include "game/screens/tutorial/tutorial_manager.h"
#include "sdk/core/zembrix_sdk.h"

using namespace engine;
using com::zembrix::levelselection::LevelSelectionManager;
using sdk::ZembrixSDK;

namespace Managers {
namespace {

using Host = MiniGameSystemManager;

std::string PlayedKey(std::string_view gameType) { return fmt::format("MiniGamePlayed_{}", gameType); }

/// Calls `handler` at the next raise only.
template <class... Args, class Handler>
void AddOnce(Event<Args...>& event, Tracked& owner, Handler handler) {
  event.Add(&owner, [&event, &owner, handler](Args... args) {
    event.RemoveAll(&owner);
    handler(args...);
  });
}

}  // namespace

LevelManager::PrivateSessionData::PrivateSessionData(int levelIndex, LevelData level, int rewardedPopupType)
    : _miniGameType(level.MiniGameType()),
      _currentLevelId(level.LevelID()),
      _currentLevelIndex(levelIndex),
      _miniGameLevelIndex(level.MiniGameLevel()),
      _score(GameDataManager::Score()),
      _secondaryScore(GameDataManager::SecondaryScore()),
      _rewardedPopupType(rewardedPopupType),
      _gameType(GroupName(_miniGameType)) {
  _isPrimaryMoneyBubbledLevel = GameConfig::CanGameShowPrimaryMoneyBubble(_gameType);
  _isSecondaryMoneyBubbledLevel = GameConfig::CanGameShowSecondaryMoneyBubble(_gameType);
  _isKeyUsingLevel = GameConfig::CanGameShowCollectableKeys(_gameType);
  _hasPlayedThisMiniGameBefore = Preferences::GetInt(PlayedKey(_gameType)) > 0;
  _gameDescription = GameConfig::GetMiniGameDescription(_gameType);
}

void LevelManager::Initialize() {
  GameConfig::KeepLevelsThatExist([this](LevelIDs id) { return FindLevelIndex(id) >= 0; });
  std::vector<LevelData> ordered;
  for (const LevelIDs id : GameConfig::LevelOrder()) {
    if (const int record = FindLevelIndex(id); record >= 0) ordered.push_back(_levels[record]);
  }
  _levels = std::move(ordered);
  if (_levels.empty()) {
    Log::Error("No Levels Found!");
    return;
  }

  ListenToTheGame();
  LevelSelectionManager::Initialize(Utilities::Extensions::ConvertListValuesToInt(GameConfig::LevelOrder()),
                                    Utilities::Extensions::ConvertListValuesToInt(GameConfig::LevelCompletedOrder()));
  DefaultNamespace::NoTouchInterstitialManager::Instance->Initialize();
  StartLoading(GameDataManager::CurrentLevel());
  IsInitialized = true;
}

void LevelManager::ListenToTheGame() {
  LevelSessionCompleted.Add(this, &LevelManager::OnLevelSessionCompleted);
  UI::Panels::GamePanelUI::RestartLevelClicked.Add(this, &LevelManager::OnRestartLevelClicked);
  Host::MiniGameScored.Add(this, &LevelManager::OnMiniGameScored);
  Host::MiniGameSecondaryScored.Add(this, &LevelManager::OnMiniGameSecondaryScored);
  Host::MiniGameRestartedWithoutOwnRestartOption.Add(this, &LevelManager::OnMiniGameRestartedWithoutOwnRestartOption);
  Host::MiniGameRestartedWithHasOwnRestartOption.Add(this, &LevelManager::OnMiniGameRestartedWithHasOwnRestartOption);
  GameDataManager::RealScoreUpdated.Add(this, &LevelManager::OnRealScoreUpdated);
  GameDataManager::RealSecondaryScoreUpdated.Add(this, &LevelManager::OnRealSecondaryScoreUpdated);
}

void LevelManager::OnMiniGameScored(int amount, FeedbackType feedback) {
  AddToSession(&PrivateSessionData::_score, amount);
  Scored(amount, feedback);
}

void LevelManager::OnMiniGameSecondaryScored(int amount, FeedbackType feedback) {
  AddToSession(&PrivateSessionData::_secondaryScore, amount);
  SecondaryScored(amount, feedback);
}

void LevelManager::OnRealScoreUpdated(int amount, bool showText, FeedbackType feedback) {
  AddToSession(&PrivateSessionData::_score, amount);
  NonMiniGameRelatedScoreUpdated(amount, showText, feedback);
}

void LevelManager::OnRealSecondaryScoreUpdated(int amount, bool showText, FeedbackType feedback) {
  AddToSession(&PrivateSessionData::_secondaryScore, amount);
  NonMiniGameRelatedSecondaryScoreUpdated(amount, showText, feedback);
}

void LevelManager::AddToSession(int PrivateSessionData::*money, int amount) {
  int& total = _currentSession.value().*money;
  total = Data::SaturatedSum(total, amount);
}

void LevelManager::StartLoading(int levelIndex) {
  // Leaves room for the level's number and for the index after it.
  StartRoutine(LoadLevel(std::clamp(levelIndex, 0, INT_MAX - 1)));
}

// The road, from this side: each call is a step of the comment at the top, or what sets up the steps that follow.
Routine LevelManager::LoadLevel(int levelIndex) {
  OpenSession(levelIndex);        // 1
  HearThisLevelsRoad();           // 3, 4, 6 and 7 come back here
  AnnounceAfterInterstitial();    // 2, at once or when the interstitial ends
  co_await WaitForAConnection();  // beside 2, where the no-connection popup is on
}

void LevelManager::OpenSession(int levelIndex) {
  const int place = PlaceOf(levelIndex);
  const std::vector<int> offers = GameConfig::FrontMicroGameOrder();
  _currentSession = PrivateSessionData(levelIndex, _levels[place], place < std::ssize(offers) ? offers[place] : -1);
}

void LevelManager::HearThisLevelsRoad() {
  Tracked& load = _relays.emplace();  // which drops whatever the last load left waiting
  AddOnce(Host::MiniGameStarted, load, [this](MiniGameTypes) { OnMiniGameStarted(); });
  AddOnce(Host::FrontMicroGameFinished, load, [](MiniGameTypes) { FrontMicroGameFinished(); });
  AddOnce(Host::EndMicroGameStarted, load, [](MiniGameTypes) { EndMicroGameStarted(); });
  AddOnce(Host::EndMicroGameFinished, load, [](MiniGameTypes) { EndMicroGameFinished(); });
  AddOnce(Host::MiniGameFinished, load, [](MiniGameTypes, const LevelResult& result) { OnMiniGameFinished(result); });
}

void LevelManager::AnnounceAfterInterstitial() {
  if (!ZembrixSDK::IsInterstitialAdReady() || ZembrixSDK::IsInterstitialInGap()) {
    LevelDataLoaded();
    return;
  }
  namespace Interstitial = sdk::ZembrixEvent::Advertisement::Interstitial;
  static constexpr std::array kEndings{Interstitial::kOnAdDisplayFailedEvent, Interstitial::kOnAdHiddenEvent};
  const auto onAdEnded = [this](const sdk::Value&) {
    for (const std::string_view ending : kEndings) ZembrixSDK::RemoveListeners(ending, &*_relays);
    LevelDataLoaded();
  };
  for (const std::string_view ending : kEndings) ZembrixSDK::AddListener(ending, &*_relays, onAdEnded);
  ZembrixSDK::ShowInterstitialAd();
}

Routine LevelManager::WaitForAConnection() {
  if (!GameConfig::IsNoConnectionPopupActive()) co_return;
  ConnectionCheckerManager& connection = GameManager::ConnectionCheckerManager();
  if (!ConnectionCheckerManager::CheckIsConnectionValid()) connection.OpenPopup();
  co_await wait::Until(ConnectionCheckerManager::CheckIsConnectionValid);
  connection.ClosePopup();
}

void LevelManager::OnMiniGameStarted() {
  ZembrixSDK::TrackLevelStart();
  LevelSelectionManager::UpdateLevelSelection(static_cast<int>(Session().CurrentLevelID()));
  GameConfig::SaveToLevelCompletedOrder(Session().CurrentLevelID());
  LevelSessionStarted();
}

void LevelManager::OnMiniGameFinished(const LevelResult& result) {
  ZembrixSDK::TrackLevelEnd();
  LevelSessionCompleted(result);
}

void LevelManager::OnLevelSessionCompleted() {
  TutorialManager::HideHand();
  if (!Session().HasPlayedThisMiniGameBefore()) Preferences::SetInt(PlayedKey(Session().GameType()), 1);
}

void LevelManager::LoadNextLevel() {
  std::optional<int>& returnTo = LevelSelectionManager::LastLevelIndex;
  const std::optional<int> chosen = std::exchange(LevelSelectionManager::SelectedLevelIndex, std::nullopt);
  const int next = chosen.value_or(returnTo.value_or(Session().CurrentLevelIndex() + 1));
  if (returnTo == next) returnTo.reset();
  StartLoading(next);
}

void LevelManager::AnnounceRestart() {
  // The level's earnings are dropped, also for a game that keeps its session.
  _currentSession->_score = GameDataManager::Score();
  _currentSession->_secondaryScore = GameDataManager::SecondaryScore();
  LevelRestarted();
}

void LevelManager::OnMiniGameRestartedWithoutOwnRestartOption() { OnRestartLevelClicked(); }

void LevelManager::OnMiniGameRestartedWithHasOwnRestartOption() { AnnounceRestart(); }

void LevelManager::OnRestartLevelClicked() {
  if (!Host::IsPlaying()) return;
  AnnounceRestart();
  // A game that restarts itself is still there, and must not get a twin.
  if (!Host::CurrentMiniGameManager()) StartLoading(Session().CurrentLevelIndex());
}

void LevelManager::PlaceBefore(int levelIndex) { _currentSession.value()._currentLevelIndex = PlaceOf(levelIndex - 1); }

MiniGameTypes LevelManager::GetNextMiniGameType() const {
  return _levels[PlaceOf(Session().CurrentLevelIndex() + 1)].MiniGameType();
}

int LevelManager::FindLevelIndex(LevelIDs levelID) const {
  const auto found = std::ranges::find(_levels, levelID, &LevelData::LevelID);
  return found == _levels.end() ? -1 : static_cast<int>(found - _levels.begin());
}

}  // namespace Managers
