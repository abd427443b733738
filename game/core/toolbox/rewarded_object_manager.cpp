/*
 * Keeps one integer status per game and tool in the preferences, so what the static methods share
 * is the saved data alone. Reads go through `GetItemData`, which seeds a game whose key is
 * missing, and both `GetSelectedItem` and `SelectItem` build on it.
 */
#include "game/core/toolbox/rewarded_object_manager.h"

#include "engine/core/enum_names.h"
#include "engine/platform/preferences.h"

using namespace engine;
using namespace GameMechBehaviours::RewardedObject;

namespace Managers {
namespace {

constexpr std::string_view REWARDED_OBJECT_DATA_FIRST_RUN_INIT = "__RODI__";

ItemStatus FirstStatus(int tool) { return tool == kFreeTool ? ItemStatus::Selected : ItemStatus::Lock; }

void Seed(MiniGameTypes type) {
  for (int tool = 0; tool < kToolCount; ++tool) RewardedObjectManager::SetItemData(type, tool, FirstStatus(tool));
}

}  // namespace

void RewardedObjectManager::Initialize() {
  // Seeding overwrites whatever is saved, so without this check each start would lock the tools
  // again.
  if (FirstRunInit()) return;
  for (const MiniGameTypes type : _rewardedLevelTypes) Seed(type);
  Preferences::SetString(REWARDED_OBJECT_DATA_FIRST_RUN_INIT, "True");
}

bool RewardedObjectManager::FirstRunInit() { return Preferences::Has(REWARDED_OBJECT_DATA_FIRST_RUN_INIT); }

ItemStatus RewardedObjectManager::GetItemData(MiniGameTypes miniGameType, int itemId) {
  SetItemDataIfNull(miniGameType, itemId);
  const auto status = static_cast<ItemStatus>(Preferences::GetInt(CastItemDataToString(miniGameType, itemId), -1));
  // A stored number that names no status reads as the tool's first one: chosen for tool 0, locked
  // for 1 and 2. Nothing is written back.
  return EnumName(status).empty() ? FirstStatus(itemId) : status;
}

void RewardedObjectManager::SetItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status) {
  Preferences::SetInt(CastItemDataToString(miniGameType, itemId), static_cast<int>(status));
}

void RewardedObjectManager::SetItemDataIfNull(MiniGameTypes miniGameType, int index) {
  if (!Preferences::Has(CastItemDataToString(miniGameType, index))) Seed(miniGameType);
}

int RewardedObjectManager::GetSelectedItem(MiniGameTypes miniGameType) {
  for (const int tool : {kVideoTool, kCoinTool}) {
    if (GetItemData(miniGameType, tool) == ItemStatus::Selected) return tool;
  }
  return kFreeTool;
}

// Locked tools stay locked. From Selected, Unlock, Lock, choosing tool 1 saves Unlock, Selected,
// Lock. The given tool is marked without a check that it was owned.
void RewardedObjectManager::SelectItem(MiniGameTypes miniGameType, int itemId) {
  for (int tool = 0; tool < kToolCount; ++tool) {
    if (GetItemData(miniGameType, tool) == ItemStatus::Selected) SetItemData(miniGameType, tool, ItemStatus::Unlock);
  }
  SetItemData(miniGameType, itemId, ItemStatus::Selected);
}

std::string RewardedObjectManager::CastItemDataToString(MiniGameTypes miniGameType, int itemId) {
  return fmt::format("{}_{}", EnumName(miniGameType), itemId);
}

}  // namespace Managers
