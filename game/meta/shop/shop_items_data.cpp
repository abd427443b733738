#include "game/meta/shop/shop_items_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

using engine::Preferences;

namespace ShopMeta {
namespace {

constexpr std::string_view kFirstCardForSale = "1";
constexpr char kLastState = '0' + static_cast<int>(UICardState::Complete);
/// Of a damaged value, enough to recognise it by.
constexpr size_t kShownCharacters = 24;

void Write(std::string_view key, const std::vector<UICardState>& states) {
  std::string digits;
  for (const UICardState state : states) digits += static_cast<char>('0' + static_cast<int>(state));
  Preferences::SetString(key, digits);
}

/// The shop writes digits of states alone, one a card, so anything else is damage: the room starts again as on a
/// first visit, and the key is mended at once, so that it is reported once.
std::vector<UICardState> Read(std::string_view key) {
  const std::string digits = Preferences::GetString(key, kFirstCardForSale);
  const bool isDigits = std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= kLastState; });
  if (digits.empty() || !isDigits) {
    engine::Log::Error("The saved {} \"{}\" holds no card states; it reads as \"{}\"", key,
                       digits.substr(0, kShownCharacters), kFirstCardForSale);
    Write(key, ShopItemsData::FirstVisit());
    return ShopItemsData::FirstVisit();
  }
  std::vector<UICardState> states;
  for (const char digit : digits) states.push_back(static_cast<UICardState>(digit - '0'));
  return states;
}

}  // namespace

void ShopItemsData::LoadFromStorage() {
  _heavenUICardStates = Read(HEAVENUICARDSTATESKEY);
  _hellUICardStates = Read(HELLUICARDSTATESKEY);
}

void ShopItemsData::SetHeavenUICardStates(std::vector<UICardState> states) {
  _heavenUICardStates = std::move(states);
  Write(HEAVENUICARDSTATESKEY, _heavenUICardStates);
}

void ShopItemsData::SetHellUICardStates(std::vector<UICardState> states) {
  _hellUICardStates = std::move(states);
  Write(HELLUICARDSTATESKEY, _hellUICardStates);
}

bool ShopItemsData::HeavenOpenedBefore() const { return Preferences::GetInt(HEAVENOPENEDBEFOREKEY) == 1; }
bool ShopItemsData::HellOpenedBefore() const { return Preferences::GetInt(HELLOPENEDBEFOREKEY) == 1; }
void ShopItemsData::SetHeavenOpenedBefore(bool isOpened) const {
  Preferences::SetInt(HEAVENOPENEDBEFOREKEY, isOpened ? 1 : 0);
}
void ShopItemsData::SetHellOpenedBefore(bool isOpened) const {
  Preferences::SetInt(HELLOPENEDBEFOREKEY, isOpened ? 1 : 0);
}

}  // namespace ShopMeta
