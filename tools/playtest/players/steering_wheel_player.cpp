#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "game/minigames/shared/cloth_input.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/sight.h"

namespace playtest {

using namespace engine;

// Rubs round the rim a few times, then back and forth across the spokes and the hub, with a hand that wanders off the
// line and changes its pace with the seed; the cloth goes where the finger is.
Routine PlaySteeringWheel(Hand& hand) {
  constexpr double kMidwaySeconds = 2;
  Object* wheel = nullptr;
  while (!(wheel = FindShown("Wheel"))) co_await wait::Seconds(.1f);
  // The car's own camera: the level before may still be on its way out, with a camera of its own.
  Object* pivot = nullptr;
  while (!(pivot = FindShown(*wheel->Parent(), "CameraPivot"))) co_await wait::Seconds(.1f);
  const Camera& camera = *pivot->GetInChildren<Camera>();
  const Vec2 centre = Vec2(camera.WorldToScreen(wheel->Position()));
  const float rim = glm::distance(Vec2(camera.WorldToScreen(wheel->ToWorld({1.15f, 0, 0}))), centre);
  Rng rng(static_cast<uint64_t>(Random().Range(0, 1e9f)));
  const auto onRim = [&](float angle, float wander) { return centre + Polar(angle, rim * (1 + wander)); };

  // Press where nothing floats over the wheel, such as the key's bubble, so that the touch reaches the cloth.
  float firstAngle = 0;
  for (int tries = 0;; ++tries, firstAngle += glm::pi<float>() / 3) {
    const Object* touched = Input::HandlerAt(onRim(firstAngle, 0));
    if (touched && touched->Get<ClothInputManager>()) break;
    if (tries % 6 == 5) co_await wait::Seconds(.2f);
  }
  co_await hand.Press(onRim(firstAngle, 0));
  const double start = Time::Now();
  bool isMarked = false;
  for (int pass = 0;; ++pass) {
    // Round the rim, in strokes of a sixth of a turn.
    for (int step = 1; step <= 14; ++step) {
      const float angle = firstAngle + static_cast<float>(step) * glm::two_pi<float>() / 12 + rng.Range(-.1f, .1f);
      co_await hand.MoveTo(onRim(angle, rng.Range(-.08f, .08f)), rng.Range(700, 1000));
      if (!isMarked && Time::Now() - start > kMidwaySeconds) {
        isMarked = true;
        hand.MarkMidway();
      }
    }
    // Across the middle, side to side and down the lower spoke.
    for (const float y : {.25f, 0.f, -.25f, -.55f, -.8f}) {
      const float reach = rim * (y < -.3f ? .35f : 1.05f);
      co_await hand.MoveTo(centre + Vec2(-reach, y * rim + rng.Range(-12, 12)), rng.Range(700, 1000));
      co_await hand.MoveTo(centre + Vec2(reach, y * rim + rng.Range(-12, 12)), rng.Range(700, 1000));
    }
    co_await hand.MoveTo(onRim(firstAngle, 0), 900);
  }
}

PLAYTEST_PLAYER(MiniGameTypes::SteerWheelClean, PlaySteeringWheel);

}  // namespace playtest
