/*
 * Runs the path of a key from its pick-up to the chest room. A popped bubble or a key found in a
 * mini-game is sent to its slot and announced through BubblePopped; the changed key count comes
 * back through KeyCountUpdated, and the third key opens the room. The room goes through Closed,
 * Opening, Open and Closing in that order, and each public step returns early unless the state
 * before it holds. A screen transition covers both the showing and the hiding of the room.
 */
#include "game/core/rewarded_keys_manager.h"

#include "engine/core/time.h"
#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/level_analytics.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/meta/chest_room/chest_behaviours.h"
#include "game/meta/chest_room/chest_opening_meta_mini_game_manager.h"
#include "game/screens/bubbles/key_bubble.h"
#include "game/screens/overlays/key_slots_rect_3d_overlay_ui.h"
#include "game/screens/ui_manager.h"
#include "sdk/core/zembrix_sdk.h"

using namespace engine;
using namespace UI::Overlays;
using Enums::OverlayTypes;

namespace Managers {
namespace {

// Stored rather than kept in memory, so a level whose key was taken doesn't offer it again after
// the game is restarted. Completing the level sets it back to 0.
constexpr Data::Stored<int> kCollectedThisLevel{"THISLEVELCOLLECTEDKEYCOUNT"};
constexpr OverlayTypes kBubbleOverlay = OverlayTypes::Floating3DRewardedKeyOverlayUI;
constexpr float kTransitionSeconds = .5f;  // until it covers the screen
constexpr float kPauseAfterChestRoom = 1;

Floating3DRewardedKeyBubbleOverlayUI& BubbleOverlay() {
  return *GameManager::UIManager().GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(kBubbleOverlay);
}

/// `from` is the key's object, or its screen position and rotation.
template <class... From>
void FlyKeyToNextSlot(const From&... from) {
  // The count before this key is the index of the first free slot: with 2 keys held, the new one
  // goes to slot 2, the last. The limit keeps a count of 3 or more from pointing past it.
  const int slot = std::min(GameDataManager::KeyCount(), RewardedKeysManager::kKeysForChestRoom - 1);
  GameManager::UIManager()
      .GetOverlayUI<KeySlotsRect3DOverlayUI>(OverlayTypes::KeySlotsRect3DOverlayUI)
      ->PlaceKey(slot, from...);
}

bool LevelHasKeyToGive() {
  const auto* game = MiniGameSystemManager::CurrentMiniGameManager();
  // A mini-game that handles its own keys gets no bubble; its keys arrive through
  // MiniGameInGameKeyCollected instead.
  return game && !game->HasOwnKeyCollectionImplementation() && RewardedKeysManager::ThisLevelKeysAreEnabled() &&
         !RewardedKeysManager::IsThisLevelCollected();
}

void ShowKeySlotsIfWanted() {
  if (GameConfig::CanShowKeySlotsOverlay()) GameManager::UIManager().OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void ShowTransition() {
  GameManager::UIManager().ShowTransition(UI::Transition::Enums::TransitionParticleTypes::HeavenParticles);
}

}  // namespace

int RewardedKeysManager::CollectedKeyCountOnThisLevel() { return kCollectedThisLevel.Get(); }

bool RewardedKeysManager::ThisLevelKeysAreEnabled() { return LevelManager::Session().IsKeyUsingLevel(); }

RewardedKeysManager::ChestRoom* RewardedKeysManager::ChestOpeningMetaMiniGameManager() {
  return _instance->_currentChestOpeningMetaMiniGameManager.Get();
}

void RewardedKeysManager::OnStart() {
  if (_instance) ShowKeySlotsIfWanted();  // until then there are no screens to open
}

void RewardedKeysManager::Initialize() {
  _instance = this;
  KeyBubble::Popped.Add(this, &RewardedKeysManager::OnRewardedKeyBubblePopped);
  MiniGameSystemManager::MiniGameInGameKeyCollected.Add(this, &RewardedKeysManager::OnMiniGameInGameKeyCollected);
  GameDataManager::KeyCountUpdated.Add(this, &RewardedKeysManager::OnKeyCountUpdated);
  LevelManager::LevelSessionStarted.Add(this, &RewardedKeysManager::OnLevelSessionStarted);
  LevelManager::LevelSessionCompleted.Add(this, &RewardedKeysManager::OnLevelSessionCompleted);
  GameMechBehaviours::MetaMiniGames::ChestOpening::BaseChestBehaviour::ChestOpened.Add(
      this, &RewardedKeysManager::OnChestOpened);
  _heavenchestOpeningMetaMiniGameManager->ChestGameFinished.Add(this, &RewardedKeysManager::OnChestGameFinished);
  ShowKeySlotsIfWanted();
}

void RewardedKeysManager::OnRewardedKeyBubblePopped(KeyBubble& bubble) {
  FlyKeyToNextSlot(bubble.KeyObject());
  bubble.KeyObject().SetActive(false);
  // Announced after the flight has begun, because the slot is taken from the key count as it
  // stands before this key is added.
  BubblePopped();
}

void RewardedKeysManager::OnMiniGameInGameKeyCollected(Vec3 screenPosition, Quat rotation) {
  FlyKeyToNextSlot(screenPosition, rotation);
  BubblePopped();
}

void RewardedKeysManager::OnLevelSessionCompleted() { kCollectedThisLevel.Set(0); }

void RewardedKeysManager::OnChestGameFinished() { CloseChestGame(); }

void RewardedKeysManager::OnLevelSessionStarted() {
  if (!LevelHasKeyToGive()) {
    GameManager::UIManager().CloseOverlay(kBubbleOverlay);
    return;
  }
  After(Time::kPhysicsStep, [] {
    // Asked again because the key may have been collected, or the mini-game changed, during the
    // delay.
    if (!LevelHasKeyToGive()) return;
    BubbleOverlay().ResetBubble();
    GameManager::UIManager().OpenOverlay(kBubbleOverlay);
  });
}

void RewardedKeysManager::ReopenKeyLayer() {
  // The bubble is not reset here as it is at level start; it only returns to the screen.
  if (LevelHasKeyToGive()) GameManager::UIManager().OpenOverlay(kBubbleOverlay);
}

void RewardedKeysManager::OnKeyCountUpdated() {
  // Compares the count after the change: 3 or more opens the room, and a lower one marks this
  // level's key as collected.
  if (GameDataManager::KeyCount() >= kKeysForChestRoom) {
    OpenChestGame();
  } else {
    kCollectedThisLevel.Add(1);
  }
}

void RewardedKeysManager::CheckKeysAndDo(Action onChecked) {
  // The order of the conditions matters. The pop happens only if the level still has a key, and it
  // can raise the key count and start the room before it returns, so the room's state is read
  // last. Opening then means that this key was the third, and the action is kept until the room
  // has closed; in every other case it runs at once.
  if (_instance && LevelHasKeyToGive() && BubbleOverlay().PopIfNotPopped() &&
      _instance->_roomState == RoomState::Opening) {
    _instance->_afterChestRoom = std::move(onChecked);
  } else {
    onChecked();
  }
}

// The room's colliders need no help while physics stands still: picking sees them where their transforms are.
void RewardedKeysManager::OpenChestGame() {
  // Further key updates while the room is already on its way must not start a second transition.
  if (_roomState != RoomState::Closed) return;
  _roomState = RoomState::Opening;
  RewardedGameOpening();
  Time::SetScale(0);
  ShowTransition();
  // Needs real seconds: the time scale has just been set to 0, so a delay in game time would not
  // end.
  AfterRealSeconds(kTransitionSeconds, [this] { ShowChestRoom(); });
}

void RewardedKeysManager::ShowChestRoom() {
  _roomState = RoomState::Open;
  MiniGameSystemManager::ShowCurrentMiniGame(false);
  // Set before the events below, so that their listeners already get this room from
  // ChestOpeningMetaMiniGameManager.
  _currentChestOpeningMetaMiniGameManager = _heavenchestOpeningMetaMiniGameManager;
  _currentChestOpeningMetaMiniGameManager->Open();
  RewardedGameOpened();
  ChestMiniGameOpening(*_currentChestOpeningMetaMiniGameManager);
}

void RewardedKeysManager::OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore) {
  if (isRewarded) return;
  (gainPrimaryScore ? _sessionScoreOnlyNonRewarded : _sessionSecondaryScoreOnlyNonRewarded) += amount;
}

void RewardedKeysManager::CloseChestGame() {
  // A repeated finish during the closing transition is ignored, so the event is sent and the room
  // hidden once per visit.
  if (_roomState != RoomState::Open) return;
  _roomState = RoomState::Closing;
  // Time has to run again before the delay below, which counts in game time, unlike the one that
  // opens the room.
  Time::SetScale(1);
  sdk::Dictionary data = LevelParameters();
  data["TotalPrimaryMoney"] = _sessionScoreOnlyNonRewarded;
  // Both totals run on since launch; they are not set back between visits.
  data["TotalSecondaryMoney"] = _sessionSecondaryScoreOnlyNonRewarded;
  sdk::ZembrixSDK::SendAnalyticEvent("UI_Screen_ChestRoom_Close", std::move(data));
  ShowTransition();
  After(kTransitionSeconds, [this] { HideChestRoom(); });
}

void RewardedKeysManager::HideChestRoom() {
  _roomState = RoomState::Closed;
  MiniGameSystemManager::ShowCurrentMiniGame(true);
  _currentChestOpeningMetaMiniGameManager->Close();
  RewardedGameClosed();
  // The exchange empties the stored action as it is handed over, so a later visit to the room
  // can't run the end of this level again.
  if (_afterChestRoom) After(kPauseAfterChestRoom, std::exchange(_afterChestRoom, {}));
}

}  // namespace Managers
