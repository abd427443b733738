#pragma once

namespace engine {

/// How a motion spends its time. `In` starts gently, `Out` ends gently.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Step,   ///< Holds the start until the very end.
  Shake,  ///< Swings out to the target and its mirror image, and ends back at the start.
  Punch,  ///< Darts to the target and rings out back at the start.
};
// clang-format on

/// The progress at `t`, which is clamped to [0, 1]. The result may leave that range.
float Eased(Ease ease, float t);

}  // namespace engine
