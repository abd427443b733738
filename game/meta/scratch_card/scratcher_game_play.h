#pragma once

#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "game/core/light_and_shadow_settings.h"
#include "game/meta/scratch_card/scratcher_items.h"

namespace Scratcher_Meta {

/// One cell of the card: an item's picture under a dirty face.
class Scratcher_CellBehaviour : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _dirtyFace;
  engine::Ref<engine::ui::Image> _rewardImage;

  bool isPrizeItem = false;

  void SetCell(engine::ui::SpritePtr prizeIcon) { _rewardImage->_sprite = std::move(prizeIcon); }
};

/// Deals a card: one prize item in exactly three cells, and each other item in at most two.
class Scratcher_GamePlay : public engine::Component {
 public:
  using Item = std::shared_ptr<const ScratcherItems>;

  // Set by the scene.
  std::vector<engine::Ref<Scratcher_CellBehaviour>> _scratchableCells;
  /// The pool. With p items and n cells a deal needs n >= 3 and 2 (p - 1) >= n - 3.
  std::vector<Item> _scriptableItems;

  /// Deals anew; logs an error and deals nothing when the pool cannot fill the card.
  void InitializeGamePlay();

  /// The items of the last deal, the prize first, three times.
  const std::vector<Item>& ItemsOnGame() const { return _itemsOnGame; }
  const Item& ResultItem() const { return _resultItem; }

 private:
  bool CanDeal() const;
  void DecideItems();
  void PlaceItemsOnCards();

  std::vector<Item> _itemsOnGame;
  std::vector<Item> _tempList;
  Item _resultItem;
  Item _nextItemToBeAdded;
};

/// Deals its card as it starts: the prototype's only entry. It carries the meta-games' lighting settings, with their
/// defaults and getters, as scene data; the card stands outside the game's flow, so nothing applies them.
class Scratcher_Manager : public GameMechBehaviours::Interfaces::LitComponent {
 public:
  // Set by the scene.
  engine::Ref<Scratcher_GamePlay> _gamePlay;

  void Initialize() { _gamePlay->InitializeGamePlay(); }

 private:
  void OnStart() override { Initialize(); }
};

}  // namespace Scratcher_Meta
