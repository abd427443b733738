#pragma once

#include "game/core/rate_us/android_rate_us.h"

/// Adds the prompt, closed, under the screen manager's object.
AndroidRateUs& BuildRateUs(engine::Object& screensRoot);
