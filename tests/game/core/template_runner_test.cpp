// The smallest mini-game, run on its own without the host, as one is when a game is tried out in a scene of its own.
#include "game/core/template/template_mini_game_manager.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using GameMechBehaviours::MiniGames::Template::Manipulator;
using GameMechBehaviours::MiniGames::Template::TemplateMiniGameManager;

class TemplateRunnerTest : public testing_support::EngineTest {
 protected:
  // The root starts inactive, so the runner gets its manager and level index, and the test its
  // listeners, before anything in the tree runs.
  void SetUp() override {
    Launch();
    Object& root = Scene::Root().AddInactiveChild("Trial");
    _game = root.AddInactiveChild("Game").Add<TemplateMiniGameManager>();
    _game->_camera = root.AddChild("Camera").Add<Camera>();
    _runner = root.Add<Manipulator>();
    _runner->_manager = _game;
    _runner->_miniGameLevelIndex = 2;
    _game->Started.Add(&*_game, [this] { ++_starts; });
    _game->Finished.Add(&*_game, [this](bool isSuccessful, const auto&) { _results.push_back(isSuccessful); });
  }

  void Run() {
    // Switches on "Trial", the runner's object. "Game" is inactive in its own right and would stay
    // so, which means the runner has to switch it on itself.
    _runner->GetObject().SetActive(true);
    RunFrames();
  }

  Ref<TemplateMiniGameManager> _game;
  Ref<Manipulator> _runner;
  int _starts = 0;
  std::vector<bool> _results;
};

TEST_F(TemplateRunnerTest, StartsTheGameInItsOwnFogAndLetsItFinishOnce) {
  // Set before `Run`, because the scene's lighting is compared with these values straight after
  // the start.
  _game->_useFog = true;
  _game->_fogMode = FogMode::Exponential;
  _game->_fogStrength = .04f;
  _game->_useSkyBoxAsEnvironmentLightingSource = false;
  _game->_ambientColor = Rgb(0x336699);
  Run();

  EXPECT_TRUE(_game->GetObject().IsActive());
  EXPECT_EQ(_starts, 1);
  const Lighting& lighting = Lighting::Current();
  EXPECT_TRUE(lighting.fog.isOn);
  EXPECT_EQ(lighting.fog.mode, FogMode::Exponential);
  EXPECT_FLOAT_EQ(lighting.fog.density, .04f);
  EXPECT_EQ(lighting.ambientSource, AmbientSource::Flat);
  EXPECT_EQ(lighting.ambientColor, Rgb(0x336699));

  // Two finishes with opposite results: if the second got through, `_results` would read true,
  // false. The first result has to stand.
  _game->FinishMiniGame(true);
  _game->FinishMiniGame(false);
  RunFrames();
  EXPECT_THAT(_results, testing::ElementsAre(true));
}

TEST_F(TemplateRunnerTest, LeavesTheScenesFogAloneForAGameWithout) {
  // Cleared first, so fog found on after the run could only have come from starting the game,
  // whose own `_useFog` is left at its default here.
  Lighting::Current().fog.isOn = false;
  Run();
  EXPECT_FALSE(Lighting::Current().fog.isOn);
  EXPECT_EQ(Lighting::Current().ambientSource, AmbientSource::Skybox);
  EXPECT_EQ(_game->MiniGameCanvas(), nullptr);
  EXPECT_FALSE(_game->HasOwnRestartSystem() || _game->HideRestartButton() || _game->IsMultitouchOn());
}

}  // namespace
