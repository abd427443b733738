#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/push.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kCushionTop = .62f;

Object* ActiveCar(Object& in) {
  for (Object* child : in.Children()) {
    if (!child->IsActiveInHierarchy()) continue;
    if (child->Name() == "Car") return child;
    if (Object* car = ActiveCar(*child)) return car;
  }
  return nullptr;
}

Object* Car() { return ActiveCar(Scene::Root()); }

/// Where the vacuum's head shows, once it is out.
std::optional<Vec2> HeadOnScreen(Object& car) {
  Object* vacuum = car.FindChild("Vacuum");
  if (!vacuum || !vacuum->IsActiveInHierarchy()) return std::nullopt;
  const Camera& camera = *car.FindChild("Camera")->Get<Camera>();
  return Vec2(camera.WorldToScreen(vacuum->FindChild("VacuumHead")->Position()));
}

Vec2 OnScreen(Object& car, Vec3 world) { return Vec2(car.FindChild("Camera")->Get<Camera>()->WorldToScreen(world)); }

}  // namespace

// Holds the hose and circles it roughly over the cushion until the vacuum comes; then draws the vacuum over the
// cushion in rows, back and forth, taking a fresh grip near the screen's edges.
Routine PlayCarSeat(Hand& hand) {
  const Vec2 middle = Screen::Size() / 2.f;
  const float radius = Screen::Size().x / 2;
  Object* car = nullptr;
  while (!(car = Car())) co_await wait::Seconds(.1f);
  co_await hand.Press(middle);
  for (int lap = 0; !HeadOnScreen(*car); ++lap) {
    const float reach = lap % 3 == 0 ? .35f : lap % 3 == 1 ? .75f : .9f;
    for (int step = 0; step <= 16 && !HeadOnScreen(*car); ++step) {
      const float a = kTau * static_cast<float>(step) / 16;
      co_await hand.MoveTo(middle + Vec2(std::cos(a), std::sin(a)) * radius * reach, 700);
    }
    if (lap == 3) {
      co_await hand.Lift();
      co_await wait::Seconds(.3f);
      co_await hand.Press(middle);
    }
  }
  co_await hand.Lift();
  const Vec2 low = Screen::Size() * Vec2(.1f, .2f), high = Screen::Size() * Vec2(.9f, .85f);
  const Vec2 grip = Screen::Size() * Vec2(.5f, .5f);
  co_await hand.Press(grip);
  for (int pass = 0;; ++pass) {
    for (int row = 0; row < 6; ++row) {
      const float z = -.8f + .32f * static_cast<float>(row) + (pass % 2) * .16f;
      for (const float x : {row % 2 ? .9f : -.9f, row % 2 ? -.9f : .9f}) {
        const std::optional<Vec2> head = HeadOnScreen(*car);
        if (!head) co_return;
        const Vec2 way = OnScreen(*car, {x, kCushionTop, z}) - *head;
        co_await Regrip(hand, way, {low, high, grip}, 800);
      }
      if (pass == 0 && row == 1) hand.MarkMidway();  // once the vacuum has drawn a clean path or two
    }
  }
}

PLAYTEST_PLAYER(MiniGameTypes::Glimwashing, PlayCarSeat);

}  // namespace playtest
