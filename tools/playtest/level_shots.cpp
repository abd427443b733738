/*
 * Picks a level's pictures by what is happening on the screen: the middle one when a finger is
 * down past midway, the last one shortly after a burst of particles. Save fills in what was not
 * caught and hands all three to the contact sheet.
 */
#include "tools/playtest/level_shots.h"

#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"

namespace playtest {

using namespace engine;

namespace {

/// So many new particles in one frame are taken for a celebration; the level's last one is its finish.
constexpr int kBurstParticles = 25;
constexpr double kBurstBloomSeconds = .5;

int CountParticles() {
  int count = 0;
  for (const Particles* particles : Scene::FindAll<Particles>()) count += particles->Count();
  return count;
}

}  // namespace

LevelShots::LevelShots() : _start(Graphics::Screenshot()) {}

void LevelShots::Watch(const Attempt& attempt) {
  const int count = CountParticles();
  // The count is stored on every call, before midway too, so that only one frame's growth is
  // judged: from 10 to 40 is a burst, from 30 to 40 is not.
  const bool isBurst = count - std::exchange(_lastParticleCount, count) >= kBurstParticles;
  if (!attempt.IsPastMidway()) return;
  if (!_mid && !Input::Touches().empty()) _mid = Graphics::Screenshot();
  // A burst after the picture was taken sets a new time, and the later picture replaces the
  // earlier one.
  if (isBurst && !_endIsDueAt) _endIsDueAt = Time::UnscaledNow() + kBurstBloomSeconds;
  if (_endIsDueAt && Time::UnscaledNow() >= *_endIsDueAt) {
    _end = Graphics::Screenshot();
    _endIsDueAt.reset();
  }
}

void LevelShots::Save(const std::filesystem::path& folder, const std::string& level, ContactSheet& sheet) {
  // A picture still due means that a newer burst has outdated any earlier one.
  if (!_end || _endIsDueAt) _end = Graphics::Screenshot();
  if (!_mid) _mid = _end;
  std::filesystem::create_directories(folder);
  _start.SavePng(folder / (level + "-start.png"));
  _mid->SavePng(folder / (level + "-mid.png"));
  _end->SavePng(folder / (level + "-end.png"));
  sheet.AddStrip(level, {_start, *_mid, *_end});
}

}  // namespace playtest
