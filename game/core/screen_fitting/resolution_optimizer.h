#pragma once

#include "engine/scene/component.h"

namespace Utilities {

/// Measures the frame rate while a level runs and, as the next one starts, shrinks the 3D picture towards the size at
/// which it would reach the target. It never grows again in the same run. The window, UI and touches are not affected.
class ResolutionOptimizer : public engine::Component {
 public:
  // Set by the scene.
  int _targetFrameRate = 60;
  float _minRatio = .5f;  ///< The least that one measurement may suggest.

  /// The mean of the ratios suggested since the last change; 0 before the first.
  static inline float AverageRatio = 0;
  static inline float CurrentSetRatio = 1;

  /// Quality level 0, the lowest. The engine has no quality setting but the 3D picture's share of the screen, so the
  /// lowest quality is the least share that the running optimiser goes down to, `_minRatio`. It takes effect at once
  /// and holds for the run, since the optimiser never raises the share again. Without an optimiser it is logged and
  /// nothing changes.
  static void SetLowestQualityLevel();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnLevelSessionStarted();
  void ApplyResolution();
  void SetRatio(float ratio);

  // The second being measured.
  float _timePassed = 0;
  float _totalRate = 0;
  int _count = 0;

  int _avg_ratioItemCount = 0;
  float _minSetRatio = engine::kInfinity;
  bool _isFirstLevel = true;
};

}  // namespace Utilities
