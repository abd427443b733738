#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/core/level_manager.h"
#include "game/core/mini_game_host.h"
#include "game/core/mini_game_manager.h"
#include "game/screens/screen_types.h"

namespace Managers {

/// A record of the catalogue: a mini-game, how many variants it has (each of which is a level), how it is built, and
/// what the rest of the game must know of it.
struct MiniGameTemplate {
  MiniGameTypes type;
  int variants;
  engine::Template<GameMechBehaviours::MiniGames::MiniGameManager> build;
  bool hasToolBox = false;  ///< Offers the tray of three tools; its tools are saved from the first run.
  /// Draws one of its tool box's icons alone, for far less than building the game; unset where it has no box.
  engine::ui::SpritePtr (*toolIcon)(int tool) = nullptr;

  /// An inactive instance.
  GameMechBehaviours::MiniGames::MiniGameManager& InstantiateUnder(engine::Object& parent) const;
};

using Catalogue = std::vector<MiniGameTemplate>;

/// Hosts one mini-game at a time: builds it, lights it, relays its events, and leaves its last picture on the screen
/// when it is gone.
class MiniGameSystemManager : public MiniGameHost {
 public:
  using MiniGameTypes = ::MiniGameTypes;
  using MiniGameManager = GameMechBehaviours::MiniGames::MiniGameManager;
  using FeedbackType = UI::Panels::FeedbackType;

  // Set by the scene.
  engine::Ref<engine::ui::Canvas> _settingsCanvas;
  Catalogue _miniGameTemplates;

  static inline engine::Event<MiniGameTypes> FrontMicroGameStarted;
  static inline engine::Event<MiniGameTypes> FrontMicroGameFinished;
  static inline engine::Event<MiniGameTypes> EndMicroGameStarted;
  static inline engine::Event<MiniGameTypes> EndMicroGameFinished;
  static inline engine::Event<MiniGameTypes> MiniGameStarted;
  static inline engine::Event<MiniGameTypes, const LevelResult&> MiniGameFinished;
  static inline engine::Event<> MiniGameStartedWithHideRestartOption;
  static inline engine::Event<> MiniGameFinishedWithHideRestartOption;
  static inline engine::Event<> MiniGameRestartedWithoutOwnRestartOption;
  static inline engine::Event<> MiniGameRestartedWithHasOwnRestartOption;
  static inline engine::Event<int, FeedbackType> MiniGameScored;
  static inline engine::Event<int, FeedbackType> MiniGameSecondaryScored;
  static inline engine::Event<engine::Vec3, engine::Quat> MiniGameInGameKeyCollected;
  static inline engine::Event<> OnAfterMiniGameActivated;

  /// Null between two levels.
  static MiniGameManager* CurrentMiniGameManager() { return _current.Get(); }
  /// Whether a mini-game is running and has not begun to finish.
  static bool IsPlaying() { return _current && !_current->IsFinished() && !_isDisposing; }
  /// Shows or hides the running mini-game's camera and canvas, for a meta-game over it. Nothing between two levels.
  static void ShowCurrentMiniGame(bool isShown);

  void Initialize();
  void StartMiniGame(MiniGameTypes type, int miniGameLevel);
  /// Null when the catalogue has no such game.
  const MiniGameTemplate* FindTemplate(MiniGameTypes type) const;

 private:
  using OverlayTypes = UI::Overlays::Enums::OverlayTypes;

  void ListenToMetaGames();
  void RelayEventsOf(MiniGameManager& game);
  void SendAnalyticEvent(const GameMechBehaviours::MiniGames::FinishParameters& parameters);
  void DisposeMiniGame(bool isFinished, bool isSuccesful);
  void CompleteDisposal(bool isFinished, bool isSuccesful);
  void OnLevelRestarted();
  void OnOpenLighttAndShadowSettingsOverridable(const LightSettings& settings);
  void OnReturnToMinigame();

  static inline engine::Ref<MiniGameManager> _current;
  static inline bool _isDisposing = false;

  std::optional<engine::Tracked> _relayOwner;  // of the subscriptions that end when the disposal begins
  std::vector<OverlayTypes> _toBeClosedOverlaysList;
};

}  // namespace Managers
