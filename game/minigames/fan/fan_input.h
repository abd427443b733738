#pragma once

#include "game/core/input/player_input_base.h"

/// Any finger holds the fan on; it lets go when the last one lifts.
class FC_InputManager : public PlayerInputBase {
 public:
  engine::Event<> OnSelected;
  engine::Event<> OnRelease;

 private:
  void InitOnActivate() override { MultiTouchSupport = true; }
  void OnObjectSelected(const engine::Pointer&) override { OnSelected(); }
  void OnObjectReleased(const engine::Pointer&) override { OnRelease(); }
};
