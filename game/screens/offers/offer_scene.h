#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/screens/offers/rewarded_popup_base.h"

namespace UI::Popups {

/// Adds both kinds of offer, hidden, to a mini-game that has a tool box, and returns them for its list of popups.
/// `toolIcon` is the picture of its third tool.
std::vector<engine::Ref<RewardedPopupBase>> AddOfferPopups(engine::Object& miniGameRoot,
                                                           engine::ui::SpritePtr toolIcon);

}  // namespace UI::Popups
