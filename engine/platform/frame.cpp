/*
 * Runs the phases of one frame in a fixed order, from posted actions through physics, input, hooks
 * and routines to painting, drawing and, at the very end, destruction.
 */
#include "engine/platform/frame.h"

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/paint/counters.h"
#include "engine/paint/painter.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"

namespace engine {

void RunFramePhases(const Action& draw) {
  Time::BeginFrame();
  RunPostedActions();
  // Repeats for as long as the clock grants another step, so a frame may hold none or several.
  while (Time::NextPhysicsStep()) {
    Physics::BeginStep();
    Scene::RunPhysicsStepHooks();
    Physics::Step();
    Routines::Resume(Wait::Phase::PhysicsStep);
  }
  Physics::EndSteps();
  Input::Dispatch();
  Scene::RunFrameHooks();
  tween::Tick();
  Routines::Resume(Wait::Phase::Frame);
  Animator::TickAll();
  Scene::RunAfterFrameHooks();
  Painter::PaintAll();
  TexelCounter::MeasureAll();
  ui::System::Update();
  if (draw) Guarded("drawing", draw);
  Routines::Resume(Wait::Phase::EndOfFrame);
  Scene::CarryOutDestruction();
}

}  // namespace engine
