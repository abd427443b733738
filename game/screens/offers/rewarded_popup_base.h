#pragma once

#include <string>

#include "engine/ui/button.h"
#include "game/core/mini_game_types.h"
#include "game/screens/rewarded_video.h"

namespace UI::Popups {

/// Offers a mini-game's third tool for a rewarded video. Game time stands still while it is shown.
class RewardedPopupBase : public engine::Component {
 public:
  enum class RewardedPopupType { Sashimi, Mystery };

  // Set by the scene.
  RewardedPopupType _popupType = RewardedPopupType::Sashimi;
  engine::Ref<engine::ui::Button> _rewardedButton;
  engine::Ref<engine::ui::Button> _noThanksButton;

  /// Raised once time runs again.
  engine::Event<> PopupClosed;
  /// Raised before it becomes visible.
  engine::Event<> PopupOpened;

  virtual bool CheckFrontMicroGameCanBeOpened(MiniGameTypes type) const = 0;
  virtual bool CheckEndMicroGameCanBeOpened(MiniGameTypes type) const = 0;

  void ShowPopup(MiniGameTypes type);
  void HidePopup();

 protected:
  virtual void HandleOpenPopup() = 0;
  /// Must lead to `HidePopup`.
  virtual void HandleClosePopup(bool /*rewardedWatched*/) { HidePopup(); }
  virtual void HandleRewardedButtonEvent() = 0;
  virtual void HandleNoThanksButtonEvent() = 0;

 private:
  void OnDestroy() override;

  void OnRewardedPressed();
  void OnNoThanksClicked();
  void OnRewardedAdWatched(const RewardedResult& result);
  void BeginClosing(bool rewardedWatched);
  void EnableButtons(bool enabled);
  std::string Placement() const;

  MiniGameTypes _miniGameTypes{};
  RewardedResultListener _resultListener;
  bool _isShown = false;

  // A restarted level shows its offer before the old level, and its offer, have been destroyed.
  static inline int _shownCount = 0;
};

}  // namespace UI::Popups
