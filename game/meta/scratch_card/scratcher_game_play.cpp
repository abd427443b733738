/*
 * Deals the card in two steps: DecideItems chooses one item per cell, prize first, and
 * PlaceItemsOnCards scatters them at random. _tempList serves both, first as the pool of other
 * items and then as the bag that placing empties.
 */
#include "game/meta/scratch_card/scratcher_game_play.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/core/utilities/extensions.h"

namespace Scratcher_Meta {

using namespace engine;
using Utilities::Extensions;

namespace {

constexpr int kPrizeCount = 3;
constexpr int kMostOfAnother = 2;

}  // namespace

void Scratcher_GamePlay::InitializeGamePlay() {
  // A refused deal returns before anything is cleared, so an earlier deal stays as it was.
  if (!CanDeal()) {
    Log::Error("A scratch card of {} cells cannot be dealt from {} items", _scratchableCells.size(),
               _scriptableItems.size());
    return;
  }
  // A second deal starts from a clean card, or the prize would show more than three times.
  _itemsOnGame.clear();
  for (const auto& cell : _scratchableCells) cell->isPrizeItem = false;
  DecideItems();
  PlaceItemsOnCards();
}

bool Scratcher_GamePlay::CanDeal() const {
  const auto cells = static_cast<int>(_scratchableCells.size()), items = static_cast<int>(_scriptableItems.size());
  // Nine cells and six items pass, as 2 * 5 = 10 covers the 6 cells beside the prize; three items
  // give only 4 and fail.
  return items >= 1 && cells >= kPrizeCount && kMostOfAnother * (items - 1) >= cells - kPrizeCount;
}

void Scratcher_GamePlay::DecideItems() {
  _tempList = _scriptableItems;
  _resultItem = _scriptableItems[Random().Int(0, static_cast<int>(_scriptableItems.size()))];
  // Takes out a single entry, so the pool must hold each item once.
  _tempList.erase(std::ranges::find(_tempList, _resultItem));
  _itemsOnGame.assign(kPrizeCount, _resultItem);
  for (size_t i = kPrizeCount; i < _scratchableCells.size(); ++i) {
    do {
      _nextItemToBeAdded = Extensions::PickRandom(_tempList, false);
    } while (Extensions::CheckCountOfItem(_itemsOnGame, _nextItemToBeAdded) == kMostOfAnother);
    _itemsOnGame.push_back(_nextItemToBeAdded);
  }
  _tempList = _itemsOnGame;
}

void Scratcher_GamePlay::PlaceItemsOnCards() {
  for (const auto& cell : _scratchableCells) {
    if (_tempList.empty()) break;
    const auto picked = _tempList.begin() + Random().Int(0, static_cast<int>(_tempList.size()));
    cell->SetCell((*picked)->cardIcon);
    cell->isPrizeItem = *picked == _resultItem;
    // Erasing invalidates the iterator, so it comes after both uses of the item.
    _tempList.erase(picked);
  }
}

}  // namespace Scratcher_Meta
