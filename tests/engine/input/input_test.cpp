/*
 * Feeds made-up fingers to the input system and compares the order in which handlers are called.
 * Each test starts with a camera at z = -10 looking at a target at the origin, so a press in the
 * middle of the screen hits it. The touch handlers report through named hooks, which write to one
 * shared log and can also run a test's own action.
 */
#include "engine/input/input.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "tests/engine/scene/probe.h"

namespace testing_support {
namespace {

using namespace engine;

struct Toucher : Probe, PointerHandler {
  // The pointer is stored before the hook runs, so it is kept even when a hook throws, and later
  // drag hooks can use it.
  void OnPointerDown(const Pointer& pointer) override { _pointer = pointer, Hook("down"); }
  void OnDrag(const Pointer&) override { Hook("drag"); }
  void OnPointerUp(const Pointer&) override { Hook("up"); }
  void OnPointerClick(const Pointer&) override { Hook("click"); }

  Ref<const Pointer> _pointer;
};

class InputTest : public SceneTest {
 protected:
  void SetUp() override {
    Launch();
    Spawn({0, 0, -10}).Add<Camera>();
    _middle = Screen::Size() / 2.f;
    _target = AddTarget({}, kDefaultLayer, "");
  }

  // The collider sits on a child while the handler is on the parent, so a hit has to travel up to
  // be noticed. The prefix tells several targets apart in the log.
  Toucher& AddTarget(Vec3 position, int layer, std::string prefix) {
    Object& object = Spawn(position).SetLayer(layer);
    object.AddChild("Collider").Add<BoxCollider>();
    Toucher& toucher = object.Add<Toucher>();
    toucher.Record(_log, {"down", "drag", "up", "click"}, prefix);
    return toucher;
  }

  Vec2 _middle;
  Ref<Toucher> _target;
};

TEST_F(InputTest, ADragStaysWithThePressedObjectAndItsRecordIsLive) {
  Time::SetScale(0);
  Press(_middle);
  Input::FeedMove(0, _middle + Vec2(100, 0));
  MoveFinger(_middle + Vec2(400, 0));
  // Both moves fall in one frame and add up: 100, then 300 more. A frame without movement sets the
  // delta back to 0.
  EXPECT_EQ(_target->_pointer->delta, Vec2(400, 0));
  RunFrames();
  EXPECT_EQ(_target->_pointer->delta, Vec2(0));
  Lift();
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
  RunFrames();
  EXPECT_FALSE(_target->_pointer);
  EXPECT_EQ(_log, (Strings{"down", "drag", "up"}));
}

TEST_F(InputTest, QuickTapsAreNotLostAndACancelGivesNoClick) {
  // All four feeds come before any frame, so they must be queued; keeping only the latest state
  // would lose the first tap.
  Input::FeedPress(0, _middle);
  Input::FeedLift(0);
  Input::FeedPress(0, _middle);
  Input::FeedCancelAll();
  RunFrames(4);
  EXPECT_EQ(_log, (Strings{"down", "up", "click", "down", "up"}));
}

TEST_F(InputTest, TheTopmostCameraPicksFirstAmongItsOwnLayers) {
  AddTarget({0, 0, 5}, kUiLayer, "overlay ");
  // This one is nearest to the camera and the overlay target lies behind the default one, so
  // neither gets the first tap.
  AddTarget({0, 0, -3}, kIgnoreRaycastLayer, "ignored ");
  Tap(_middle);
  EXPECT_EQ(TakeLog().at(0), "down");
  Camera& overlay = Spawn({0, 0, -10}).Add<Camera>();
  // The higher order lets this camera pick first, and its mask limits it to the UI layer, so it
  // finds the farther target.
  overlay._order = 1;
  overlay._cullingMask = MaskOf(kUiLayer);
  Tap(_middle);
  EXPECT_EQ(TakeLog().at(0), "overlay down");
}

TEST_F(InputTest, ASecondFingerIsIgnoredWithoutMultiTouch) {
  Input::SetMultiTouch(false);
  Press({10, 10}, 0);
  Press(_middle, 1);
  Lift(0);
  // The second finger stays ignored for its whole life, even after the first has lifted.
  MoveFinger(_middle + 1.f, 1);
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_TRUE(_log.empty());
}

TEST_F(InputTest, AHandlerMayThrowHandOverAndBeDestroyedMidPress) {
  Toucher& heir = AddTarget({50, 0, 0}, kDefaultLayer, "heir ");
  _target->On("down", [] { throw std::runtime_error("broken"); });
  _target->On("drag", [&] { Input::HandOver(*_target->_pointer, heir.GetObject()); });
  heir.On("drag", [&] { heir.GetObject().Destroy(); });
  Press(_middle);
  for (const float step : {1, 2, 3}) MoveFinger(_middle + step);
  Lift();
  // The throw at "down" does not end the press. The first drag hands over, which gives the old
  // target its "up"; the second reaches the heir, which destroys itself, and the third finds
  // nobody.
  EXPECT_EQ(_log, (Strings{"down", "drag", "up", "heir drag"}));
  EXPECT_EQ(TakeLogged(LogType::Exception).size(), 1u);
}

}  // namespace
}  // namespace testing_support
