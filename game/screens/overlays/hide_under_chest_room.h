#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "game/core/rewarded_keys_manager.h"

namespace UI::Overlays {

/// Switches `graphics`, a field of `owner`, off from the moment the chest room begins to open until it has closed.
inline void HideUnderChestRoom(engine::Component& owner,
                               const std::vector<engine::Ref<engine::ui::Graphic>>& graphics) {
  const auto setEnabled = [&graphics](bool enabled) {
    for (const auto& graphic : graphics) graphic->SetEnabled(enabled);
  };
  Managers::RewardedKeysManager::RewardedGameOpening.Add(&owner, [=] { setEnabled(false); });
  Managers::RewardedKeysManager::RewardedGameClosed.Add(&owner, [=] { setEnabled(true); });
}

}  // namespace UI::Overlays
