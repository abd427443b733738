#include "game/meta/shop/shop_items_data.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

using engine::Preferences;

namespace ShopMeta {
namespace {

constexpr std::string_view kFirstCardForSale = "1";
constexpr char kLastState = '0' + static_cast<int>(UICardState::Complete);

/// A character that names no state leaves its card locked, as a missing one does.
std::vector<UICardState> Read(std::string_view key) {
  const std::string digits = Preferences::GetString(key, kFirstCardForSale);
  std::vector<UICardState> states;
  for (const char digit : digits) {
    const bool isState = digit >= '0' && digit <= kLastState;
    if (!isState) engine::Log::Error("The saved {} holds '{}', which is no card state", key, digit);
    states.push_back(isState ? static_cast<UICardState>(digit - '0') : UICardState::Locked);
  }
  return states;
}

void Write(std::string_view key, const std::vector<UICardState>& states) {
  std::string digits;
  for (const UICardState state : states) digits += static_cast<char>('0' + static_cast<int>(state));
  Preferences::SetString(key, digits);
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
