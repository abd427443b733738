#pragma once

#include "game/meta/shop/shop_meta_manager.h"

namespace ShopMeta {

class ShopMetaButtonsController;
class ShopMetaMinigame;

/// The layer of the rooms' sets, which only their cameras see and their presses hit.
inline constexpr int kShopLayer = 29;

/// Adds the two rooms, closed, their manager and the entry buttons under `sceneRoot`, and joins the buttons to the
/// manager and the HUD. The rooms' sets are built at their first visit.
ShopMetaManager& BuildShop(engine::Object& sceneRoot);

/// Gives the controller, on `canvas`, an entry and a back button for each room, hidden.
void AddShopButtons(engine::Object& canvas, ShopMetaButtonsController& controller);

/// One room, closed, its set built at the first visit.
ShopMetaMinigame& BuildShopRoom(engine::Object& parent, bool heaven);

}  // namespace ShopMeta
