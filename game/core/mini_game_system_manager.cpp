/*
 * Runs the life of one mini-game from loaded level data to disposal. Loading builds an inactive
 * instance, applies its lighting, connects its events to the static ones here and only then
 * activates it. A finish or a restart leads to `DisposeMiniGame`, which cuts most relays at once
 * and leaves the teardown to a callback from `Snapshot`. `_current` and `_isDisposing` are static
 * and shared by these steps: the flag covers the time in which the game still exists but no longer
 * counts as playing. Meta-games opened over a level borrow the lighting and overlays, and give
 * them back on closing.
 */
#include "game/core/mini_game_system_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "game/core/game_manager.h"
#include "game/core/level_analytics.h"
#include "game/core/level_selection/level_selection_manager.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/meta/chest_room/chest_opening_meta_mini_game_manager.h"
#include "game/meta/meta_game_events.h"
#include "game/screens/overlays/mini_game_description_overlay_ui.h"
#include "game/screens/tutorial/tutorial_manager.h"
#include "game/screens/ui_manager.h"
#include "sdk/core/zembrix_sdk.h"

using namespace engine;
using GameMechBehaviours::MiniGames::FinishParameters;
using GameMechBehaviours::MiniGames::MiniGameManager;

namespace Managers {

MiniGameManager& MiniGameTemplate::InstantiateUnder(Object& parent) const {
  // The type is assigned after `build` returns, so the build function itself cannot rely on
  // `_gameType`.
  MiniGameManager& game = build(parent.AddInactiveChild(std::string(EnumName(type))));
  game._gameType = type;
  return game;
}

void MiniGameSystemManager::Initialize() {
  InitializeHost();
  LevelManager::LevelDataLoaded.Add(this, [this] {
    StartMiniGame(LevelManager::Session().MiniGameType(), LevelManager::Session().MiniGameLevelIndex());
  });
  LevelManager::LevelRestarted.Add(this, &MiniGameSystemManager::OnLevelRestarted);
  LevelManager::LevelSessionStarted.Add(this, [this] { _transitionCamera->GetObject().SetActive(false); });
  ListenToMetaGames();
}

void MiniGameSystemManager::ListenToMetaGames() {
  using GameMechBehaviours::MetaMiniGames::SagaMapEvents;
  using GameMechBehaviours::MetaMiniGames::ShopEvents;
  // The opening events carry light settings and the closing ones carry nothing, hence the generic
  // first parameter.
  const auto listen = [this](auto& opened, Event<>& closed) {
    opened.Add(this, &MiniGameSystemManager::OnOpenLighttAndShadowSettingsOverridable);
    closed.Add(this, &MiniGameSystemManager::OnReturnToMinigame);
  };
  listen(RewardedKeysManager::ChestMiniGameOpening, RewardedKeysManager::RewardedGameClosed);
  listen(ShopEvents::ShopOpened, ShopEvents::ShopClosed);
  listen(SagaMapEvents::SagaMapOpened, SagaMapEvents::SagaMapClosed);
}

void MiniGameSystemManager::ShowCurrentMiniGame(bool isShown) {
  if (!_current) return;
  if (Camera* camera = _current->MiniGameCamera()) camera->GetObject().SetActive(isShown);
  if (ui::Canvas* canvas = _current->MiniGameCanvas()) canvas->SetEnabled(isShown);
}

const MiniGameTemplate* MiniGameSystemManager::FindTemplate(MiniGameTypes type) const {
  const auto found = std::ranges::find(_miniGameTemplates, type, &MiniGameTemplate::type);
  return found == _miniGameTemplates.end() ? nullptr : &*found;
}

void MiniGameSystemManager::StartMiniGame(MiniGameTypes type, int miniGameLevel) {
  const MiniGameTemplate* entry = FindTemplate(type);
  // Thrown before any state changes, so an unknown type leaves `_current` as it was.
  if (!entry) throw std::out_of_range(fmt::format("The catalogue has no {}", EnumName(type)));
  MiniGameManager& game = entry->InstantiateUnder(GetObject());
  _current = game;
  _isDisposing = false;
  ApplyLightAndShadowSettings(game);
  // Must come before `ActivateMiniGame`, or events raised during activation, such as `Started`,
  // would reach no listener.
  RelayEventsOf(game);
  _settingsCanvas->SetEnabled(true);
  game.ActivateMiniGame(miniGameLevel);
}

void MiniGameSystemManager::RelayEventsOf(MiniGameManager& game) {
  const MiniGameTypes type = game.GameType();
  // A fresh owner for each game. Resetting it ends all subscriptions made under `playing`
  // together, so a game being disposed of can no longer score or finish.
  Tracked* playing = &_relayOwner.emplace();
  game.Started.Add(playing, [&game, type] {
    MiniGameStarted(type);
    if (game.HideRestartButton()) MiniGameStartedWithHideRestartOption();
  });
  game.FrontMicroGameStarted.Add(playing, [this, type] {
    FrontMicroGameStarted(type);
    _settingsCanvas->SetEnabled(false);
  });
  game.FrontMicroGameFinished.Add(playing, [this, type] {
    FrontMicroGameFinished(type);
    _settingsCanvas->SetEnabled(true);
  });
  // `std::cref` makes the static event itself the handler instead of a copy, so listeners added to
  // it later are heard too.
  game.Scored.Add(playing, std::cref(MiniGameScored));
  game.SecondaryScored.Add(playing, std::cref(MiniGameSecondaryScored));
  game.Finished.Add(playing, [this](bool isSuccessful, const FinishParameters& parameters) {
    SendAnalyticEvent(parameters);
    DisposeMiniGame(true, isSuccessful);
  });
  game.RestartedInternally.Add(playing, [&game] {
    game.HasOwnRestartSystem() ? MiniGameRestartedWithHasOwnRestartOption()
                               : MiniGameRestartedWithoutOwnRestartOption();
  });

  // These belong to `this` and not to `playing`, so they are still relayed after the disposal has
  // begun. `CompleteDisposal` removes the two for the end micro-game once the game is deactivated.
  game.EndMicroGameStarted.Add(this, [type] { EndMicroGameStarted(type); });
  game.EndMicroGameFinished.Add(this, [type] { EndMicroGameFinished(type); });
  game.InGameKeyCollected.Add(this, std::cref(MiniGameInGameKeyCollected));
  game.OnJustAfterMiniGameActivate.Add(this, std::cref(OnAfterMiniGameActivated));
}

void MiniGameSystemManager::SendAnalyticEvent(const FinishParameters& parameters) {
  if (com::zembrix::levelselection::LevelSelectionManager::SelectedLevelIndex) return;  // left, not completed
  sdk::Dictionary data = LevelParameters("LevelNumber");
  data["ScreenName"] = "Game";
  // Written last, so a game's own entry replaces a common one of the same name, `ScreenName`
  // included.
  for (const auto& [name, value] : parameters) data[name] = value;
  sdk::ZembrixSDK::SendAnalyticEvent("GD_LevelComplete", std::move(data));
}

void MiniGameSystemManager::OnLevelRestarted() {
  // The `_isDisposing` test keeps a restart from starting a second disposal while the first waits
  // for its snapshot. The success flag passed here is never reported, as an unfinished disposal
  // returns before `MiniGameFinished`.
  if (_current && !_isDisposing && !_current->HasOwnRestartSystem()) DisposeMiniGame(false, true);
}

void MiniGameSystemManager::DisposeMiniGame(bool isFinished, bool isSuccesful) {
  _isDisposing = true;
  _relayOwner.reset();
  // The flags are captured by value because the callback may run after this function has returned.
  Snapshot(_current->MiniGameCamera(), !isFinished, [=, this] { CompleteDisposal(isFinished, isSuccesful); });
}

void MiniGameSystemManager::CompleteDisposal(bool isFinished, bool isSuccesful) {
  MiniGameManager& game = *_current;
  // Takes over before the game's own camera goes, and stays on until `LevelSessionStarted` turns
  // it off.
  _transitionCamera->GetObject().SetActive(true);
  // A fault in one game's last hooks must not cost the player the level.
  Guarded(game.GetObject().Name(), [&] { game.DeActivateMiniGame(); });
  game.EndMicroGameStarted.RemoveAll(this);
  game.EndMicroGameFinished.RemoveAll(this);
  RestoreDefaultRenderSettings();
  game.GetObject().Destroy();
  PostToMainThread(ReturnFreedMemory);  // at the next frame's start, once the level's tree is gone
  _current = nullptr;
  // A restart ends here: nothing is announced as finished, and the settings canvas stays enabled.
  if (!isFinished) return;

  MiniGameFinished(game.GameType(), {isSuccesful, false});
  if (game.HideRestartButton()) MiniGameFinishedWithHideRestartOption();
  _settingsCanvas->SetEnabled(false);
}

void MiniGameSystemManager::OnOpenLighttAndShadowSettingsOverridable(const LightSettings& settings) {
  UIManager& screens = GameManager::UIManager();
  _toBeClosedOverlaysList = {OverlayTypes::TutorialHandOverlayUI, OverlayTypes::MiniGameDescriptionOverlayUI,
                             OverlayTypes::KeySlotsRect3DOverlayUI, OverlayTypes::Floating3DRewardedKeyOverlayUI};
  // Keeps just the overlays that are open now, so that the return does not open one the player did
  // not have. With the hand and the key overlay open, the list shrinks from four entries to two.
  std::erase_if(_toBeClosedOverlaysList, [&](OverlayTypes overlay) { return !screens.IsOverlayOpen(overlay); });
  for (const OverlayTypes overlay : _toBeClosedOverlaysList) screens.CloseOverlay(overlay);
  ApplyLightAndShadowSettings(settings);
}

void MiniGameSystemManager::OnReturnToMinigame() {
  // The exchange empties the list first, so a second closing event without an opening in between
  // reopens nothing.
  for (const OverlayTypes overlay : std::exchange(_toBeClosedOverlaysList, {})) {
    // The key layer is restored by its own manager, not by `OpenOverlay`.
    if (overlay == OverlayTypes::Floating3DRewardedKeyOverlayUI) {
      GameManager::RewardedKeysManager().ReopenKeyLayer();
      continue;
    }
    GameManager::UIManager().OpenOverlay(overlay);
    if (overlay == OverlayTypes::MiniGameDescriptionOverlayUI) {
      UI::Overlays::MiniGameDescriptionOverlayUI::RestartDescription();
    } else if (overlay == OverlayTypes::TutorialHandOverlayUI) {
      TutorialManager::RestartTutorialHand();
    }
  }
  // There may be no game to light when the meta-game was open between two levels.
  if (_current) ApplyLightAndShadowSettings(*_current);
}

}  // namespace Managers
