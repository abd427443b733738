#pragma once

#include <set>

#include "game/core/input/player_input_base.h"

/// A one-finger pass-through for the tools that chase the finger and read its latest movement themselves. Besides the
/// driving finger's press, drags and release it tells of any press on its object, and of the end of any drag there.
class FingerFollowInput : public PlayerInputBase {
 public:
  engine::Event<const engine::Pointer&> OnSelected;
  engine::Event<const engine::Pointer&> OnDrag;
  engine::Event<const engine::Pointer&> OnRelease;
  /// A finger that had moved has lifted.
  engine::Event<const engine::Pointer&> OnObjectEndDrag;
  /// Any press on the object, before its select.
  engine::Event<> OnFirstClick;

 protected:
  void InitializeOnStart() override;
  void InitOnActivate() override { MultiTouchSupport = false; }
  void OnObjectSelected(const engine::Pointer& pointer) override { OnSelected(pointer); }
  void OnObjectDragged(const engine::Pointer& pointer) override { OnDrag(pointer); }
  void OnObjectReleased(const engine::Pointer& pointer) override { OnRelease(pointer); }

 private:
  std::set<int> _movedFingers;
};

namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts {

/// The mall cleaner's input, and the pool net's.
class MallCleanerInputManager : public FingerFollowInput {};

}  // namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts
