#pragma once

#include <functional>
#include <span>

#include "engine/ui/alert.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

/// Builds the alert's dialog, fitted to the screen as it is now, on a canvas object. `onChosen` gets a button's index
/// and is dropped with the dialog. Returns the dialog's root.
Object& BuildAlertView(Object& canvas, const std::string& title, const std::string& message,
                       std::span<const AlertButton> buttons, const std::function<void(size_t)>& onChosen);

}  // namespace engine::ui
