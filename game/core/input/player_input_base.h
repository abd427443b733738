#pragma once

#include <vector>

#include "game/core/input/input_event_handler.h"

/// Decides which of the fingers on its object drives a mini-game. With multi-touch, the earliest finger still down
/// takes over when the driving one lifts; without, only the first finger counts.
class PlayerInputBase : public engine::Component {
 public:
  static constexpr int kNoFinger = -1;

  /// Set by the scene, or by `InitOnActivate`.
  bool MultiTouchSupport = false;

  /// Lets touches in, as happens by itself before the first frame.
  virtual void ActivateController();
  virtual void DeactivateController();

 protected:
  virtual void InitializeOnCreate();
  virtual void InitializeOnStart();
  /// At every activation.
  virtual void InitOnActivate() {}

  /// A finger became the driving one by pressing.
  virtual void OnObjectSelected(const engine::Pointer&) {}
  virtual void OnObjectDragged(const engine::Pointer&) {}
  /// The driving finger lifted and none is left to take over.
  virtual void OnObjectReleased(const engine::Pointer&) {}
  virtual void OnFingerChanged(const engine::Pointer& /*oldFingerData*/, int /*newFingerID*/) {}
  virtual void OnMultitouchOtherFingersDragged(const engine::Pointer&) {}

  void OnCreate() override { InitializeOnCreate(); }
  void OnStart() override { InitializeOnStart(); }

  engine::Ref<InputEventHandler> inputEventHandler;
  int _touchingInputID = kNoFinger;
  std::vector<int> _touchIDlist;                 ///< In press order; multi-touch only.
  engine::Vec3 velocity{0};                      ///< For the subclasses' smooth damping.
  engine::Ref<const engine::Pointer> _lastData;  ///< Of whichever finger; empty once that has lifted.

 private:
  void OnPressed(const engine::Pointer& pointer);
  void OnMoved(const engine::Pointer& pointer);
  void OnLifted(const engine::Pointer& pointer);
};
