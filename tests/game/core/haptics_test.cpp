#include "game/core/haptics/vibration_manager.h"

#include "tests/game/minigames/haptics_owner.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using Managers::VibrationManager;

class HapticsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    Haptics::Requested.Add(&_listener, [this](const HapticRequest&) { ++_played; });
  }

  Tracked _listener;
  int _played = 0;
};

// The game plays every level in one process, so a gate that one level shuts must open again for the next, even when
// everything of that level, and whatever held the gate's timer, is gone.
TEST_F(HapticsTest, AGateOpensAfterItsHoldWhateverWasDestroyedMeanwhile) {
  testing_support::AddHapticsOwner();
  VibrationManager::Vibrate(HapticType::LightImpact);
  RunSeconds(.1);
  VibrationManager::Vibrate(HapticType::LightImpact);
  EXPECT_EQ(_played, 1) << "held against its own kind";

  Scene::Root().FindChild("Managers")->Destroy();
  RunSeconds(.15);
  VibrationManager::Vibrate(HapticType::LightImpact);
  EXPECT_EQ(_played, 2);
}

}  // namespace
