/*
 * Turns the movement of each enabled painter since its last frame into strokes on its targets.
 * Paint remembers where painter and surface stood, per target, and sweeps from that pair of places
 * to the present one, so that fast movement leaves no gaps.
 */
#include "engine/paint/painter.h"

#include "engine/core/time.h"

namespace engine {
namespace {

std::vector<Painter*> running;

}  // namespace

void Painter::OnEnable() { running.push_back(this); }

void Painter::OnDisable() {
  std::erase(running, this);
  _tracks.clear();
  _lastChange = 0;
}

void Painter::PaintAll() {
  for (Painter* painter : running) painter->Paint();
}

void Painter::Paint() {
  _lastChange = 0;
  const std::vector<Track> previous = std::exchange(_tracks, {});
  if (Time::Delta() <= 0 || !(_radius > 0)) return;  // a move while time stands still leaves no streak

  Stroke stroke{.radius = _radius,
                .edgeWidth = _radius * _softness,
                .isCoating = _mode == Mode::Coat,
                .greatestStep = TakeStep()};
  const Vec3 position = GetObject().Position();
  // The 0 in w turns and scales the reach without moving it.
  const Vec3 reach = GetObject().WorldMatrix() * Vec4(_reach, 0);
  for (const Ref<Paintable>& target : _targets) {
    if (!target || !target->IsRunning()) continue;
    const Encounter now{position, reach, target->GetObject().Position(), target->GetObject().Rotation()};
    const auto track = std::ranges::find(previous, target, &Track::surface);
    // A target without a track from the last frame is swept from the present place to itself.
    stroke.segments = Sweep(track == previous.end() ? now : track->last, now, _radius);
    _lastChange += target->Apply(stroke);
    _tracks.push_back({target, now});
  }
}

int Painter::TakeStep() {
  // Levels are whole numbers, so the fraction is carried over. Strength 0.5 at 0.01 seconds a
  // frame earns 1.275, giving steps of 1, 1, 1 and then 2.
  const float earned = _stepRemainder + Clamp01(_strength * Time::Delta()) * 255;
  _stepRemainder = earned - std::floor(earned);
  return static_cast<int>(earned);
}

}  // namespace engine
