// Every game with a tool box, in the whole game: the tool the tray shows as chosen, or an offer grants, is the tool in
// the hand.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/enum_names.h"
#include "game/core/game_manager.h"
#include "game/core/mini_game_scene.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "game/core/toolbox/tool_set_ui.h"
#include "game/minigames/keyboard_slime/keyboard_slime_game.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/prompts.h"
#include "tools/playtest/winning.h"

namespace {

using namespace engine;
using GameMechBehaviours::RewardedObject::kToolCount;
using GameMechBehaviours::RewardedObject::ToolSetHandler;
using GameMechBehaviours::RewardedObject::ToolSetUi;
using Managers::ItemStatus;
using Managers::MiniGameSystemManager;

struct TrayCase {
  const char* level;
  MiniGameTypes type;
  /// For a game whose tools are looks rather than objects: the tool whose look is on.
  int (*wornTool)() = nullptr;
};

int SlimeTool() {
  const auto& game = *Minigame::KeyboardCleaning::KC_MinigameManager::Instance;
  const Color worn = game._gamePlay->CurrentLevel()->_slimeMeshes.front()->_material.color;
  const auto found = std::ranges::find(game.ToolMaterials, worn, &Material::color);
  return static_cast<int>(found - game.ToolMaterials.begin());
}

class ToolBoxInGameTest : public testing_support::EngineTest, public testing::WithParamInterface<TrayCase> {
 protected:
  void SetUp() override {}  // the driver starts the game
  void TearDown() override {
    _driver.reset();
    EngineTest::TearDown();
  }

  /// The level is the second of the run, since the first offers no box; the video tool is owned and chosen.
  void Start() {
    const std::string type(EnumName(GetParam().type));
    std::ofstream(_options.dataFolder / "remote-config.json")
        << fmt::format(R"({{"LevelOrder": "\"Fb\",\"{}\"", "InterstitialShowGap": 600}})", GetParam().level);
    std::ofstream(_options.dataFolder / "preferences.json") << fmt::format(
        R"({{"__FISHLEVELSAVEKEY__": 1, "__RODI__": "True", "{0}_0": 1, "{0}_1": 2, "{0}_2": 0}})", type);
    _driver = std::make_unique<playtest::Driver>(playtest::Options{.data = _options.dataFolder}, Display::None);
    playtest::ReachPlay(*_driver);
  }

  ToolSetHandler& Tools() const {
    auto* game = MiniGameSystemManager::CurrentMiniGameManager();
    for (ToolSetHandler* tools : game->GetObject().GetAllInChildren<ToolSetHandler>()) {
      if (tools->IsEnabled()) return *tools;
    }
    throw std::logic_error("no tool box in this level");
  }

  /// The tray's tick and the objects in the hand both say `tool`, and no other tool is held.
  static void ExpectHeld(const ToolSetHandler& tools, int tool) {
    const ToolSetUi& tray = *tools._toolSetUi;
    for (int other = 0; other < kToolCount; ++other) {
      if (tray._ticks[other]) {
        EXPECT_EQ(tray._ticks[other]->IsActive(), other == tool) << "tick " << other;
      }
    }
    if (GetParam().wornTool) {
      EXPECT_EQ(GetParam().wornTool(), tool);
      return;
    }
    const auto& held = tools._rewardedObjects.at(tool).ObjectPieces;
    ASSERT_FALSE(held.empty()) << "tool " << tool << " has nothing to hold";
    for (const Ref<Object>& piece : held) EXPECT_TRUE(piece->IsActive()) << piece->Name() << " of tool " << tool;
    for (int other = 0; other < kToolCount; ++other) {
      if (other == tool) continue;
      for (const Ref<Object>& piece : tools._rewardedObjects.at(other).ObjectPieces) {
        if (std::ranges::find(held, piece) == held.end()) {
          EXPECT_FALSE(piece->IsActive()) << piece->Name() << " of tool " << other << " while " << tool << " is held";
        }
      }
    }
  }

  std::unique_ptr<playtest::Driver> _driver;
};

TEST_P(ToolBoxInGameTest, TheToolTickedInTheTrayIsTheToolInTheHandAtTheStartAndAfterEachChoice) {
  Start();
  ToolSetHandler& tools = Tools();
  {
    SCOPED_TRACE("at the start");
    ExpectHeld(tools, 2);
  }
  Managers::RewardedObjectManager::SetItemData(GetParam().type, 1, ItemStatus::Unlock);  // bought meanwhile
  tools.CheckItemsStatus();
  for (const int tool : {1, 0, 2}) {
    SCOPED_TRACE(fmt::format("after choosing {}", tool));
    tools._toolSetUi->_selectionButtons[tool]->Clicked();
    _driver->Wait(.1);
    ExpectHeld(tools, tool);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Trays, ToolBoxInGameTest,
    testing::Values(TrayCase{"Ca", MiniGameTypes::HandheldCleaner}, TrayCase{"Ba", MiniGameTypes::RollAndClean},
                    TrayCase{"Ea", MiniGameTypes::TeddyBear}, TrayCase{"Ra", MiniGameTypes::BrushingDishes},
                    TrayCase{"Ga", MiniGameTypes::SteerWheelClean}, TrayCase{"Ma", MiniGameTypes::ToiletCleaning},
                    TrayCase{"Na", MiniGameTypes::GlassCleaning}, TrayCase{"Pa", MiniGameTypes::CompressorCleaner},
                    TrayCase{"Da", MiniGameTypes::BlowClean}, TrayCase{"Ua", MiniGameTypes::CleanClassroom},
                    TrayCase{"Fa", MiniGameTypes::TyreCleaning},
                    TrayCase{"Ka", MiniGameTypes::KeyboardCleaning, SlimeTool},
                    TrayCase{"ACa", MiniGameTypes::CarpetGame}, TrayCase{"Ja", MiniGameTypes::MallCleaning},
                    TrayCase{"Ya", MiniGameTypes::PumpTheSink}, TrayCase{"Ta", MiniGameTypes::CollectGarbage}),
    [](const auto& info) { return std::string(info.param.level); });

/// A game that takes its tool in `HandleRewardedObject` alone, as the base class lets a game do. The shipped games take
/// theirs again as play begins, through the box or their own hooks, so they would not show whether the base calls it.
class ToolHookOnlyGame : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  int _toolInHand = -1;

 private:
  void HandleRewardedObject() override { _toolInHand = Managers::RewardedObjectManager::GetSelectedItem(GameType()); }
};

class OfferInFrontTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {}  // the driver starts the game
};

// The offer in front of a level grants its tool after the game has taken the tool it had: the base must have the game
// take it again before play begins, whatever the game's other hooks do.
TEST_F(OfferInFrontTest, TheToolThatItGrantsIsTakenAgainBeforePlayBegins) {
  std::ofstream(_options.dataFolder / "remote-config.json")
      << R"({"LevelOrder": "\"Fb\",\"1Fc\"", "InterstitialShowGap": 600})";
  playtest::Driver driver(playtest::Options{.data = _options.dataFolder}, Display::None);
  playtest::ReachPlay(driver);
  Managers::Catalogue& catalogue = GameManager::MiniGameSystemManager()._miniGameTemplates;
  Managers::MiniGameTemplate& record =
      *std::ranges::find(catalogue, MiniGameTypes::TyreCleaning, &Managers::MiniGameTemplate::type);
  record.build = [icon = record.toolIcon](Object& root) -> ToolHookOnlyGame& {
    auto& game = root.Add<ToolHookOnlyGame>();
    game._camera = root.AddChild("Camera").Add<Camera>();
    GameMechBehaviours::MiniGames::AddToolBox(game, 100, {icon(0), icon(1), icon(2)});
    return game;
  };
  ASSERT_TRUE(playtest::PlayToFinish(driver));

  const auto isOffered = [] { return playtest::FindControl("Get it").has_value(); };
  ASSERT_TRUE(playtest::AnswerPromptsUntil(driver, isOffered, 30)) << playtest::DescribeScreen();
  EXPECT_EQ(dynamic_cast<ToolHookOnlyGame&>(*MiniGameSystemManager::CurrentMiniGameManager())._toolInHand, 0);
  playtest::TapControl(driver, "Get it");
  playtest::ReachPlay(driver);
  EXPECT_EQ(dynamic_cast<ToolHookOnlyGame&>(*MiniGameSystemManager::CurrentMiniGameManager())._toolInHand, 2);
}

}  // namespace
