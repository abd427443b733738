#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "game/minigames/dust_blowing/dust_blowing_game.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;
using namespace BlowClean;

namespace {

Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreen(world)); }

/// The dust still lying on the table, as a player sees it: not yet shrinking.
std::vector<const Object*> DustLeft() {
  std::vector<const Object*> left;
  for (const Dust* dust : Scene::FindAll<Dust>()) {
    if (!dust->IsDisappearing()) left.push_back(&dust->GetObject());
  }
  return left;
}

}  // namespace

// Presses by the blower and drags it over the dust in rough rows from the front of the table to the back, then goes
// after the pieces it sees left.
Routine PlayDustBlowing(Hand& hand) {
  const Object& blower = Scene::Find<DustBlowerMover>()->GetObject();
  co_await wait::Seconds(.3f);  // a moment to look
  std::vector<const Object*> dust = DustLeft();
  Vec2 low(1e9f), high(-1e9f);
  for (const Object* piece : dust) {
    low = glm::min(low, OnScreen(piece->Position()));
    high = glm::max(high, OnScreen(piece->Position()));
  }
  Vec2 finger = OnScreen(blower.Position() + Vec3(0, -1, 0));
  while (!Input::HandlerAt(finger) || !Input::HandlerAt(finger)->Get<DustBlowerInputManager>()) {
    co_await wait::NextFrame();
  }
  co_await hand.Press(finger);
  // The blower moves as far as the finger does: steer it by where it stands now.
  const auto toward = [&](Vec2 place) { return finger + (place - OnScreen(blower.Position() + Vec3(0, -1, 0))); };
  constexpr int kRows = 7;
  for (int row = 0; row <= kRows; ++row) {
    const float y = Lerp(low.y, high.y, static_cast<float>(row) / kRows);
    const bool toRight = row % 2 == 0;
    finger = toward({toRight ? high.x : low.x, y + (row % 3 == 0 ? 12.f : -10.f)});
    co_await hand.MoveTo(finger, 900);
    if (row == kRows / 2) hand.MarkMidway();
  }
  // A finger that has pushed the blower against its stops has slid away from it: pick it up and start again by it.
  co_await hand.Lift();
  for (;;) {
    dust = DustLeft();
    if (dust.empty()) {
      co_await wait::Seconds(.2f);
      continue;
    }
    const Vec2 at = OnScreen(blower.Position() + Vec3(0, -1, 0));
    const Object* nearest = *std::ranges::min_element(
        dust, {}, [&](const Object* piece) { return glm::distance(OnScreen(piece->Position()), at); });
    const Vec2 screen = Screen::Size();
    // Press by the blower, or a little aside where a floating reward or a button covers it.
    for (const Vec2& shift : {Vec2(0), Vec2(0, 160), Vec2(0, -160), Vec2(160, 0), Vec2(-160, 0), Vec2(0, 320)}) {
      finger = glm::clamp(at + shift, Vec2(60), screen - Vec2(60));
      const Object* handler = Input::HandlerAt(finger);
      if (handler && handler->Get<DustBlowerInputManager>()) break;
    }
    co_await hand.Press(finger);
    // A little past the piece, as a rough stroke goes.
    const Vec2 to = OnScreen(nearest->Position());
    finger = toward(to + (to - at) * .15f);
    co_await hand.MoveTo(finger, 800);
    co_await wait::Seconds(.15f);
    co_await hand.Lift();
  }
}

PLAYTEST_PLAYER(MiniGameTypes::BlowClean, PlayDustBlowing);

}  // namespace playtest
