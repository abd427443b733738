#pragma once

#include "engine/scene/component.h"

class NoTouchInterstitialController;

namespace DefaultNamespace {

/// Lets the idle interstitial run while a level is being played, if remote configuration wants it and the player has
/// given consent.
class NoTouchInterstitialManager : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<NoTouchInterstitialController> _controller;

  static inline engine::Ref<NoTouchInterstitialManager> Instance;

  void Initialize();

 private:
  void OnCreate() override { Instance = this; }
  void RCCallback();
};

}  // namespace DefaultNamespace
