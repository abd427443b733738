// The chest of a shop room: it opens for a rewarded video, once a visit, and pays a random amount of money. It is
// shown only in a room whose entry has been revealed before.
#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/world_text.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/meta/meta_game_events.h"
#include "game/meta/shop/chest_timer_behaviour.h"
#include "game/screens/rewarded_video.h"

namespace ShopMeta {

class ShopMetaMinigame;

/// Its object carries the collider that a press on the room hits. The open animation ends with the event "Opened".
class ShopMetaRewardedChestBehaviour : public engine::Component {
 public:
  static constexpr auto kPlacement = "ShopRewardedChest";

  // Set by the scene.
  bool _isPrimaryScore = true;
  engine::Ref<engine::ui::WorldText> _moneyAmountText;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
  engine::Ref<GameMechBehaviours::MetaMiniGames::ShopMeta::ChestTimerBehaviour> _chestTimerBehaviour;

  /// The money, that it took a video, and whether it is primary money.
  static inline auto& ChestOpened = GameMechBehaviours::MetaMiniGames::ShopEvents::ChestOpened;

  /// At every opening of the room; `shown` is the room's opened-before flag.
  void Initialize(bool shown, ShopMetaMinigame& room);
  /// Pays what a watched video has yet to pay.
  void Close();
  void OnClick();
  void OnClicked();
  void OnAnimEventOccured(std::string_view eventTag);
  static void ResetChest() { _clickBlock = false; }
  bool IsPrimaryScore() const { return _isPrimaryScore; }

  static bool IsClickBlocked() { return _clickBlock; }

 private:
  void OnRewardedResult(const UI::RewardedResult& result);
  void PayIfOwed();

  engine::Ref<ShopMetaMinigame> _shopMetaMinigame;
  int _containingMoney = 0;
  /// A video was watched and its money not yet paid: the lid may still be on its way up.
  bool _isOwing = false;
  UI::RewardedResultListener _resultListener;
  /// An offer is running, or a chest has opened during this visit. One flag for every shop chest.
  static inline bool _clickBlock = false;
};

}  // namespace ShopMeta
