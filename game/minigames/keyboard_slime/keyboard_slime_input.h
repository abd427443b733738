#pragma once

#include <vector>

#include "game/core/input/player_input_base.h"

/// Every finger on the screen pulls the slime: each drag reports the summed movement of all fingers down, in screen
/// widths, once it is more than a hair.
class KC_InputManager : public PlayerInputBase {
 public:
  /// A drag must move more than this over the screen width, in pixels (1.11 at 1080 wide), to count.
  static constexpr float _inputMinThresold = 1200;

  /// The first finger came down.
  engine::Event<> OnSelected;
  /// The last finger lifted.
  engine::Event<> OnRelease;
  /// The fingers' summed movement of a drag, over the screen width.
  engine::Event<float, float> OnDragged;

  /// Fingers down, in press order; live records, empty once their finger is gone.
  std::vector<engine::Ref<const engine::Pointer>> Touches;
  engine::Ref<const engine::Pointer> CurrentActiveTouch;

  /// For good: touches are ignored from here on.
  void DisableInput();

 private:
  void InitOnActivate() override { MultiTouchSupport = true; }
  void InitializeOnStart() override;

  void OnDown(const engine::Pointer& pointer);
  void OnUp(const engine::Pointer& pointer);
  void OnDrag(const engine::Pointer& pointer);
  bool IsTouching(const engine::Pointer& pointer) const;

  engine::Vec2 _totalDragDelta{0};
  bool _inputEnabled = false;
};
