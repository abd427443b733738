// Opens one of the two shop rooms over the paused level, and closes it again.
#pragma once

#include <vector>

#include "game/meta/meta_game_events.h"
#include "game/meta/shop/shop_types.h"

namespace ShopMeta {

class ShopMetaButtonsController;
class ShopMetaMinigame;

/// The game's time stands still while a room is open, so everything of the shop runs on real time. Physics needs no
/// help meanwhile: the press on a chest finds its collider where its transform is.
class ShopMetaManager : public engine::Component {
 public:
  static constexpr float kTransitionSeconds = .5f;  // until the transition covers the screen

  // Set by the scene.
  engine::Ref<ShopMetaMinigame> _hellShopMetaMiniGameManager;
  engine::Ref<ShopMetaMinigame> _heavenShopMetaMiniGameManager;
  engine::Ref<ShopMetaButtonsController> _shopMetaButtonsController;  ///< Optional.

  /// With the room, for its lighting.
  static inline auto& ShopOpened = GameMechBehaviours::MetaMiniGames::ShopEvents::ShopOpened;
  static inline auto& ShopClosed = GameMechBehaviours::MetaMiniGames::ShopEvents::ShopClosed;

  /// Once, before any opening.
  void Initialize();
  void OpenShopMeta(bool heaven);
  /// Does nothing unless a room is open.
  void CloseShopMeta();

  /// The room that is open, or was open last.
  ShopMetaMinigame* CurrentRoom() const { return _currentShopMetaMiniGameManager.Get(); }

 private:
  void ShowRoom(bool heaven);
  void HideRoom();

  engine::Ref<ShopMetaMinigame> _currentShopMetaMiniGameManager;
  std::vector<UICardState> _currentCards;
};

}  // namespace ShopMeta
