#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/mini_game_types.h"

namespace GameMechBehaviours::RewardedObject {

inline constexpr int kFreeTool = 0;
inline constexpr int kCoinTool = 1;
inline constexpr int kVideoTool = 2;
inline constexpr int kToolCount = 3;

}  // namespace GameMechBehaviours::RewardedObject

namespace Managers {

enum class ItemStatus {
  Selected,
  Unlock,  ///< Owned, not chosen.
  Lock,
};

/// Which of each mini-game's three tools the player owns and has chosen. Every change is saved.
class RewardedObjectManager : public engine::Component {
 public:
  /// Set by the scene: the games whose tools are written out on the first run. Any other's are when first read.
  std::vector<MiniGameTypes> _rewardedLevelTypes;

  void Initialize();
  static bool FirstRunInit();

  static ItemStatus GetItemData(MiniGameTypes miniGameType, int itemId);
  static void SetItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status);
  /// When that tool has no saved status, gives all three those of a new player.
  static void SetItemDataIfNull(MiniGameTypes miniGameType, int index);
  /// The highest tool that is marked as chosen, or else the free one.
  static int GetSelectedItem(MiniGameTypes miniGameType);
  /// Marks that tool as chosen, and the one chosen before as merely owned.
  static void SelectItem(MiniGameTypes miniGameType, int itemId);
  /// The tool's stored key.
  static std::string CastItemDataToString(MiniGameTypes miniGameType, int itemId);
};

}  // namespace Managers
