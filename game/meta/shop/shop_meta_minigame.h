// A shop room: a row of cards, an object in the room for each, a camera that flies to what was bought, and a chest.
// The shop manager opens and closes it over the paused level.
#pragma once

#include <vector>

#include "game/core/light_and_shadow_settings.h"
#include "game/meta/meta_game_events.h"
#include "game/meta/shop/shop_types.h"

namespace ShopMeta {

class ShopCanvas;
class ShopMetaCamera;
class ShopMetaManager;
class ShopMetaRewardedChestBehaviour;
class ShopMetaUICardBehaviour;

/// The base of the two rooms, which differ only in their money and their saved cards; `IsHeaven` tells them apart.
class ShopMetaMinigame : public GameMechBehaviours::Interfaces::LitComponent {
 public:
  // Set by the scene.
  engine::Ref<ShopMetaCamera> _shopMetaCamera;
  /// Parallel lists: object i belongs to card i, and the order is that of the saved digits.
  std::vector<engine::Ref<ShopMetaItemBehaviour>> _items;
  std::vector<engine::Ref<ShopMetaUICardBehaviour>> _cards;
  engine::Ref<ShopMetaRewardedChestBehaviour> _chest;
  engine::Ref<ShopCanvas> _canvas;
  /// If set, runs at the start of the first visit, and may assign any of the room's settings.
  engine::Action _furnish;

  /// Whether the price is primary money, and the price: 0 for a video.
  static inline auto& ShopBoughtItem = GameMechBehaviours::MetaMiniGames::ShopEvents::ShopBoughtItem;
  /// Asks the camera to fly to a bought card's object.
  static inline engine::Event<const AnimationSequence&> NewSequenceReceived;

  void Initialize(ShopMetaManager& manager);
  void Open(const std::vector<UICardState>& cardStates);
  void Close();

  /// True once any `TierCount` entry holds; an empty list never does.
  bool CheckPrerequsities(const std::vector<Prerequisite>& prerequisites) const;
  /// Whether play can leave the room so: no more states than cards, the first card never locked, and every other card
  /// for sale or bought only once what was bought before it met its prerequisites. A card still locked although it
  /// could be for sale is let be: the next purchase unlocks it.
  bool CanBeReached(const std::vector<UICardState>& cardStates) const;
  /// Saves every card's state, then pays and queues the flight and the evolution.
  void OnUICardBought(ShopMetaUICardBehaviour& card, bool primary, int price);
  void SendRWWatchedEvent(const ShopMetaUICardBehaviour& card) const;
  /// Unlocks what the cards' prerequisites allow, and saves every card's state.
  void SaveCardStates();
  void SendChestRWWatchedEvent() const;

  bool IsHeaven() const;
  /// Bought cards whose object has still to evolve, oldest first.
  const std::vector<engine::Ref<ShopMetaUICardBehaviour>>& PurchaseQueue() const { return _sequencedUICards; }

 protected:
  ShopMetaMinigame() = default;

 private:
  void OnSequenceCompleted();
  void OnObjectEvolutionComplete();
  int CardNumber(const ShopMetaUICardBehaviour& card) const;
  /// The rule over given purchases, card by card.
  bool Holds(const std::vector<Prerequisite>& prerequisites, const std::vector<bool>& isBought) const;
  std::vector<UICardState> ReachableOrFirstVisit(const std::vector<UICardState>& cardStates) const;

  engine::Ref<ShopMetaManager> _shopMetaManager;
  std::vector<engine::Ref<ShopMetaUICardBehaviour>> _sequencedUICards;
  engine::Ref<ShopMetaItemBehaviour> _evolving;  // the queue's head, while it is being listened to
};

/// Paid with primary money.
class HeavenShopMetaMinigame final : public ShopMetaMinigame {};
/// Paid with secondary money.
class HellShopMetaMinigame final : public ShopMetaMinigame {};

}  // namespace ShopMeta
