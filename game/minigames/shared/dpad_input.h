#pragma once

#include "game/core/input/player_input_base.h"

/// Turns a drag anywhere on the touch surface into a stick's ratio: the way from a floating centre to the finger, in
/// radii. Each game's input class is a name for one set of `Rules`.
class DpadInput : public PlayerInputBase {
 public:
  struct Rules {
    float radiusInScreenWidths = 1.f / 3;
    bool isMultiTouch = false;
    /// A finger that leaves the radius pulls the centre along, so the ratio is at most 1 long.
    bool pullsCenter = true;
    /// A new press goes on from the ratio of the last release; otherwise it starts from zero, and only a finger that
    /// takes over from another goes on from that one's ratio.
    bool resumes = true;
  };

  explicit DpadInput(const Rules& rules);

  /// The movement that the press carries, normally zero.
  engine::Event<engine::Vec3> OnSelected;
  /// (ratio x, ratio y, 0).
  engine::Event<engine::Vec3> OnDrag;
  engine::Event<> OnRelease;

  /// Where the floating centre is, in screen pixels, and how far a full lean is.
  engine::Vec2 Center() const { return _dpadCenter; }
  float Radius() const { return _dpadRadius; }
  engine::Vec2 Ratio() const { return currentDeltaRatio; }
  /// A finger drives it.
  bool IsHeld() const { return _isHeld; }

 protected:
  void OnObjectSelected(const engine::Pointer& pointer) override;
  void OnObjectDragged(const engine::Pointer& pointer) override;
  void OnObjectReleased(const engine::Pointer& pointer) override;
  void OnFingerChanged(const engine::Pointer& oldFingerData, int newFingerID) override;

  engine::Vec2 currentDeltaRatio{0};
  engine::Vec2 lastDeltaRatio{0};

 private:
  const Rules _rules;
  const float _dpadRadius;
  engine::Vec2 _dpadCenter{0};
  bool _isHeld = false;
};
