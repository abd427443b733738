#pragma once

#include <string>

#include "engine/ui/text.h"

namespace engine::ui {

/// Text in the 3D scene, unlit, centred on its object in the xy plane and read from -z. Fields may change at any time.
class WorldText : public Component {
 public:
  // Set by the scene.
  std::string _text;
  TextStyle _style{.size = .5f};  ///< Its size is in the object's units.
};

}  // namespace engine::ui
