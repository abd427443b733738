// The records that the shop's cards, room objects and camera share.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/meta/shop/shop_items_data.h"

namespace ShopMeta {

class ShopMetaItemBehaviour;

/// Of a room object, counted by the prerequisite rule.
enum class Tier { Tier1, Tier2, Tier3, Tier4 };

/// Only `TierCount` takes part in the rule; the others are card data that nothing reads.
enum class PrerequisiteType { EpicCount, TierCount, SpecifiedObjectTier };

/// One way of unlocking a card: at least `Count` cards bought whose object has the tier `TierType`.
struct Prerequisite {
  ShopMeta::PrerequisiteType PrerequisiteType = PrerequisiteType::TierCount;
  int Count = 1;
  Tier TierType = Tier::Tier1;
  std::vector<engine::Ref<ShopMetaItemBehaviour>> Items;
};

/// Where the camera flies when a card is bought: it ends 300 units above `GoToPosition`, in the world.
struct AnimationSequence {
  engine::Vec3 GoToPosition{0};
  float FiledOfView = 40;  ///< Degrees.
};

/// A value that is no state, as an unchecked save could hold, reads as `Locked`.
constexpr UICardState KnownState(UICardState state) {
  const int value = static_cast<int>(state);
  return value >= 0 && value <= static_cast<int>(UICardState::Complete) ? state : UICardState::Locked;
}

}  // namespace ShopMeta
