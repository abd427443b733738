// Matrices that place one model in another. They read from left to right as "there, turned so, that big":
//
//     model.Add(Puck(.2f, .05f, .02f), paint::kChrome, At(0, 1, 0) * TurnX(90) * Size(2));
#pragma once

#include "engine/core/math.h"

namespace art {

inline engine::Mat4 At(engine::Vec3 position) { return glm::translate(engine::Mat4(1), position); }
inline engine::Mat4 At(float x, float y, float z) { return At({x, y, z}); }
inline engine::Mat4 Turn(engine::Quat rotation) { return glm::mat4_cast(rotation); }
/// Positive takes +y to +z.
inline engine::Mat4 TurnX(float degrees) { return Turn(engine::AngleAxis(degrees, engine::kRight)); }
/// Positive takes +z to +x.
inline engine::Mat4 TurnY(float degrees) { return Turn(engine::AngleAxis(degrees, engine::kUp)); }
/// Positive takes +x to +y.
inline engine::Mat4 TurnZ(float degrees) { return Turn(engine::AngleAxis(degrees, engine::kForward)); }
/// A negative factor mirrors.
inline engine::Mat4 Size(float x, float y, float z) { return glm::scale(engine::Mat4(1), {x, y, z}); }
inline engine::Mat4 Size(float factor) { return Size(factor, factor, factor); }

/// Points +y, the axis of every turned shape, along `direction`.
inline engine::Mat4 Along(engine::Vec3 direction) { return Turn(engine::FromToRotation(engine::kUp, direction)); }
inline engine::Mat4 FacingViewer() { return TurnX(-90); }

}  // namespace art
