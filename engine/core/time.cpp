/*
 * Keeps unscaled, game and physics time in one shared state, read from a clock that can be
 * replaced. BeginFrame measures the time since the previous frame and adds its capped, scaled part
 * to both the game time and the physics backlog. NextPhysicsStep then pays off one fixed step per
 * call and has to be called until it returns false, since that also switches Delta back from
 * kPhysicsStep to the frame's own value.
 */
#include "engine/core/time.h"

#include <time.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

class SystemClock : public Clock {
 public:
  double Seconds() const override { return SinceBoot() - _launch; }
  UtcTime Utc() const override { return std::chrono::system_clock::now(); }

 private:
  static double SinceBoot() {  // unlike the steady clock, this one runs while the machine sleeps
    timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  }

  double _launch = SinceBoot();
};

const SystemClock systemClock;

struct {
  const Clock* clock = &systemClock;
  float scale = 1;
  bool isHeld = false;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  double unscaledNow = 0;
  // Kept apart from unscaledNow, which RefreshUnscaled may move between frames; the next
  // unscaledDelta still covers the whole gap.
  double frameStart = 0;
  double physicsBacklog = 0;
  bool isInPhysicsStep = false;
  int64_t frameCount = 0;
} state;

}  // namespace

void ManualClock::Advance(double seconds) {
  // Rounds, so that 1.0 / 60 becomes exactly 1,000,000 ticks and errors don't add up.
  Advance(Ticks(std::llround(seconds * static_cast<double>(Ticks::period::den))));
}

UtcTime ManualClock::Utc() const {
  using namespace std::chrono;
  return sys_days(2026y / January / 1) + duration_cast<UtcTime::duration>(_elapsed);
}

float Time::Delta() { return state.isInPhysicsStep ? kPhysicsStep : state.delta; }
float Time::UnscaledDelta() { return state.unscaledDelta; }
double Time::Now() { return state.now; }
double Time::UnscaledNow() { return state.unscaledNow; }
double Time::RealNow() { return state.clock->Seconds(); }
UtcTime Time::UtcNow() { return state.clock->Utc(); }
int64_t Time::FrameCount() { return state.frameCount; }
float Time::Scale() { return state.scale; }
void Time::SetScale(float scale) { state.scale = std::max(0.f, scale); }
void Time::SetHeld(bool isHeld) { state.isHeld = isHeld; }

void Time::UseClock(const Clock* clock) {
  state.clock = clock ? clock : &systemClock;
  // Starts from the new clock's reading, or the next frame would measure the gap between two
  // clocks.
  state.frameStart = state.unscaledNow = RealNow();
}

void Time::BeginFrame() {
  RefreshUnscaled();
  state.unscaledDelta = static_cast<float>(state.unscaledNow - state.frameStart);
  state.frameStart = state.unscaledNow;
  // The cap comes before the scale: a hitch of 0.5 s at scale 0.5 gives 0.1 * 0.5 = 0.05 s.
  state.delta = state.isHeld ? 0 : std::min(state.unscaledDelta, kLongestFrame) * state.scale;
  state.now += state.delta;
  state.physicsBacklog += state.delta;
  ++state.frameCount;
}

void Time::RefreshUnscaled() { state.unscaledNow = RealNow(); }

bool Time::NextPhysicsStep() {
  // A backlog of 0.05 s gives two steps and leaves about 0.01 s for later frames, which
  // PhysicsStepShare reports as about 0.5.
  state.isInPhysicsStep = state.physicsBacklog >= kPhysicsStep;
  if (state.isInPhysicsStep) state.physicsBacklog -= kPhysicsStep;
  return state.isInPhysicsStep;
}

float Time::PhysicsStepShare() { return static_cast<float>(state.physicsBacklog / kPhysicsStep); }

}  // namespace engine
