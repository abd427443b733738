#pragma once

#include <optional>

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/light_and_shadow_settings.h"
#include "game/core/mini_game_types.h"
#include "game/screens/feedback_type.h"
#include "sdk/core/value.h"

namespace UI::Popups {
class RewardedPopupBase;
}
namespace GameMechBehaviours::RewardedObject {
class ToolSetHandler;
}

namespace GameMechBehaviours::MiniGames {

using UI::Panels::FeedbackType;

/// Extra entries for the level's "GD_LevelComplete" event.
using FinishParameters = sdk::Dictionary;

/// The component on the root of every mini-game. The host builds one per level, activates it with the level's variant,
/// and destroys it when it has finished or the level restarts. A game overrides the hooks that it needs, reports
/// progress with `GainScore` and ends with `FinishMiniGame`.
///
/// What every game must do around its hooks is done here, in this order:
///
///     OnJustBeforeMiniGameActivated   then the tool box opens (when `OffersToolBox`)
///     HandleRewardedObject
///     OnJustAfterMiniGameActivated    then the tool box shows the chosen tool
///     (deactivation)                  haptics stop, then OnJustBeforeMiniGameDeActivated, then the tool box closes
///
/// Tools made at run time are registered with the box in `OnJustAfterMiniGameActivated`.
class MiniGameManager : public Interfaces::LitComponent {
 public:
  // Set by the scene.
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::ui::Canvas> _canvas;                                  ///< Optional; see `AddTouchSurface`.
  std::vector<engine::Ref<UI::Popups::RewardedPopupBase>> _rewardedPopups;  ///< Asked in order; see `AddToolBox`.
  MiniGameTypes _gameType{};                                                ///< The host assigns it from the catalogue.
  engine::Ref<RewardedObject::ToolSetHandler> _toolBox;                     ///< Optional; set by `AddToolBox`.
  /// Where the hero tool rests, in world space, if a floating bubble must never hide it there: the bubbles keep above
  /// it on the screen, by `_toolRestClearance` screen units.
  std::optional<engine::Vec3> _toolRest;
  float _toolRestClearance = 0;

  /// The object has become active; an offer may still be about to open.
  engine::Event<> Started;
  /// The first `FinishMiniGame`, ahead of the key check.
  engine::Event<> OnBeginningFinished;
  engine::Event<> FrontMicroGameStarted;
  /// The offer in front of the game has closed, or there is none.
  engine::Event<> FrontMicroGameFinished;
  engine::Event<> EndMicroGameStarted;
  engine::Event<> EndMicroGameFinished;
  engine::Event<int, FeedbackType> Scored;
  engine::Event<int, FeedbackType> SecondaryScored;
  /// The key's screen position and its rotation.
  engine::Event<engine::Vec3, engine::Quat> InGameKeyCollected;
  /// After the key check, which may wait for the chest room.
  engine::Event<bool, const FinishParameters&> Finished;
  engine::Event<> RestartedInternally;
  engine::Event<> OnJustAfterMiniGameActivate;

  MiniGameTypes GameType() const { return _gameType; }
  /// From the first `FinishMiniGame` on.
  bool IsFinished() const { return _isFinished; }

  virtual engine::Camera* MiniGameCamera() const { return _camera.Get(); }
  /// May be null.
  virtual engine::ui::Canvas* MiniGameCanvas() const { return _canvas.Get(); }
  virtual bool IsMultitouchOn() const { return false; }
  virtual bool HideRestartButton() const { return false; }
  /// True: no key bubble, and no key check at the end.
  virtual bool HasOwnKeyCollectionImplementation() const { return false; }
  /// True: a level restart leaves this instance in place.
  virtual bool HasOwnRestartSystem() const { return false; }

  // For the host.

  void ActivateMiniGame(int miniGameLevelIndex);
  void DeActivateMiniGame();
  /// Sets the variant up as for play on an instance that is only photographed, and never becomes active.
  void PrepareForThumbnail(int miniGameLevelIndex);
  bool IsForThumbnail() const { return _isForThumbnail; }

  // For the game.

  void GainScore(int scoreAmount, FeedbackType feedbackList) { Scored(scoreAmount, feedbackList); }
  void GainSecondaryScore(int scoreAmount, FeedbackType feedbackList) { SecondaryScored(scoreAmount, feedbackList); }
  void CollectKey(const engine::Object& keyTransform);
  /// The one way to end a mini-game. Only the first call counts.
  void FinishMiniGame(bool isSuccessful, FinishParameters parameters = {});
  void RestartMiniGame();
  void StartMiniGame() { Started(); }
  virtual void OpenRewardedPopup();

 protected:
  /// Sets the variant up while the object is still inactive. It also runs on the instances that thumbnails are taken
  /// of, beside the running level: change nothing outside your own tree here, and leave statics to `OnCreate`.
  virtual void OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {}
  /// Starts play: the object is active and no offer is open any more.
  virtual void OnJustAfterMiniGameActivated() {}
  virtual void OnJustBeforeMiniGameDeActivated() {}
  /// The object is inactive, and about to be destroyed.
  virtual void OnJustAfterMiniGameDeActivated() {}
  /// Applies the chosen tool. Runs before activation, and again after an offer has closed.
  virtual void HandleRewardedObject() {}
  /// Whether the variant just set up offers the tool box, if the game has one.
  virtual bool OffersToolBox() const { return true; }

 private:
  using Popup = UI::Popups::RewardedPopupBase;

  using PopupHandler = void (MiniGameManager::*)();

  /// Shows the first popup that `canBeOpened` as `_rewardedPopup`, and hears it open and close once. False when there
  /// is none.
  bool ShowPopup(bool (Popup::*canBeOpened)(MiniGameTypes) const, PopupHandler onOpened, PopupHandler onClosed);
  void OnFrontMicroGameStarted();
  void OnFrontMicroGameClosed();
  void OnEndMicroGameStarted();
  void OnEndMicroGameClosed();
  void BeginPlay();
  void EndDeactivation();
  RewardedObject::ToolSetHandler* OfferedToolBox() const;

  engine::Ref<Popup> _rewardedPopup;  // the offer open in front of or after this game, if any
  bool _isFinished = false;
  bool _isForThumbnail = false;
};

/// The game whose tree holds `part`; empty outside any. Parts reach their game this way and never through a static
/// `Instance`: a copy of a level (a thumbnail's) then reaches only the copy, whatever its hooks do, and the running
/// level only its own game.
template <class Game>
engine::Ref<Game> GameOf(const engine::Component& part) {
  return part.GetObject().GetInParents<Game>();
}

}  // namespace GameMechBehaviours::MiniGames
