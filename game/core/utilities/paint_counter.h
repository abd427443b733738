#pragma once

#include "engine/paint/counters.h"

/// Which way a count moves towards its target.
enum class Trend { Ascending, Descending };

/// Watches a change counter for a target, in texels.
class PaintCounter {
 public:
  PaintCounter(float paint, engine::Ref<engine::ChangeCounter> counter, Trend trend)
      : _remainingPaint(paint), _counter(counter), _trend(trend) {}

  /// On every tick for as long as the target stays reached: the owner stops ticking.
  engine::Event<> OnPaintEnd;

  float RemainingPaint() const { return _remainingPaint; }
  void SetRemainingPaint(float paint) { _remainingPaint = paint; }
  engine::ChangeCounter& Counter() const { return *_counter; }
  void SetCounter(engine::ChangeCounter& counter) { _counter = counter; }

  /// True while the count has yet to rise, or to fall, to the target.
  bool AscendingTrend() const { return _remainingPaint > static_cast<float>(_counter->Count()); }
  bool DescendingTrend() const { return _remainingPaint < static_cast<float>(_counter->Count()); }
  /// A measured 0 is a count like any other: a surface wiped spotless has reached its target.
  bool IsUnmeasured() const { return !_counter->IsMeasured(); }

  void Tick() const;
  void CheckForPaintingEnd() const { OnPaintEnd(); }

 private:
  float _remainingPaint;
  engine::Ref<engine::ChangeCounter> _counter;
  Trend _trend;
};

/// Runs a `PaintCounter` every frame and reports once.
class ChangeCounterBehaviour : public engine::Component {
 public:
  // Set by the scene, or by the game before the first frame.
  engine::Ref<engine::ChangeCounter> Counter;
  float PaintValue = 0;
  Trend _trend = Trend::Ascending;

  engine::Event<> _onPaintEnd;

  void SetRun(bool val) { _run = val; }
  void DestroyCounter() { Destroy(); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void HandlePaintEnd();

  std::optional<PaintCounter> _paintCounter;
  bool _run = false;
};
