// Each shop action sends its own event and then the funnel event, both opening with the running level.
#pragma once

#include <string>
#include <string_view>

#include "sdk/core/value.h"

namespace ShopMeta {

/// The money of the room: this level's primary money in heaven, its secondary money in hell.
int SessionMoney(bool isHeaven);

/// Sends `action` with "IsHeaven" and `more`, then "UI_Button_Meta_Funnel" with the action and `itemNo` ("-" when the
/// action has no card) followed by the room's money.
void SendShopActionPair(std::string_view action, bool isHeaven, const std::string& itemNo, sdk::Dictionary more = {});

}  // namespace ShopMeta
