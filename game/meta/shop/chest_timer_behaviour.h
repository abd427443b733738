// The countdown beside a shop chest: five minutes, over and over. It runs on real time and gates nothing.
#pragma once

#include "engine/ui/world_text.h"
#include "game/core/utilities/tween_wrapper.h"

namespace GameMechBehaviours::MetaMiniGames::ShopMeta {

class ChestTimerBehaviour : public engine::Component {
 public:
  static constexpr float _timer = 300;

  // Set by the scene.
  engine::Ref<engine::ui::WorldText> text;

  void Initialize();
  void CountDown();
  void ResetTimer();
  void StopCounting();
  void DisplayTime();

  float TimeLeft() const { return _timeLeft; }
  bool IsCountingDown() const { return _countingDown; }

 private:
  void Restart();

  float _timeLeft = _timer;
  bool _countingDown = false;
  Utilities::TweenWrapper _chestTimeTween;
};

}  // namespace GameMechBehaviours::MetaMiniGames::ShopMeta
