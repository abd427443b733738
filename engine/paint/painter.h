#pragma once

#include <vector>

#include "engine/paint/paintable.h"

namespace engine {

/// Paints around its object after every frame in which it runs and game time passes, and along the whole way since the
/// last, so a fast stroke leaves no gaps. Switching it on begins a new stroke.
class Painter : public Component {
 public:
  enum class Mode { Erase, Coat };

  // Set by the scene.
  std::vector<Ref<Paintable>> _targets;
  Mode _mode = Mode::Erase;
  float _radius = .25f;  ///< World units; the coat's edge ends up at this distance.
  /// Stretches the ball into a capsule, to both sides, by this vector in the object's space: a squeegee, a roller, a
  /// jet.
  Vec3 _reach{0};
  float _softness = .4f;  ///< The share of the radius over which the edge fades; the look frays that band.
  /// The most that a texel's level changes in a second. Infinite cleans at a touch; 3 needs some rubbing.
  float _strength = kInfinity;

  /// Texels that it carried across `Paintable::kCoated` in its last frame: lets effects show only where it bites.
  int LastChange() const { return _lastChange; }

  /// For the frame loop, once everything has moved.
  static void PaintAll();

 private:
  struct Track {
    Ref<Paintable> surface;
    Encounter last;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Paint();
  int TakeStep();

  std::vector<Track> _tracks;
  float _stepRemainder = 0;  // a weak painter earns less than one level a frame
  int _lastChange = 0;
};

}  // namespace engine
