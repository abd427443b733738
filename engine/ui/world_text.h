#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"

namespace engine::ui {

/// Text in the 3D scene, unlit, centred on its object in the xy plane and read from -z. Fields may change at any time.
class WorldText : public Component {
 public:
  // Set by the scene.
  std::string _text;
  TextStyle _style{.size = .5f};  ///< Its size is in the object's units.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;
  void OnDestroy() override;
  void Rebuild();

  Ref<MeshRenderer> _renderer;
  std::string _shownText;
  TextStyle _shownStyle;
};

}  // namespace engine::ui
