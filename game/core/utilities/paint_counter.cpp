/*
 * Compares a texel count with its target while running, and passes the first hit on as an event.
 */
#include "game/core/utilities/paint_counter.h"

void PaintCounter::Tick() const {
  if (IsUnmeasured()) return;
  // Both tests are strict, so a count equal to the target ends either trend.
  const bool isOnItsWay = _trend == Trend::Ascending ? AscendingTrend() : DescendingTrend();
  if (!isOnItsWay) OnPaintEnd();
}

void ChangeCounterBehaviour::OnStart() {
  _paintCounter.emplace(PaintValue, Counter, _trend);
  _paintCounter->OnPaintEnd.Add(this, &ChangeCounterBehaviour::HandlePaintEnd);
  _run = true;
}

void ChangeCounterBehaviour::OnFrame() {
  if (_run) _paintCounter->Tick();
}

void ChangeCounterBehaviour::HandlePaintEnd() {
  _onPaintEnd();
  _run = false;
}
