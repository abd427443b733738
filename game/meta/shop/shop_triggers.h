#pragma once

#include <string>

#include "engine/motion/animator.h"

namespace ShopMeta {

/// Sets the trigger after three ends of frame, so that what has just been shown is drawn once before it moves.
engine::Routine TriggerSoon(engine::Ref<engine::Animator> animator, std::string trigger);

}  // namespace ShopMeta
