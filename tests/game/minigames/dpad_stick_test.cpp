#include "game/minigames/shared/dpad_stick.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/minigames/fan/fan_game.h"
#include "game/minigames/shared/hose_input.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using GameMechBehaviours::MiniGames::DpadStick;

/// How much of what lies under an image's middle it hides, and how solid its most solid pixel is, from 0 to 1.
std::pair<float, float> Cover(const ui::Image& image) {
  const Bitmap picture = image._sprite->Render(1);
  const Vec2 middle = Vec2(picture.size) / 2.f;
  float hidden = 0, solidest = 0;
  int inside = 0;
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      const float alpha = static_cast<float>(picture.At(x, y).a) / 255 * image._color.a;
      solidest = std::max(solidest, alpha);
      if (glm::distance(Vec2(x, y) + .5f, middle) > middle.x * .6f) continue;
      hidden += alpha;
      ++inside;
    }
  }
  return {hidden / static_cast<float>(inside), solidest};
}

class DpadStickTest : public testing_support::MiniGameTest<Minigame::FanCleaning::FC_MiniGameManager> {};

// The stick is drawn under the finger, which lies by the tool's working end: the dirt and the tool show through its
// ring and its knob, and their rims stay solid enough to read as a stick.
TEST_F(DpadStickTest, ShowsWhatLiesUnderItsRingAndItsKnob) {
  const DpadStick& stick = AddDpadStick(*_game, AddInput<HoseInputManager>());
  for (const ui::Rect* part : {&*stick._base, &*stick._knob}) {
    const ui::Image& look = *part->GetObject().GetInChildren<ui::Image>();
    const auto [hidden, solidest] = Cover(look);
    EXPECT_LT(hidden, .3f) << part->GetObject().Name();
    EXPECT_GT(solidest, .8f) << part->GetObject().Name();
  }
}

}  // namespace
