/*
 * Runs a countdown that restarts itself: a tween feeds a running total of elapsed time into the
 * time left, and both a drop below zero and the tween's end lead through ResetTimer into a new
 * round.
 */
#include "game/meta/shop/chest_timer_behaviour.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/time.h"

namespace GameMechBehaviours::MetaMiniGames::ShopMeta {

using namespace engine;

void ChestTimerBehaviour::Initialize() { Restart(); }

void ChestTimerBehaviour::Restart() {
  text->GetObject().SetActive(true);
  _timeLeft = _timer;
  _countingDown = true;
  CountDown();
}

void ChestTimerBehaviour::CountDown() {
  auto step = [this, last = 0.f](float elapsed) mutable {
    // The previous total is taken off the new one, so totals of 0.5 and then 0.75 subtract 0.5 and
    // 0.25.
    _timeLeft -= elapsed - std::exchange(last, elapsed);
    if (_timeLeft < 0) return ResetTimer();
    DisplayTime();
  };
  _chestTimeTween =
      tween::Value(*this, 0.f, _timer, _timer, std::move(step)).Unscaled().OnComplete([this] { ResetTimer(); });
}

void ChestTimerBehaviour::ResetTimer() {
  _chestTimeTween.Cancel(false);
  Restart();
}

void ChestTimerBehaviour::StopCounting() {
  _chestTimeTween.Cancel(false);
  _countingDown = false;
  text->GetObject().SetActive(false);
}

void ChestTimerBehaviour::DisplayTime() {
  // With 125.7 seconds left, these give 2 and 5, shown as 02:05.
  const int minutes = static_cast<int>(std::floor(_timeLeft / 60));
  const int seconds = static_cast<int>(std::floor(std::fmod(_timeLeft, 60.f)));
  if (text->GetObject().IsActiveInHierarchy()) text->_text = fmt::format("{:02}:{:02}", minutes, seconds);
}

}  // namespace GameMechBehaviours::MetaMiniGames::ShopMeta
