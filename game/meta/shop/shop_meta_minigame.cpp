/*
 * Runs a visit to a shop room and takes each purchase from the press to the evolved object. A card
 * raises `UICardBought`; the room saves, has the price paid and puts the card in a queue. The
 * queue's head is worked on alone: the camera flies to its object, `OnSequenceCompleted` starts
 * the evolution, and `OnObjectEvolutionComplete` drops the head and starts the next flight. Saved
 * states are checked on opening, and a set that play could not produce is replaced by that of a
 * first visit.
 */
#include "game/meta/shop/shop_meta_minigame.h"

#include <ranges>

#include "engine/core/log.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/meta/shop/shop_analytics.h"
#include "game/meta/shop/shop_canvas.h"
#include "game/meta/shop/shop_meta_camera.h"
#include "game/meta/shop/shop_meta_item_behaviour.h"
#include "game/meta/shop/shop_meta_manager.h"
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"
#include "game/meta/shop/shop_meta_ui_card_behaviour.h"

namespace ShopMeta {

using namespace engine;
using Managers::GameDataManager;
using Managers::VibrationManager;
using Room = ShopMetaMinigame;
using Card = ShopMetaUICardBehaviour;

bool Room::IsHeaven() const { return dynamic_cast<const HeavenShopMetaMinigame*>(this) != nullptr; }

void Room::Initialize(ShopMetaManager& manager) {
  _shopMetaManager = manager;
  _sequencedUICards.clear();
}

void Room::Open(const std::vector<UICardState>& savedStates) {
  // The exchange empties `_furnish` before it runs, so later visits skip it. It comes first
  // because it may replace the lists and references used below.
  if (const Action furnish = std::exchange(_furnish, {})) furnish();
  const std::vector<UICardState> cardStates = ReachableOrFirstVisit(savedStates);
  GetObject().SetActive(true);
  // Purchases left in the queue by the last visit need no flight now: their states are saved, and
  // the objects are set up from those below.
  _sequencedUICards.clear();
  _chest->Initialize(IsHeaven() ? GameDataManager::HeavenShopOpenedBefore() : GameDataManager::HellShopOpenedBefore(),
                     *this);
  _canvas->Initialize();
  _shopMetaCamera->Initialize();
  _shopMetaCamera->SequenceCompleted.Add(this, &Room::OnSequenceCompleted);
  for (size_t i = 0; i < _cards.size(); ++i) {
    Card& card = *_cards[i];
    // A save shorter than the row counts the remaining cards as locked.
    const UICardState state = i < cardStates.size() ? cardStates[i] : UICardState::Locked;
    card.Initialize(*this, state, *_items[i]);
    // The object takes the state from the card, not from the save, because `card.Initialize` has
    // passed it through `KnownState`.
    card.CorrespondingItem->Initialize(card, card.UICardState);
    card.UICardBought.Add(this, &Room::OnUICardBought);
  }
}

void Room::Close() {
  _shopMetaCamera->Close();
  _shopMetaCamera->SequenceCompleted.Remove(this, &Room::OnSequenceCompleted);
  for (const auto& card : _cards) {
    card->Close();
    card->UICardBought.Remove(this, &Room::OnUICardBought);
  }
  // No listener of this visit may stay on an object that the next visit animates again.
  if (_evolving) _evolving->EvolveAnimComplete.Remove(this, &Room::OnObjectEvolutionComplete);
  _evolving = nullptr;
  _chest->Close();
  GetObject().SetActive(false);
  VibrationManager::StopAllHaptics();
}

bool Room::CheckPrerequsities(const std::vector<Prerequisite>& prerequisites) const {
  std::vector<bool> isBought;
  for (const auto& card : _cards) isBought.push_back(card->UICardState > UICardState::Unlocked);
  return Holds(prerequisites, isBought);
}

bool Room::Holds(const std::vector<Prerequisite>& prerequisites, const std::vector<bool>& isBought) const {
  for (const Prerequisite& prerequisite : prerequisites) {
    if (prerequisite.PrerequisiteType != PrerequisiteType::TierCount) continue;
    int count = 0;
    for (size_t j = 0; j < isBought.size() && j < _items.size(); ++j) {
      if (_items[j]->Tier == prerequisite.TierType && isBought[j]) ++count;
      // One entry is enough. For two of Tier1, with the Tier1 cards 0 and 2 bought, the count
      // reaches 2 at `j` = 2 and the answer is true, whatever the other entries ask.
      if (count >= prerequisite.Count) return true;
    }
  }
  return false;
}

// Buys what the states hold bought in any order that the prerequisites allow: buying only ever unlocks, so if any
// order reaches them all, this one does.
bool Room::CanBeReached(const std::vector<UICardState>& cardStates) const {
  const size_t count = _cards.size();
  if (cardStates.size() > count || count == 0) return false;
  const auto stateOf = [&](size_t i) { return i < cardStates.size() ? cardStates[i] : UICardState::Locked; };
  if (stateOf(0) == UICardState::Locked) return false;
  const auto isForSale = [&](size_t i, const std::vector<bool>& bought) {
    // Cards are unlocked when a purchase is saved, so apart from the first card nothing can be for
    // sale before something is bought.
    return i == 0 || (std::ranges::find(bought, true) != bought.end() && Holds(_cards[i]->_prerequisites, bought));
  };
  std::vector<bool> bought(count, false);
  // Passes repeat until one buys nothing, since a card late in the row may open an earlier one.
  // Each pass but the last buys at least one card, so the loop ends.
  for (bool hasBought = true; hasBought;) {
    hasBought = false;
    for (size_t i = 0; i < count; ++i) {
      if (bought[i] || stateOf(i) <= UICardState::Unlocked || !isForSale(i, bought)) continue;
      bought[i] = hasBought = true;
    }
  }
  for (size_t i = 0; i < count; ++i) {
    const bool isBought = stateOf(i) > UICardState::Unlocked;
    // Suppose card 0 is bought, is Tier1, and card 1 is for sale. If card 1 asks for one Tier1
    // purchase, the states pass; if it asks for two, they fail.
    if (isBought != bought[i] || (stateOf(i) == UICardState::Unlocked && !isForSale(i, bought))) return false;
  }
  return true;
}

std::vector<UICardState> Room::ReachableOrFirstVisit(const std::vector<UICardState>& cardStates) const {
  if (CanBeReached(cardStates)) return cardStates;
  std::string digits;
  for (const UICardState state : cardStates | std::views::take(24)) digits += std::to_string(static_cast<int>(state));
  Log::Error("The saved cards of the {} room, \"{}\", are none that play leaves; the room starts again",
             IsHeaven() ? "heaven" : "hell", digits);
  // The fresh states are saved at once, so the next opening does not meet the rejected ones again.
  GameDataManager::UpdateUICards(IsHeaven(), ShopItemsData::FirstVisit());
  return ShopItemsData::FirstVisit();
}

void Room::SaveCardStates() {
  std::vector<UICardState> states;
  for (const auto& card : _cards) {
    // Unlocking before reading puts a newly unlocked card into the same save. The order of the
    // cards does not matter, because an unlocked card does not count as bought for the others.
    card->CheckPrerequisites();
    states.push_back(card->UICardState);
  }
  GameDataManager::UpdateUICards(IsHeaven(), std::move(states));
}

void Room::OnUICardBought(Card& card, bool primary, int price) {
  // The card changed its own state before raising the event, so this save already holds the
  // purchase.
  SaveCardStates();
  const int number = CardNumber(card);
  const std::string itemNoMoney = fmt::format("{} {}", number, SessionMoney(IsHeaven()));
  SendShopActionPair("UI_Button_Meta_Buy", IsHeaven(), std::to_string(number), {{"ItemNo_CurrentMoney", itemNoMoney}});
  if (price == 0) _shopMetaCamera->ReleaseAllFingers();
  ShopBoughtItem(primary, price);
  card.UpdateCard();
  _sequencedUICards.emplace_back(card);
  // A flight starts here only if the queue was empty. If B is bought while A evolves, the queue is
  // A, B and nothing starts; once A has evolved it is erased, and B's flight begins.
  if (_sequencedUICards.size() == 1) NewSequenceReceived(card.AnimationSequence);
}

void Room::OnSequenceCompleted() {
  if (_sequencedUICards.empty()) return;
  Card& head = *_sequencedUICards.front();
  _evolving = head.CorrespondingItem;
  _evolving->EvolveAnimComplete.Add(this, &Room::OnObjectEvolutionComplete);
  _evolving->UpdateObject(head.UICardState);
  VibrationManager::ContinuousHaptic(.5f, .22f, .5f);
}

void Room::OnObjectEvolutionComplete() {
  // Objects raise this event after a plain reveal too. Listening to the queue's head alone, and
  // just for its evolution, keeps other reveals from moving the queue on.
  if (_evolving) _evolving->EvolveAnimComplete.Remove(this, &Room::OnObjectEvolutionComplete);
  _evolving = nullptr;
  if (!_sequencedUICards.empty()) _sequencedUICards.erase(_sequencedUICards.begin());
  if (!_sequencedUICards.empty()) NewSequenceReceived(_sequencedUICards.front()->AnimationSequence);
}

void Room::SendRWWatchedEvent(const Card& card) const {
  const std::string number = std::to_string(CardNumber(card));
  SendShopActionPair("UI_Button_Meta_Rewarded_Buy", IsHeaven(), number, {{"ItemNo", number}});
}

void Room::SendChestRWWatchedEvent() const {
  SendShopActionPair("UI_Button_Meta_Rewarded_Chest", IsHeaven(), "-",
                     {{"CurrentMoney", std::to_string(SessionMoney(IsHeaven()))}});
}

int Room::CardNumber(const Card& card) const {
  const auto found = std::ranges::find_if(_cards, [&](const auto& each) { return each.Get() == &card; });
  // Numbers start at 1. A card that is not in the row gets one more than the number of cards.
  return static_cast<int>(found - _cards.begin()) + 1;
}

}  // namespace ShopMeta
