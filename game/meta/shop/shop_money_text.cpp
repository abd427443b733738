/*
 * Rewrites the text each frame from the saved score that the `_isPrimary` flag selects.
 */
#include "game/meta/shop/shop_money_text.h"

#include "game/core/progress/game_data_manager.h"

namespace ShopMeta {

void ShopMoneyText::OnFrame() {
  using Managers::GameDataManager;
  _text->_text = std::to_string(_isPrimary ? GameDataManager::Score() : GameDataManager::SecondaryScore());
}

}  // namespace ShopMeta
