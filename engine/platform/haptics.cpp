/*
 * Turns each request into a list of timed pulses and plays them on the first rumble motor SDL can
 * open. Send first raises the event, so listeners hear of requests even without a motor, then
 * stops what is playing and starts a routine for the new pulses. The motor is looked for once, on
 * first use, so one plugged in later is not noticed.
 */
#include "engine/platform/haptics.h"

#include <SDL.h>

#include "engine/core/math.h"
#include "engine/platform/application.h"
#include "engine/scene/routine.h"

namespace engine {
namespace {

using Kind = HapticRequest::Kind;

struct Pulse {
  float intensity;
  int milliseconds;
};

constexpr Pulse kPlainBuzz{1, 200};
/// A continuous vibration that nobody updates ends by itself.
constexpr int kContinuousMilliseconds = 1000;

SDL_Haptic* OpenMotor() {
  if (Application::GetDisplay() != Display::Window || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* motor = SDL_HapticOpen(i);
    if (motor && SDL_HapticRumbleInit(motor) == 0) return motor;
    if (motor) SDL_HapticClose(motor);
  }
  return nullptr;
}

SDL_Haptic* Motor() {
  static SDL_Haptic* const motor = OpenMotor();
  return motor;
}

RoutineHandle playing;

// SDL takes the length as unsigned, so a negative one would become a very long rumble, and -1 an
// endless one.
void Rumble(Pulse pulse) { SDL_HapticRumblePlay(Motor(), Clamp01(pulse.intensity), std::max(pulse.milliseconds, 0)); }

// Takes the pulses by value because the coroutine outlives the call that starts it; a reference
// would dangle after the first wait.
Routine PlayInTurn(std::vector<Pulse> pulses) {
  for (const Pulse& pulse : pulses) {
    Rumble(pulse);
    co_await wait::RealSeconds(static_cast<float>(pulse.milliseconds) / 1000);
  }
}

/// Replaces whatever the motor is doing; no pulses stop it.
void Send(const HapticRequest& request, std::vector<Pulse> pulses) {
  Haptics::Requested(request);
  if (!Motor()) return;
  playing.Stop();
  SDL_HapticRumbleStop(Motor());
  playing = StartRoutine(Tracked::Process(), PlayInTurn(std::move(pulses)));
}

// An intensity of 0 is a pause: Success rumbles weakly for 20 ms, rests for 40 and ends with 80 at
// full strength.
std::vector<Pulse> PulsesOf(HapticType type) {
  switch (type) {
    case HapticType::Selection:
      return {{.3f, 15}};
    case HapticType::Success:
      return {{.3f, 20}, {0, 40}, {1, 80}};
    case HapticType::Warning:
      return {{1, 80}, {0, 40}, {.5f, 40}};
    case HapticType::Failure:
      return {{.5f, 40}, {0, 40}, {.5f, 40}, {0, 40}, {1, 80}};
    case HapticType::LightImpact:
      return {{.3f, 20}};
    case HapticType::MediumImpact:
      return {{.6f, 40}};
    case HapticType::HeavyImpact:
      return {{1, 80}};
    case HapticType::RigidImpact:
      return {{1, 20}};
    case HapticType::SoftImpact:
      return {{.3f, 80}};
    case HapticType::None:
      break;
  }
  return {};
}

}  // namespace

Event<const HapticRequest&> Haptics::Requested;

bool Haptics::IsSupported() { return Motor() != nullptr; }

// A sharpness of 0 gives 60 ms, 0.5 gives 40 and 1 gives 20.
void Haptics::Transient(float intensity, float sharpness) {
  // A rumble motor has no sharpness, so a sharper tap is a shorter one.
  Send({Kind::Transient, HapticType::None, intensity, sharpness},
       {{intensity, static_cast<int>(Lerp(60, 20, sharpness))}});
}

void Haptics::Play(HapticType type) { Send({Kind::Typed, type}, PulsesOf(type)); }
void Haptics::Vibrate() { Send({Kind::Vibrate}, {kPlainBuzz}); }

void Haptics::Pattern(std::vector<int> milliseconds, std::vector<int> amplitudes) {
  std::vector<Pulse> pulses;
  // Extra entries in the longer list are ignored. An amplitude of 51 gives an intensity of 0.2.
  for (size_t i = 0; i < std::min(milliseconds.size(), amplitudes.size()); ++i) {
    pulses.push_back({static_cast<float>(amplitudes[i]) / 255, milliseconds[i]});
  }
  Send({Kind::Pattern}, std::move(pulses));
}

// Each call starts a fresh pulse of one second, so the caller has to repeat it sooner than that to
// keep the motor running.
void Haptics::UpdateContinuous(float intensity, float sharpness) {
  Send({Kind::UpdateContinuous, HapticType::None, intensity, sharpness}, {{intensity, kContinuousMilliseconds}});
}

void Haptics::StopContinuous() { Send({Kind::StopContinuous}, {}); }
void Haptics::StopAll() { Send({Kind::StopAll}, {}); }

}  // namespace engine
