#pragma once

#include "engine/scene/component.h"

namespace com::Zembrix::InGameConsole::ViewElements::Utils {

/// Runs its action each time its object becomes active.
class ActivationCallback : public engine::Component {
 public:
  void SetCallback(engine::Action onEnable) { _onEnable = std::move(onEnable); }

 private:
  void OnEnable() override {
    if (_onEnable) _onEnable();
  }

  engine::Action _onEnable;
};

}  // namespace com::Zembrix::InGameConsole::ViewElements::Utils
