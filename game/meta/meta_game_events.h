// What the shop room, the saga map and the wheel announce. They are declared apart from those games so that the game
// core can listen without depending on them.
#pragma once

#include "engine/core/event.h"
#include "game/core/light_and_shadow_settings.h"

namespace GameMechBehaviours::MetaMiniGames {

struct ShopEvents {
  /// With the room, for its lighting.
  static inline engine::Event<const Interfaces::ILightAndShadowSettingsOverridable&> ShopOpened;
  static inline engine::Event<> ShopClosed;
  /// Whether the price is in primary money, and the price.
  static inline engine::Event<bool, int> ShopBoughtItem;
  /// The money, whether the chest took a video, and whether it is primary money.
  static inline engine::Event<int, bool, bool> ChestOpened;
};

struct SagaMapEvents {
  /// With the map, for its lighting.
  static inline engine::Event<const Interfaces::ILightAndShadowSettingsOverridable&> SagaMapOpened;
  static inline engine::Event<> SagaMapClosed;
};

struct WheelEvents {
  /// A wheel starts to turn, and has yet to read the saved spin count.
  static inline engine::Event<> OnRewardedWheelSpinned;
};

}  // namespace GameMechBehaviours::MetaMiniGames
