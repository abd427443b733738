#include <gtest/gtest.h>

#include "engine/core/enum_names.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using namespace engine;

// The wheel shows the coming game's tools from icons drawn alone, so every game with a tool box draws them, each
// the one its own box shows.
TEST(ToolIcons, EachDrawnAloneIsTheOneItsGamesToolBoxShows) {
  Driver driver(Options{.size = {270, 480}}, Display::None);
  int games = 0;
  for (const Managers::MiniGameTemplate& entry : GameManager::MiniGameSystemManager()._miniGameTemplates) {
    EXPECT_EQ(entry.toolIcon != nullptr, entry.hasToolBox) << EnumName(entry.type);
    if (!entry.toolIcon) continue;
    ++games;
    Object& aside = Scene::Root().AddInactiveChild("Aside");
    const auto* box =
        entry.InstantiateUnder(aside).GetObject().GetInChildren<GameMechBehaviours::RewardedObject::ToolSetHandler>();
    ASSERT_NE(box, nullptr) << EnumName(entry.type);
    for (int tool = 0; tool < GameMechBehaviours::RewardedObject::kToolCount; ++tool) {
      const Bitmap alone = entry.toolIcon(tool)->Render(.25f);
      const Bitmap shown = box->_rewardedObjects[tool].Icon->Render(.25f);
      EXPECT_EQ(alone.size, shown.size) << EnumName(entry.type) << " tool " << tool;
      EXPECT_TRUE(alone.pixels == shown.pixels) << EnumName(entry.type) << " tool " << tool;
    }
    aside.Destroy();
  }
  EXPECT_GE(games, 3);
}

}  // namespace
}  // namespace playtest
