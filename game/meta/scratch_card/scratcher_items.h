#pragma once

#include <memory>
#include <string>

#include "engine/ui/sprite.h"

/// An item that a scratch card can hide: its name and its picture.
struct ScratcherItems {
  std::string itemName;
  engine::ui::SpritePtr cardIcon;
};
