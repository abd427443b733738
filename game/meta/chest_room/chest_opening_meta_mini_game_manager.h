#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "game/core/light_and_shadow_settings.h"
#include "game/core/utilities/tween_wrapper.h"
#include "game/meta/chest_room/chest_behaviours.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

/// One of the keys that the player spends in the room.
class KeyBehaviour : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Animator> _animator;  ///< Optional.

  bool IsUsed = false;

  void UseKey();
  void ResetKey();

 private:
  void Trigger(std::string_view name);
};

/// The chest room: three keys to spend on chests, and three more for a video. The key manager opens and closes it;
/// game time stands still meanwhile.
class ChestOpeningMetaMiniGameManager : public Interfaces::LitComponent {
 public:
  // Set by the scene.
  std::vector<engine::Ref<BaseChestBehaviour>> _chests;
  std::vector<engine::Ref<engine::Object>> _chestParents;
  std::vector<engine::Ref<KeyBehaviour>> _keyBehaviours;
  engine::Ref<engine::ui::Button> _watchRewardedButton;
  engine::Ref<engine::ui::Button> _noThanksButton;
  /// If set, runs at the start of the first visit, and may assign any of the room's settings.
  engine::Action _furnish;

  /// The player leaves: once a visit.
  engine::Event<> ChestGameFinished;
  /// A key has been spent on a chest: for the scene to show it.
  engine::Event<KeyBehaviour&, ChestBehaviour&> KeySpent;

  void Open();
  void Close();

 private:
  void OnCreate() override;

  void FillRandom();
  void ResetKeys();
  void ShowButtons(bool areShown);
  KeyBehaviour* FindUsableKey() const;
  bool HasClosedChest() const;
  void OnChestClicked(ChestBehaviour& chest);
  void OfferWayOutIfStuck();
  void OnWatchRewardedClicked();
  void OnRewardedAdWatched(const UI::RewardedResult& result);
  void OnNoThanksClicked();

  UI::RewardedResultListener _resultListener;
  Utilities::TweenWrapper _leaveDelay;
  bool _x3KeysAreUsed = false;
  bool _isLeaving = false;
};

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
