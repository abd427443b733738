#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/core/hash.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "game/core/progress/game_data_manager.h"
#include "sdk/clients/local/local_clients.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/prompts.h"
#include "tools/playtest/winning.h"

namespace playtest {

using namespace engine;
using com::zembrix::sdk::clients::Conduct;
using com::zembrix::sdk::clients::Local;
using Managers::GameDataManager;

namespace {

constexpr int kSecondFinger = 1;

void ForEachObject(const Object& object, const std::function<void(const Object&)>& visit) {
  visit(object);
  for (const Object* child : object.Children()) ForEachObject(*child, visit);
}

void CheckInvariants() {
  if (GameDataManager::Score() < 0 || GameDataManager::SecondaryScore() < 0) throw std::runtime_error("Negative money");
  ForEachObject(Scene::Root(), [](const Object& object) {
    // The point (1, 1, 1) brings in rotation and scale as well as position, so one bad number in
    // any of them spoils the sum.
    const Vec4 sum = object.WorldMatrix() * Vec4(1);
    if (!std::isfinite(sum.x + sum.y + sum.z)) throw std::runtime_error("Not a finite transform: " + object.Path());
  });
}

/// Equal for two runs only if they ended alike.
std::string EndState() {
  std::string state = fmt::format("{} {} {}", Time::FrameCount(), GameDataManager::Score(), Rng(Random()).Next());
  // Objects are written in tree order, parents first, so the same objects in another order give
  // another digest.
  ForEachObject(Scene::Root(), [&](const Object& object) {
    const Vec3 place = object.Position();
    state += fmt::format("\n{} {} {} {} {}", object.Name(), object.IsActive(), place.x, place.y, place.z);
  });
  return Sha256Hex(state);
}

class Monkey {
 public:
  // The game itself is started with the plain seed; the complement gives the monkey a different
  // one.
  Monkey(Driver& driver, uint64_t seed) : _driver(driver), _rng(~seed) {}

  void Act() {
    struct Habit {
      float chance;
      void (Monkey::*act)();
    };
    // Chances are tried in turn, so each applies to what the earlier ones left over: TapAnywhere
    // comes to about 19% and Drag to about 35%. The closing 1 must stay last, as it ensures that a
    // habit is found.
    static constexpr Habit kHabits[] = {
        {.002f, &Monkey::WinLevel},     {.02f, &Monkey::Pause},       {.03f, &Monkey::UpsetServices},
        {.06f, &Monkey::UseTwoFingers}, {.1f, &Monkey::AnswerPrompt}, {.2f, &Monkey::TapAnyControl},
        {.15f, &Monkey::Dawdle},        {.35f, &Monkey::TapAnywhere}, {1, &Monkey::Drag},
    };
    const Habit* habit = std::ranges::find_if(kHabits, [this](const Habit& each) { return _rng.Chance(each.chance); });
    (this->*habit->act)();
  }

  /// Comes to its senses: whatever has happened so far, a level must still be winnable.
  void WinLevel() {
    // UpsetServices may have left the device offline or the ads failing, which would make a win
    // depend on luck.
    Device::OverrideOnline(true);
    Local().ads._conduct = Conduct::Working;
    ReachPlay(_driver);
    if (!PlayToFinish(_driver)) throw std::runtime_error("A dead end. On the screen:\n" + DescribeScreen());
  }

 private:
  // Braces fix the order of the two draws, x before y; in a call with parentheses C++ leaves it
  // open.
  Vec2 Anywhere() { return Vec2{_rng.Value(), _rng.Value()} * Screen::Size(); }

  void TapAnywhere() { _driver.Tap(Anywhere()); }
  void Dawdle() { _driver.Wait(_rng.Range(.02f, 1.5f)); }

  void Drag() {
    _driver.Press(Anywhere());
    for (int legs = _rng.Int(1, 5); legs > 0; --legs) {
      // Drawn in a statement of its own, since the order in which a call's arguments are evaluated
      // is not fixed, and a seed must always give the same stroke.
      const Vec2 goal = Anywhere();
      _driver.MoveTo(goal, _rng.Range(.02f, .6f));
    }
    _driver.Lift();
  }

  void UseTwoFingers() {
    _driver.Press(Anywhere());
    Input::FeedPress(kSecondFinger, Anywhere());
    _driver.MoveTo(Anywhere(), .2);
    // Half the time the first finger leaves while the second is still down; the Lift at the end
    // then does nothing.
    if (_rng.Chance(.5f)) _driver.Lift();
    Input::FeedMove(kSecondFinger, Anywhere());
    _driver.Wait(.1);
    Input::FeedLift(kSecondFinger);
    _driver.Step();
    _driver.Lift();
  }

  /// This is what restarts, chooses levels, buys tools and asks for videos.
  void TapAnyControl() {
    std::vector controls = ui::System::VisibleControls();
    std::erase_if(controls, [](const auto& control) { return !control.isReachable; });
    if (controls.empty()) return;
    // Chosen once, so that repeated taps hit the same spot even if the first has changed what is
    // there.
    const Vec2 point = _rng.Pick(controls).area.Center();
    do _driver.Tap(point);
    while (_rng.Chance(.2f));
  }

  void AnswerPrompt() {
    if (const std::optional<Vec2> answer = FindAnswer()) _driver.Tap(*answer);
  }

  void Pause() {
    // Half the time the game goes to the background with a finger freshly down.
    if (_rng.Chance(.5f)) _driver.Press(Anywhere());
    _driver.StayInBackground(_rng.Range(.1f, 400));
  }

  void UpsetServices() {
    // Working is listed twice to give it double weight.
    static constexpr Conduct kConducts[] = {Conduct::Working, Conduct::Working, Conduct::Failing, Conduct::Silent};
    Local().ads._conduct = _rng.Pick(kConducts);
    Local().ads._latencySeconds = _rng.Chance(.3f) ? _rng.Range(0, 3) : 0;
    Device::OverrideOnline(_rng.Chance(.8f));
  }

  Driver& _driver;
  Rng _rng;
};

}  // namespace

bool RunMonkey(const Options& options) {
  Driver driver(options, Display::None);
  Monkey monkey(driver, options.seed);
  try {
    // The limit is checked between acts, so a long act can run past it, and the final win comes on
    // top.
    while (Time::FrameCount() < options.frames) {
      monkey.Act();
      CheckInvariants();
    }
    monkey.WinLevel();
    CheckInvariants();
  } catch (const std::runtime_error& error) {
    // The driver lives outside the try block, so the frame count is read while the game is still
    // up.
    throw std::runtime_error(fmt::format("Seed {}, frame {}: {}", options.seed, Time::FrameCount(), error.what()));
  }
  fmt::print("{} frames, level {}, money {}, end state {}\n", Time::FrameCount(), GameDataManager::CurrentLevel(),
             GameDataManager::Score(), EndState());
  return true;
}

}  // namespace playtest
